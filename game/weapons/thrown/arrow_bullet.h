#pragma once
// The bow's arrow: it points along its flight until its first contact, then stops dead (no
// longer moved by anything) and, when it struck a fighter's body part, sticks in it as a trigger
// that moves with the part. It deals no damage itself and never removes itself.
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"

namespace game {

class ArrowBullet : public engine::Component {
public:
    void Awake() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

    bool isHit() const { return isHit_; }

    // Shared with the war machine's arrow.
    static void Stop(engine::Rigidbody2D* rb, bool& isHit);
    static void StickInto(engine::GameObject& arrow, engine::GameObject& into);

private:
    engine::Ref<engine::Rigidbody2D> rb_;
    bool isHit_ = false;
};

}  // namespace game
