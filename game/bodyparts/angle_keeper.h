#pragma once
// Keeps one rigid body at a set angle: every frame it closes a share of the gap to
// `targetRotation`, so the body comes back upright after every knock. Templates put it on
// bodies that must hold a fixed angle.
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine {
class Rigidbody2D;
}

namespace game {

class AngleKeeper : public engine::Component {
public:
    float targetRotation = 0;  // degrees
    engine::Ref<engine::Rigidbody2D> rb;  // the body on this object, found at start
    float force = 0;  // share of the gap closed per second; 0 never turns

    void Start() override;
    void Update() override;
};

}  // namespace game
