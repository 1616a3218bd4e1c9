#pragma once
// A thrown hatchet: it spins at `speed` degrees per second (counter-clockwise for positive
// values) until it strikes a body part of the other team, and is gone 2 s after it was thrown.
#include "engine/core/component.h"

namespace game {

class MoveHatchet : public engine::Component {
public:
    static constexpr float kLifetime = 2;

    float speed = 0;
    bool isLeft = false;
    bool isMove = true;

    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
