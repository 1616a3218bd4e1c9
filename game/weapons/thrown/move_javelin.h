#pragma once
// A thrown javelin's flight: it points along its velocity until its first contact, and every
// contact takes its linear velocity away. Its damage and sticking are the thrown object's.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class MoveJavelin : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool isHit() const { return isHit_; }

private:
    engine::Ref<engine::Rigidbody2D> rb_;
    bool isHit_ = false;
};

}  // namespace game
