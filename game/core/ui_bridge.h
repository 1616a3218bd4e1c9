#pragma once
// Labels and buttons as the game state drives them: a label's text, a button's interactable
// flag. The text and the flag live in small components on the control's object (added on first
// use), which the interface layer reads when it draws and when it routes presses.
#include <string>

#include "engine/core/component.h"

namespace engine {
class GameObject;
}

namespace game {

class TextField : public engine::Component {
public:
    std::string text;
};

class ButtonGate : public engine::Component {
public:
    bool interactable = true;
};

// A missing object is ignored (reads give "" and false).
void SetText(engine::GameObject* label, const std::string& text);
std::string GetText(const engine::GameObject* label);
void SetInteractable(engine::GameObject* button, bool on);
bool IsInteractable(const engine::GameObject* button);

}  // namespace game
