#pragma once
// Draws the world each frame (the Render step): clears to the main camera's background, draws
// every visible renderer of the world in sorting order through the main camera, then the
// screen layers (user interface). Plug it in with world.AddSystem(&render).
#include <cstddef>

#include "engine/core/color.h"
#include "engine/core/world_system.h"

namespace engine {

class Painter;
class World;

class RenderSystem : public WorldSystem {
public:
    RenderSystem(World& world, Painter& painter);

    void Render() override;
    // Draws one frame now (Render calls it).
    void DrawFrame();

    Painter& painter() { return painter_; }
    Color emptyColor = Color::FromBytes(20, 24, 32);  // background when the world has no camera
    size_t drawnLastFrame() const { return drawn_; }

private:
    World& world_;
    Painter& painter_;
    size_t drawn_ = 0;
};

}  // namespace engine
