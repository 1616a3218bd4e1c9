#pragma once
// A shot that flies by itself: when it starts, its body takes `speed` along the facing it was
// made with (its right axis then), for shots that no gun launches (the pumpkin head's seeds, the
// tesla helmet's sparks). The facing is taken as it is made: the head that makes the shot holds
// it as a child, and a mirrored head would turn a slanted shot over.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace game {

class StraightFlight : public engine::Component {
public:
    float speed = 0;
    void Awake() override;
    void Start() override;

private:
    engine::Vec2 heading_{1, 0};
};

}  // namespace game
