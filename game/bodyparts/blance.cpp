#include "game/bodyparts/blance.h"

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

RB_COMPONENT(Blance) {
    f.Field("body", &Blance::body);
    f.Field("targetRotation", &Blance::targetRotation);
    f.Field("force", &Blance::force);
    f.Field("player", &Blance::player);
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
    f.Field("pixel_L", &Blance::pixel_L);
    f.Field("pixel_R", &Blance::pixel_R);
}

// --- creation and balance ---

void Blance::Awake() {
    if (!isHead_Bone) UpdateCharacterTexture();
    rb.reset(GetComponent<engine::Rigidbody2D>());
    for (const auto& p : blance)
        if (p) healthyAll += p->healthy;
}

// The balance step only. The body part's debugging key (A: the bamboo head wound on every part of
// every fighter) is left out of the game with the other debugging keys of the keyboard rig, so
// no key press ever hurts a fighter.
void Blance::Update() {
    if (auto* body = rb.get()) TurnToward(*body, targetRotation, force, engine::Time::deltaTime());
}

bool Blance::SetAnimatedValue(std::string_view property, float value) {
    if (property != "targetRotation") return false;
    targetRotation = value;
    return true;
}

// Every skin shows its copy on every part, so wounds show wherever they are painted.
void Blance::UpdateCharacterTexture() { characterTexture2D = ShowThroughCopy(*this, texture); }

engine::TexturePtr Blance::CopyTexture2D(const engine::Texture& source) {
    texture = source.Copy();
    return texture;
}

std::optional<Skin> Blance::skin() const {
    if (isHead_Android) return Skin::Android;
    if (isHead_BamBo) return Skin::Bamboo;
    if (isHead_Ragdoll) return Skin::Ragdoll;
    if (isHead_Bone) return Skin::Bone;
    return std::nullopt;
}

// --- small operations ---

void Blance::SpawnEffect(const engine::TemplateRef& effect, engine::Vec3 worldPosition) {
    if (!effect) return;
    engine::GameObject& e = world().Instantiate(*effect.get(), worldPosition, {});
    e.transform().SetParent(&transform(), true);
    world().Destroy(&e, 1.5f);
}

void Blance::Heal_All() { StartCoroutine(BleedOut(healthyAll)); }

void Blance::WaitOff() {
    if (!gameObject().activeInHierarchy()) return;
    Invoke([this] { Off_Obj(); }, 2.0f);
}

void Blance::Off_Obj() { gameObject().SetActive(false); }

void Blance::ResetPlayer() {
    if (player) player->ResetPlayer();
}

// --- the damage interface ---

namespace {

struct HitSound {
    engine::Ref<engine::AudioSource> AudioManager::*source;
    engine::AudioClipRef AudioManager::*clip;
};

// Skins tested in the order bamboo, robot, then human (and, for plain hits, skeleton).
std::optional<HitSound> HitSoundOf(const Blance& part, bool stab) {
    if (part.isHead_BamBo) return HitSound{&AudioManager::hBambo, &AudioManager::hitBambo};
    if (part.isHead_Android) return HitSound{&AudioManager::hAndroid, &AudioManager::hitAndroid};
    if (part.isHead_Ragdoll || (!stab && part.isHead_Bone))
        return HitSound{&AudioManager::hRagdoll, &AudioManager::hitRagdoll};
    return std::nullopt;
}

bool IsHeadOrTorso(BodyPartType t) { return t <= BodyPartType::Body3; }

void Hit(Blance& part, int damage, int force, bool stab) {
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
    // Head and torso are pushed backwards, away from where the fighter faces.
    if (IsHeadOrTorso(part.body))
        if (auto* body = part.rb.get()) {
            float push = part.transform().localScale().x > 0 ? -static_cast<float>(force) : static_cast<float>(force);
            body->AddForce(part.transform().right() * push);
        }
    if (auto skin = part.skin()) {
        PartWound w = WoundOf(part.body);
        part.Wound(w.part, *skin, damage, w.isLeftLimb);
    }
}

}  // namespace

void Blance::TakeDamage(int damage, int force) { Hit(*this, damage, force, false); }

void Blance::TakeDamage_Stab(int damage, int force) { Hit(*this, damage, force, true); }

// Armour and shields make every part harder to wound; the bleed-out stays as long as before.
void Blance::TakeDamage_Armor(int amount) {
    for (const auto& p : blance)
        if (p) p->healthy += static_cast<float>(amount);
}

void Blance::TakeDamage_Shield(int amount) { TakeDamage_Armor(amount); }

}  // namespace game
