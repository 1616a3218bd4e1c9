#pragma once
// Base of everything drawn in the world (sprites, lines, world text). Enabled renderers on
// active objects are drawn by the render system each frame, ordered by sorting layer, then
// sorting order, then depth (larger z further back), then creation.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/live_list.h"

namespace engine {

class Camera;
class Painter;

class Renderer : public Component, public LiveList<Renderer> {
public:
    std::string sortingLayer = "Default";
    int sortingOrder = 0;

    virtual void Draw(Painter& painter, const Camera& camera) = 0;
    bool isVisible() const { return isActiveAndEnabled(); }

    // Every enabled renderer of the process, in the order they were enabled.
    static const std::vector<Renderer*>& Enabled() { return Live(); }

    void OnEnable() override { Enlist(); }
    void OnDisable() override { Delist(); }
};

}  // namespace engine
