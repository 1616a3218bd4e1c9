/*
 * Routes text and interactable flags to whichever component an object carries. Reads try the
 * components in the same order as writes, so a value comes back from where it went; change both
 * together.
 */
#include "game/core/ui_bridge.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/text_renderer.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"

namespace game {

RB_COMPONENT(TextField) { f.Field("text", &TextField::text); }
RB_COMPONENT(ButtonGate) { f.Field("interactable", &ButtonGate::interactable); }

namespace {
template <class C>
C* Ensure(engine::GameObject* o) {
    if (C* c = o->GetComponent<C>()) return c;
    return o->AddComponent<C>();
}
}  // namespace

void SetText(engine::GameObject* label, const std::string& text) {
    if (!label) return;
    if (auto* l = label->GetComponent<engine::ui::Label>()) l->SetText(text);
    else if (auto* w = label->GetComponent<engine::TextRenderer>()) w->text = text;
    else Ensure<TextField>(label)->text = text;
}
std::string GetText(const engine::GameObject* label) {
    if (!label) return {};
    if (const auto* l = label->GetComponent<engine::ui::Label>()) return l->text;
    if (const auto* w = label->GetComponent<engine::TextRenderer>()) return w->text;
    const TextField* t = label->GetComponent<TextField>();
    return t ? t->text : std::string();
}
void SetInteractable(engine::GameObject* button, bool on) {
    if (!button) return;
    if (auto* s = button->GetComponent<engine::ui::Selectable>()) s->SetInteractable(on);
    else Ensure<ButtonGate>(button)->interactable = on;
}
bool IsInteractable(const engine::GameObject* button) {
    if (!button) return false;
    if (const auto* s = button->GetComponent<engine::ui::Selectable>()) return s->interactable;
    const ButtonGate* b = button->GetComponent<ButtonGate>();
    return !b || b->interactable;
}

}  // namespace game
