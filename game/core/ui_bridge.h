#pragma once
// Labels and buttons as the game state drives them: a label's text, a button's interactable
// flag. They go to the interface control on the object (engine::ui::Label, a Selectable such as
// engine::ui::Button) when it has one; an object without one keeps them in a small stand-in
// component (added on first use), so the game state runs and tests without drawn controls.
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
