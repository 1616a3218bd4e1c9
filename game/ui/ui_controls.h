#pragma once
// Labels and buttons written where both the interface and the game state read them: the drawn
// label (engine::ui::Label) or control (engine::ui::Selectable) and the game's text field or
// button gate. A missing object is ignored.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

void ShowText(engine::GameObject* label, const std::string& text);
// The drawn text, else the game's text field; "" for a missing object.
std::string ShownText(const engine::GameObject* label);
void SetControlInteractable(engine::GameObject* control, bool on);
bool ControlInteractable(const engine::GameObject* control);

}  // namespace game
