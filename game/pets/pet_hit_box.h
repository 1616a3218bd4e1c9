#pragma once
// The hit boxes of a pet's body, with hit points of their own: a box that runs out hands the
// death to its pet (PetManager). The ground pets' box (PetHitBox) ignores hits outside a battle,
// makes the horse, the camel and the elephant flinch for a second, can be hurt by touching a
// tagged object, and drives the motorbike's lunge. The eagle's box (EagleHitBox) drops the eagle
// out of the air when it runs out.
#include <string>

#include "engine/anim/animation_events.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/touch_damage.h"

namespace engine {
class SkeletonAnimation;
}

namespace game {

class PetManager;
class SpinningWheel;

// A vehicle's clips may start the lunge by the animation event "Attack".
class PetHitBox : public engine::Component, public IPetBodyDamage, public engine::AnimationEventReceiver {
public:
    engine::Ref<engine::SkeletonAnimation> anim;
    int health = 0;
    engine::Ref<PetManager> pet;
    bool hurtOnContact = false;
    bool isLeft = false;
    bool isMotorbike = false;
    engine::Ref<SpinningWheel> wheel_F, wheel_A;
    std::string clipHit = "hit";
    std::string contactTag_L, contactTag_R;  // what hurts the pet of each side on touch
    int numAttack = 0;

    static constexpr int kContactDamage = 200;
    static constexpr float kReaction = 1, kLunge = 1;

    void Awake() override;
    void TakeDamage(int damage) override;
    bool IsLeftSide() const override { return isLeft; }
    void Attack();
    void ReturnAttack();
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

private:
    void EndHitReaction();
};

class EagleHitBox : public engine::Component, public IPetBodyDamage {
public:
    int health = 0;
    engine::Ref<PetManager> pet;
    engine::Ref<engine::Rigidbody2D> rb;
    engine::Ref<engine::BoxCollider2D> box;

    void TakeDamage(int damage) override;
    bool IsLeftSide() const override;
};

}  // namespace game
