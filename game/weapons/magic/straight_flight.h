#pragma once
// A shot that flies by itself: when it starts, its body takes `speed` along the shot's own
// facing (its right axis), for shots that no gun launches (the pumpkin head's seeds).
#include "engine/core/component.h"

namespace game {

class StraightFlight : public engine::Component {
public:
    float speed = 0;
    void Start() override;
};

}  // namespace game
