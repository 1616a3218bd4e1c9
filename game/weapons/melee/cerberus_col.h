#pragma once
// A solid striking edge of the cerberus: each contact that begins with a body part of the enemy
// side (by `isLeft`) stabs it with the fixed `Damage` and a push of 1000. Nothing else it
// strikes is hurt.
#include "engine/core/component.h"

namespace game {

class CerberusEdge : public engine::Component {
public:
    int Damage = 0;
    bool isLeft = false;  // set on the left side's weapon

    static constexpr int kForce = 1000;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};

}  // namespace game
