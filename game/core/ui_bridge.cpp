#include "game/core/ui_bridge.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace game {

RB_COMPONENT(TextField) { f.Field("text", &TextField::text); }
RB_COMPONENT(ButtonGate) { f.Field("interactable", &ButtonGate::interactable); }

namespace {
template <class C>
C* Ensure(engine::GameObject* o) {
    if (!o) return nullptr;
    if (C* c = o->GetComponent<C>()) return c;
    return o->AddComponent<C>();
}
}  // namespace

void SetText(engine::GameObject* label, const std::string& text) {
    if (TextField* t = Ensure<TextField>(label)) t->text = text;
}
std::string GetText(const engine::GameObject* label) {
    const TextField* t = label ? label->GetComponent<TextField>() : nullptr;
    return t ? t->text : std::string();
}
void SetInteractable(engine::GameObject* button, bool on) {
    if (ButtonGate* b = Ensure<ButtonGate>(button)) b->interactable = on;
}
bool IsInteractable(const engine::GameObject* button) {
    if (!button) return false;
    const ButtonGate* b = button->GetComponent<ButtonGate>();
    return !b || b->interactable;
}

}  // namespace game
