#pragma once
// A small scene drawn from procedural art (ground, shapes, a label, a button that reacts to a
// click), shown by --demo, or when the game's start scene has nothing to draw.
namespace engine {
class World;
}

namespace app {

constexpr const char* kDemoSceneName = "Demo";
void RegisterDemoScene(engine::World& world);

}  // namespace app
