#pragma once
// The contact damage of a drone's striking parts: on each new solid contact it looks on the
// touched object for the five damage receivers (tower, body part, machine, pet, pet body) in
// that order, deals each one found a fresh draw of damage and, for every kind but the tower,
// removes its own object (a rocket leaves its hit effect at the contact point). It asks nothing
// about sides: the carrying object's layer decides what it can touch. The electric edge is a
// line collider the carrying object's animation switches on and off ("ElectricOn", "ElectricOff").
#include "engine/anim/animation_events.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class EdgeCollider2D;
}

namespace game {

class DroneContactDamage : public engine::Component, public engine::AnimationEventReceiver {
public:
    int damage = 0;  // the latest draw
    int damage_Min = 0;
    int damage_Max = 0;  // excluded from the draw
    int force = 0;       // knock-back of a body-part hit with force
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    engine::TemplateRef effect;  // carried for the template; nothing reads it
    engine::TemplateRef effectRock;
    bool isRocket = false;

    static constexpr int kArmourForceLoss = 3000;
    static constexpr float kEffectLife = 1;

    void Awake() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void ElectricOn();
    void ElectricOff();
    void SpawnEffect(const engine::TemplateRef& t, engine::Vec3 at);

    // The knock-back a body-part hit hands on: `force`, less the armour's loss for an armoured
    // fighter, or 0 for a hit without force (roll 1 or 3 of 0..3).
    static int HitForce(int force, bool armoured, int roll);

private:
    int Draw();
};

}  // namespace game
