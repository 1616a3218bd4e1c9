#pragma once
// A fighter's body part: its muscle, health store and wound canvas.
//   - every frame it turns the part's body toward `targetRotation`; the fighter poses its
//     ragdoll only by writing these targets;
//   - weapons hurt it through IBodyPartDamage; the wound routine of its kind and the fighter's
//     skin lowers `health`, paints the part's own texture copy, starts the fighter's bleeding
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

class BodyPart : public engine::Component, public IBodyPartDamage, public engine::Animatable {
public:
    // Designer values (template), then run-time state.
    BodyPartType body = BodyPartType::Head;
    float targetRotation = 0;  // world angle in degrees the part turns toward
    engine::Ref<engine::Rigidbody2D> rb;  // the part's own body, found when created
    float force = 0;  // share of the remaining turn covered per second
    engine::Ref<CharacterController> player;
    float health = 0;
    float totalHealth = 0;  // the fighter's total health; what the bleed-out drains
    bool isAndroidHead = false;  // the head of a robot fighter
    bool isAndroidPart = false;
    bool isBambooHead = false;  // the head of a bamboo fighter
    bool isRagdollPart = false;
    bool isBambooPart = false;
    bool isBonePart = false;
    std::vector<engine::Ref<BodyPart>> bodyParts;  // every part of the fighter, this one included
    engine::TemplateRef Effect_Bleed;
    engine::Ref<BodyPart> part_UpHand_L, part_UpHand_R, part_LowHand_L, part_LowHand_R;
    engine::Ref<BodyPart> part_UpLeg_L, part_UpLeg_R, part_LowLeg_L, part_LowLeg_R;
    engine::TemplateRef effectRagdoll;  // hit effect of every plain hit
    bool isSoundGround = false;  // the landing sound has played
    engine::Ref<engine::GameObject> shockEffect;  // switched on and off by shock shots
    int smallEffectShown = 0;  // non-zero once a bleeding or small splinter effect showed here
    engine::TemplateRef effect_S_L, effect_S_R;  // bamboo splinters of a left / right fighter
    int bigSplinterShown = 0;  // non-zero once the big splinter effect showed here
    engine::TexturePtr characterTexture2D;  // this part's own copy of its sprite's texture
    engine::TexturePtr texture;             // the same copy; the wound routines paint into it
    engine::Color bloodLight, bloodDark, bloodMid, bloodDarkest;  // blood shades (bloodDarkest unused)
    engine::Color shade;  // of the pixel being painted
    engine::Ref<PixelColor> pixel_L, pixel_R;  // painters of the left and right leg sprites
    bool isBleeding = false;  // the bleed-out has been started on this part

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
    // Starts one more bleed-out on this part (no guard; StartBleedingOut is the guarded start).
    void StartPartBleedOut();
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
    void Head_Android(int damage);
    void Head_Bamboo(int damage);
    void Head_Ragdoll(int damage);
    void Head_Bone(int damage);
    void Chest_Android(int damage);
    void Chest_Bamboo(int damage);
    void Chest_Ragdoll(int damage);
    void Chest_Bone(int damage);
    void Belly_Android(int damage);
    void Belly_Bamboo(int damage);
    void Belly_Ragdoll(int damage);
    void Belly_Bone(int damage);
    void Hip_Android(int damage);
    void Hip_Bamboo(int damage);
    void Hip_Ragdoll(int damage);
    void Hip_Bone(int damage);
    void UpHand_Android(int damage, bool isLeftLimb);
    void UpHand_Bamboo(int damage, bool isLeftLimb);
    void UpHand_Ragdoll(int damage, bool isLeftLimb);
    void UpHand_Bone(int damage, bool isLeftLimb);
    void LowHand_Android(int damage, bool isLeftLimb);
    void LowHand_Bamboo(int damage, bool isLeftLimb);
    void LowerHand_Ragdoll(int damage, bool isLeftLimb);
    void LowerHand_Bone(int damage, bool isLeftLimb);
    void UpLeg_Android(int damage, bool isLeftLimb);
    void UpLeg_Bamboo(int damage, bool isLeftLimb);
    void UpLeg_Ragdoll(int damage, bool isLeftLimb);
    void UpLeg_Bone(int damage, bool isLeftLimb);
    void LowLeg_Android(int damage, bool isLeftLimb);
    void LowLeg_Bamboo(int damage, bool isLeftLimb);
    void LowLeg_Ragdoll(int damage, bool isLeftLimb);
    void LowLeg_Bone(int damage, bool isLeftLimb);

    // Breaking, bleeding out and death.
    // Starts the bleeding out of the whole fighter, once.
    void StartBleedingOut();
    // A bleed-out of this part from `amount`; start it on this part.
    engine::Routine BleedOut(float amount);
    // Death of the fighter: every part goes limp, bleeding effect (not bamboo), the fighter's Die.
    void Dead();
    // Breaks this limb when `isLeftLimb` matches its side; nothing for head and torso.
    void Break_Body(bool isLeftLimb);
    // Effects shown at most once per part (smallEffectShown, bigSplinterShown).
    void Spawn_Effect(const engine::TemplateRef& effect, engine::Transform& parent);
    void Spawn_SmallSplinters(const engine::TemplateRef& effect, engine::Transform& parent);
    void Spawn_BigSplinters(const engine::TemplateRef& effect, engine::Transform& parent);

    // The skin a part's flags name (android, bamboo, ragdoll, bone tested in that order).
    std::optional<Skin> skin() const;
};

}  // namespace game
