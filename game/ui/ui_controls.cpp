/*
 * Keeps the drawn controls and the game's own text fields and button gates in step. Writers update
 * both sides, while readers prefer the drawn component and fall back to the game's value only when
 * the object has none.
 */
#include "game/ui/ui_controls.h"

#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "game/core/ui_bridge.h"

namespace game {

void ShowText(engine::GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* l = label->GetComponent<engine::ui::Label>()) l->SetText(text);
    SetText(label, text);
}

std::string ShownText(const engine::GameObject* label) {
    if (!label) return {};
    if (const auto* l = label->GetComponent<engine::ui::Label>()) return l->text;
    return GetText(label);
}

void SetControlInteractable(engine::GameObject* control, bool on) {
    if (!control) return;
    if (auto* s = control->GetComponent<engine::ui::Selectable>()) s->SetInteractable(on);
    SetInteractable(control, on);
}

bool ControlInteractable(const engine::GameObject* control) {
    // A missing control reads as not interactable, so callers treat it as unpressable.
    if (!control) return false;
    if (const auto* s = control->GetComponent<engine::ui::Selectable>()) return s->interactable;
    return IsInteractable(control);
}

}  // namespace game
