#pragma once
// The objects a scene builder wires by path under a screen it instantiated. A path the screen
// lacks is a template fault, not a crash: it is logged with the screen's name and reads as null,
// which every wiring step ignores.
#include <string>

namespace engine {
class GameObject;
}

namespace game {

engine::GameObject* ScreenPart(engine::GameObject& screen, const std::string& path);

}  // namespace game
