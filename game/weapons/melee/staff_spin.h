#pragma once
// Spins the staff about its own z axis at `speed` degrees per second from the first battle
// start of either side (or from its creation when the battle already runs) until it is removed.
// The turn is added in the object's local axes, so a mirrored staff turns the other way.
#include "engine/core/component.h"

namespace game {

class StaffSpin : public engine::Component {
public:
    bool isRot = false;
    float speed = 360;

    void Awake() override;
    void Update() override;
    void Battle() { isRot = true; }
};

}  // namespace game
