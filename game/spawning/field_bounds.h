#pragma once
// The rectangle of a map that the view stays inside: when the map starts it hands its bounds
// to the scene's camera gestures, so each map keeps the camera on its own playfield.
#include "engine/core/component.h"

namespace game {

class FieldBounds : public engine::Component {
public:
    float minX = -60, maxX = 60, minY = -15, maxY = 45;

    void Start() override;
};

}  // namespace game
