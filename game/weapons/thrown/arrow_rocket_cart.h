#pragma once
// The war machine's arrow: the bow arrow's flight and stop, but it also sticks in pets, mounts
// and vehicles, riding along with the object their descriptor names (IArrowAnchor).
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

// What a pet offers the arrows that strike it: the object of its body they ride along with
// (none: they stay where they struck).
class IArrowAnchor {
public:
    virtual ~IArrowAnchor() = default;
    virtual engine::GameObject* ArrowAnchor() const = 0;
};

class ArrowRocketCart : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    bool isHit() const { return isHit_; }

private:
    void StickIntoPet(engine::GameObject& pet);
    engine::Ref<engine::Rigidbody2D> rb_;
    bool isHit_ = false;
};

}  // namespace game
