#pragma once
// A fighter's body part: its muscle, health store and wound canvas.
//   - every frame it turns the part's body toward `targetRotation`; the fighter poses its
//     ragdoll only by writing these targets;
//   - weapons hurt it through IBodyPartDamage; the wound routine of its kind and the fighter's
//     skin lowers `healthy`, paints the part's own texture copy, starts the fighter's bleeding
//     out, breaks limbs and kills;
//   - its contacts hand free items to the fighter and hurt what a bare-handed fighter touches.
// Fields are in the order templates store them.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/anim/animatable.h"
#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/texture.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/body_part_type.h"
#include "game/bodyparts/wound_kind.h"

namespace engine {
class Rigidbody2D;
class Transform;
}  // namespace engine

namespace game {

class CharacterController;
class PixelColor;

class Blance : public engine::Component, public IBodyPartDamage, public engine::Animatable {
public:
    // Designer values (template), then run-time state.
    BodyPartType body = BodyPartType::Head;
    float targetRotation = 0;  // world angle in degrees the part turns toward
    engine::Ref<engine::Rigidbody2D> rb;  // the part's own body, found when created
    float force = 0;  // share of the remaining turn covered per second
    engine::Ref<CharacterController> player;
    float healthy = 0;
    float healthyAll = 0;  // the fighter's total health; what the bleed-out drains
    bool isHead_Android_Head = false;  // the head of a robot fighter
    bool isHead_Android = false;
    bool isHead_BamBo_Head = false;  // the head of a bamboo fighter
    bool isHead_Ragdoll = false;
    bool isHead_BamBo = false;
    bool isHead_Bone = false;
    std::vector<engine::Ref<Blance>> blance;  // every part of the fighter, this one included
    engine::TemplateRef Effect_Bleed;
    engine::Ref<Blance> bla_Uphand_L, bla_Uphand_R, bla_Lowhand_L, bla_Lowhand_R;
    engine::Ref<Blance> bla_Upleg_L, bla_Upleg_R, bla_Lowleg_L, bla_Lowleg_R;
    engine::TemplateRef effectRagdoll;  // hit effect of every plain hit
    bool isSoundGround = false;  // the landing sound has played
    engine::Ref<engine::GameObject> elitric;  // shock effect, switched by shock shots
    int valueEffect = 0;  // non-zero once a bleeding or small splinter effect showed here
    engine::TemplateRef effect_S_L, effect_S_R;  // bamboo splinters of a left / right fighter
    int value2 = 0;  // non-zero once the big splinter effect showed here
    engine::TexturePtr characterTexture2D;  // this part's own copy of its sprite's texture
    engine::TexturePtr texture;             // the same copy; the wound routines paint into it
    engine::Color red3a, red1a, red2a, red4a;  // blood shades (red4a unused)
    engine::Color colo;  // shade of the pixel being painted
    engine::Ref<PixelColor> pixel_L, pixel_R;  // painters of the left and right leg sprites
    bool isReduceHeal = false;  // the bleed-out has been started on this part

    // Creation: texture copy (not for a skeleton), body look-up, total health.
    void Awake() override;
    // Balance step.
    void Update() override;
    // Clips pose the part through "targetRotation".
    bool SetAnimatedValue(std::string_view property, float value) override;

    void UpdateCharacterTexture();
    engine::TexturePtr CopyTexture2D(const engine::Texture& source);
    // An effect at a world position, child of this part, gone 1.5 s later.
    void SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 worldPosition);
    // Starts one more bleed-out on this part (no guard; TakeHeal is the guarded start).
    void Heal_All();
    // Switches the part off 2 s later (a broken limb).
    void WaitOff();
    void Off_Obj();
    void ResetPlayer();

    // IBodyPartDamage.
    void TakeDamage(int damage, int force) override;
    void TakeDamage_Stab(int damage, int force) override;
    void TakeDamage_Armor(int amount) override;
    void TakeDamage_Shield(int amount) override;

    // Contacts: pick-ups, touch damage, kill zone, landing sound.
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;

    // The wound routine of a part kind and skin (the 32 named routines below call it).
    void Wound(WoundPart part, Skin skin, int damage, bool isLeftLimb);
    void Head_Anroid(int damage);
    void Head_BamBo(int damage);
    void Head_Ragdoll(int damage);
    void Head_Bone(int damage);
    void Body1_Anroid(int damage);
    void Body1_Bambo(int damage);
    void Body1_Ragdoll(int damage);
    void Body1_Bone(int damage);
    void Body2_Anroid(int damage);
    void Body2_Bambo(int damage);
    void Body2_Ragdoll(int damage);
    void Body2_Bone(int damage);
    void Body3_Anroid(int damage);
    void Body3_Bambo(int damage);
    void Body3_Ragdoll(int damage);
    void Body3_Bone(int damage);
    void UpHand_Android(int damage, bool isLeftLimb);
    void UpHand_Bambo(int damage, bool isLeftLimb);
    void UpHand_Ragdoll(int damage, bool isLeftLimb);
    void UpHand_Bone(int damage, bool isLeftLimb);
    void LowHand_Androi(int damage, bool isLeftLimb);
    void LowHand_Bambo(int damage, bool isLeftLimb);
    void LowerHand_Ragdoll(int damage, bool isLeftLimb);
    void LowerHand_Bone(int damage, bool isLeftLimb);
    void UpLeg_Android(int damage, bool isLeftLimb);
    void UpLeg_Bambo(int damage, bool isLeftLimb);
    void UpLeg_Ragdoll(int damage, bool isLeftLimb);
    void UpLeg_Bone(int damage, bool isLeftLimb);
    void LowLeg_Android(int damage, bool isLeftLimb);
    void LowLeg_Bambo(int damage, bool isLeftLimb);
    void LowLeg_Ragdoll(int damage, bool isLeftLimb);
    void LowLeg_Bone(int damage, bool isLeftLimb);

    // Breaking, bleeding out and death.
    // Starts the bleeding out of the whole fighter, once.
    void TakeHeal();
    // A bleed-out of this part from `amount`; start it on this part.
    engine::Routine BleedOut(float amount);
    // Death of the fighter: every part goes limp, bleeding effect (not bamboo), the fighter's Die.
    void Dead();
    // Breaks this limb when `isLeftLimb` matches its side; nothing for head and torso.
    void Break_Body(bool isLeftLimb);
    // Effects shown at most once per part (valueEffect, value2).
    void Spawn_Effect(const engine::TemplateRef& effect, engine::Transform& parent);
    void Spawn_EffectSmall_Bombo(const engine::TemplateRef& effect, engine::Transform& parent);
    void Spawn_EffectBig_Bombo(const engine::TemplateRef& effect, engine::Transform& parent);

    // The skin a part's flags name (android, bamboo, ragdoll, bone tested in that order).
    std::optional<Skin> skin() const;
};

}  // namespace game
