#include "game/bodyparts/blance.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/turn_toward.h"

namespace game {

RB_COMPONENT(Blance) {
    f.Field("body", &Blance::body);
    f.Field("targetRotation", &Blance::targetRotation);
    f.Field("force", &Blance::force);
    f.Field("healthy", &Blance::healthy);
    f.Field("healthyAll", &Blance::healthyAll);
    f.Field("isHead_Android_Head", &Blance::isHead_Android_Head);
    f.Field("isHead_Android", &Blance::isHead_Android);
    f.Field("isHead_BamBo_Head", &Blance::isHead_BamBo_Head);
    f.Field("isHead_Ragdoll", &Blance::isHead_Ragdoll);
    f.Field("isHead_BamBo", &Blance::isHead_BamBo);
    f.Field("isHead_Bone", &Blance::isHead_Bone);
    f.Field("blance", &Blance::blance);
    f.Field("Effect_Bleed", &Blance::Effect_Bleed);
    f.Field("bla_Uphand_L", &Blance::bla_Uphand_L);
    f.Field("bla_Uphand_R", &Blance::bla_Uphand_R);
    f.Field("bla_Lowhand_L", &Blance::bla_Lowhand_L);
    f.Field("bla_Lowhand_R", &Blance::bla_Lowhand_R);
    f.Field("bla_Upleg_L", &Blance::bla_Upleg_L);
    f.Field("bla_Upleg_R", &Blance::bla_Upleg_R);
    f.Field("bla_Lowleg_L", &Blance::bla_Lowleg_L);
    f.Field("bla_Lowleg_R", &Blance::bla_Lowleg_R);
    f.Field("effectRagdoll", &Blance::effectRagdoll);
    f.Field("elitric", &Blance::elitric);
    f.Field("effect_S_L", &Blance::effect_S_L);
    f.Field("effect_S_R", &Blance::effect_S_R);
    f.Field("red3a", &Blance::red3a);
    f.Field("red1a", &Blance::red1a);
    f.Field("red2a", &Blance::red2a);
    f.Field("red4a", &Blance::red4a);
}

void Blance::Awake() {
    rb.reset(GetComponent<engine::Rigidbody2D>());
    for (const auto& p : blance)
        if (p) healthyAll += p->healthy;
}

void Blance::Update() {
    if (auto* body = rb.get()) TurnToward(*body, targetRotation, force, engine::Time::deltaTime());
}

void Blance::TakeDamage(int, int) {}
void Blance::TakeDamage_Stab(int, int) {}
void Blance::TakeDamage_Armor(int amount) {
    for (const auto& p : blance)
        if (p) p->healthy += static_cast<float>(amount);
}
void Blance::TakeDamage_Shield(int amount) { TakeDamage_Armor(amount); }
void Blance::OnCollisionEnter2D(const engine::Collision2D&) {}
void Blance::OnTriggerEnter2D(engine::Collider2D&) {}

}  // namespace game
