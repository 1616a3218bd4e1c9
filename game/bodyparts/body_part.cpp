#include "game/bodyparts/body_part.h"

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/pixel_color.h"
#include "game/bodyparts/sprite_copy.h"
#include "game/bodyparts/turn_toward.h"
#include "game/core/audio_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

RB_COMPONENT(BodyPart) {
    f.Field("body", &BodyPart::body);
    f.Field("targetRotation", &BodyPart::targetRotation, engine::range::kAngle);
    f.Field("force", &BodyPart::force, engine::range::kNonNegative);
    f.Field("player", &BodyPart::player);
    f.Field("health", &BodyPart::health, engine::range::kNonNegative);
    f.Field("totalHealth", &BodyPart::totalHealth, engine::range::kNonNegative);
    f.Field("isAndroidHead", &BodyPart::isAndroidHead);
    f.Field("isAndroidPart", &BodyPart::isAndroidPart);
    f.Field("isBambooHead", &BodyPart::isBambooHead);
    f.Field("isRagdollPart", &BodyPart::isRagdollPart);
    f.Field("isBambooPart", &BodyPart::isBambooPart);
    f.Field("isBonePart", &BodyPart::isBonePart);
    f.Field("bodyParts", &BodyPart::bodyParts);
    f.Field("Effect_Bleed", &BodyPart::Effect_Bleed);
    f.Field("part_UpHand_L", &BodyPart::part_UpHand_L);
    f.Field("part_UpHand_R", &BodyPart::part_UpHand_R);
    f.Field("part_LowHand_L", &BodyPart::part_LowHand_L);
    f.Field("part_LowHand_R", &BodyPart::part_LowHand_R);
    f.Field("part_UpLeg_L", &BodyPart::part_UpLeg_L);
    f.Field("part_UpLeg_R", &BodyPart::part_UpLeg_R);
    f.Field("part_LowLeg_L", &BodyPart::part_LowLeg_L);
    f.Field("part_LowLeg_R", &BodyPart::part_LowLeg_R);
    f.Field("effectRagdoll", &BodyPart::effectRagdoll);
    f.Field("shockEffect", &BodyPart::shockEffect);
    f.Field("effect_S_L", &BodyPart::effect_S_L);
    f.Field("effect_S_R", &BodyPart::effect_S_R);
    f.Field("bloodLight", &BodyPart::bloodLight);
    f.Field("bloodDark", &BodyPart::bloodDark);
    f.Field("bloodMid", &BodyPart::bloodMid);
    f.Field("bloodDarkest", &BodyPart::bloodDarkest);
    f.Field("pixel_L", &BodyPart::pixel_L);
    f.Field("pixel_R", &BodyPart::pixel_R);
}

// --- creation and balance ---

void BodyPart::Awake() {
    if (!isBonePart) UpdateCharacterTexture();
    rb.reset(GetComponent<engine::Rigidbody2D>());
    for (const auto& p : bodyParts)
        if (p) totalHealth += p->health;
}

// The balance step only. The body part's debugging key (A: the bamboo head wound on every part of
// every fighter) is left out of the game with the other debugging keys of the keyboard rig, so
// no key press ever hurts a fighter.
void BodyPart::Update() {
    if (auto* body = rb.get()) TurnToward(*body, targetRotation, force, engine::Time::deltaTime());
}

bool BodyPart::SetAnimatedValue(std::string_view property, float value) {
    if (property != "targetRotation") return false;
    targetRotation = value;
    return true;
}

// Every skin shows its copy on every part, so wounds show wherever they are painted.
void BodyPart::UpdateCharacterTexture() { characterTexture2D = ShowThroughCopy(*this, texture); }

engine::TexturePtr BodyPart::CopyTexture2D(const engine::Texture& source) {
    texture = source.Copy();
    return texture;
}

std::optional<Skin> BodyPart::skin() const {
    if (isAndroidPart) return Skin::Android;
    if (isBambooPart) return Skin::Bamboo;
    if (isRagdollPart) return Skin::Ragdoll;
    if (isBonePart) return Skin::Bone;
    return std::nullopt;
}

// --- small operations ---

void BodyPart::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 worldPosition) {
    if (!effect) return;
    engine::GameObject& e = world().Instantiate(*effect.get(), worldPosition, {});
    e.transform().SetParent(&transform(), true);
    world().Destroy(&e, 1.5f);
}

void BodyPart::StartPartBleedOut() { StartCoroutine(BleedOut(totalHealth)); }

void BodyPart::WaitOff() {
    if (!gameObject().activeInHierarchy()) return;
    Invoke([this] { Off_Obj(); }, 2.0f);
}

void BodyPart::Off_Obj() { gameObject().SetActive(false); }

void BodyPart::ResetPlayer() {
    if (player) player->ResetPlayer();
}

// --- the damage interface ---

namespace {

struct HitSound {
    engine::Ref<engine::AudioSource> AudioManager::*source;
    engine::AudioClipRef AudioManager::*clip;
};

// Skins tested in the order bamboo, robot, then human (and, for plain hits, skeleton).
std::optional<HitSound> HitSoundOf(const BodyPart& part, bool stab) {
    if (part.isBambooPart) return HitSound{&AudioManager::hBamboo, &AudioManager::hitBamboo};
    if (part.isAndroidPart) return HitSound{&AudioManager::hAndroid, &AudioManager::hitAndroid};
    if (part.isRagdollPart || (!stab && part.isBonePart))
        return HitSound{&AudioManager::hRagdoll, &AudioManager::hitRagdoll};
    return std::nullopt;
}

bool IsHeadOrTorso(BodyPartType t) { return t <= BodyPartType::Hip; }

void Hit(BodyPart& part, int damage, int force, bool stab) {
    CharacterController* fighter = part.player.get();
    if (fighter && !fighter->isHit) {
        if (auto sound = HitSoundOf(part, stab)) {
            AudioManager& audio = AudioManager::Instance();
            audio.PlaySound_Drop((audio.*sound->source).get(), audio.*sound->clip);
        }
        fighter->HitSoundOn();
        fighter->isHit = true;
    }
    if (!stab) part.SpawnEffect(part.effectRagdoll, part.transform().position());
    // Head and torso are pushed backwards, away from where the fighter faces as drawn (a
    // jetpack or a broom mirrors its rider by its own scale, not the parts').
    if (IsHeadOrTorso(part.body))
        if (auto* body = part.rb.get()) {
            float push = part.transform().lossyScale().x > 0 ? -static_cast<float>(force) : static_cast<float>(force);
            body->AddForce(part.transform().right() * push);
        }
    if (auto skin = part.skin()) {
        PartWound w = WoundOf(part.body);
        part.Wound(w.part, *skin, damage, w.isLeftLimb);
    }
}

}  // namespace

void BodyPart::TakeDamage(int damage, int force) { Hit(*this, damage, force, false); }

void BodyPart::TakeDamage_Stab(int damage, int force) { Hit(*this, damage, force, true); }

// Armour and shields make every part harder to wound; the bleed-out stays as long as before.
void BodyPart::TakeDamage_Armor(int amount) {
    for (const auto& p : bodyParts)
        if (p) p->health += static_cast<float>(amount);
}

void BodyPart::TakeDamage_Shield(int amount) { TakeDamage_Armor(amount); }

}  // namespace game
