#pragma once
// The shot every gun launches. It acts only when a contact begins: each damage receiver on the
// touched object (tower, body part, war machine, pet, pet hit zone) takes its own random damage
// from [damage_Min, damage_Max), a body part is pushed on half of the hits, and the shot leaves
// by its kind's rules. Kind flags add the special guns' behaviour: flame shots live through
// contacts, machine shots for 3 s after the first, magic shots turn into a trigger, rockets and
// toilets leave blasts, tesla shots shock, molotovs set the fighter alight once, handgun shots
// live 0.6 s.
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class EdgeCollider2D;
class CircleCollider2D;
}

namespace game {

class GunShot : public engine::Component {
public:
    static constexpr float kLifetime = 4;
    static constexpr float kHandgunLifetime = 0.6f;
    static constexpr float kLingerAfterHit = 3;
    static constexpr int kArmourForceLoss = 3000;

    int damage = 0;
    int damage_Min = 0;
    int damage_Max = 0;
    int force = 0;
    bool isFlame = false;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    engine::TemplateRef effect;      // left where the shot touches the hit-effect tag
    engine::TemplateRef effectRock;  // rocket and toilet blasts
    bool isMachine = false;
    bool isMagic = false;
    bool isRocket = false;
    bool isTesla = false;
    bool isToilet = false;
    bool isMolotov = false;
    engine::TemplateRef effectMolotov;
    bool isHandgun = false;
    // Flame shots survive their contacts; this ends them, so a long burst never piles up.
    float flameLifetime = 1.5f;

    void OnEnable() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // A copy of `effect` at a point, gone 1 s later; nothing when the template is unset.
    void SpawnEffect(const engine::TemplateRef& which, engine::Vec3 at);
    // Fire on the head and torso of the fighter whose body part `part` is.
    void Spawn_Molotov(engine::GameObject& part);
    void ElectricOn();

    // The tag of objects on which a shot leaves its hit effect.
    static const char* HitEffectTag();

private:
    int Draw();
    void HitBodyPart(engine::GameObject& o, engine::Vec3 at);
};

}  // namespace game
