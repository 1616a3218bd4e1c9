/*
 * Runs one self-acting gun of a pair on two repeating timers, a watch and a fire timer, which
 * share one set of invokes. Start subscribes Battle to both battle-start events and finds the
 * holder through the parent hand. The watch re-arms the fire timer when targets appear, and a fire
 * call that finds none drops back to the watch alone, with isAttack recording which of the two
 * states holds. Because CancelInvoke clears both timers, code that wants either to go on must arm
 * it again. Each callback first asks StillServing, which ends the gun for good.
 */
#include "game/weapons/firearms/double_gun.h"

#include <limits>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/freezing.h"
#include "game/weapons/firearms/barrel.h"
#include "game/weapons/firearms/gun2d.h"

namespace game {

RB_COMPONENT(DoubleGun) {
    f.Field("item", &DoubleGun::item);
    f.Field("effect", &DoubleGun::effect);
    f.Field("bulletPrefab_L", &DoubleGun::bulletPrefab_L);
    f.Field("bulletPrefab_R", &DoubleGun::bulletPrefab_R);
    f.Field("bulletSpawnPoint", &DoubleGun::bulletSpawnPoint);
    f.Field("bulletSpeed", &DoubleGun::bulletSpeed, engine::range::kNonNegative);
    f.Field("time", &DoubleGun::time, engine::range::Duration(60));
    f.Field("str", &DoubleGun::str);
    f.Field("limit", &DoubleGun::limit, engine::range::kNonNegative);
    f.Field("audio", &DoubleGun::audio);
}

// The holder must be found before the isBattle check, since Battle returns at once without one.
// That check covers a gun created in mid-battle, after the start events have already been raised.
void DoubleGun::Start() {
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->m_StartAction_L.Add(this, [this] { Battle(); });
        gm->m_StartAction_R.Add(this, [this] { Battle(); });
        subscribed_ = true;
    }
    if (engine::Transform* hand = transform().parent())
        if (auto* part = hand->gameObject().GetComponent<BodyPart>()) character = part->player;
    GameManager* gm = GameManager::Instance.get();
    if (gm && gm->isBattle) Battle();
}

void DoubleGun::OnDestroy() { Withdraw(); }

void DoubleGun::Withdraw() {
    // The flag makes a second call harmless: StillServing may withdraw the gun long before
    // OnDestroy does so again.
    if (!subscribed_) return;
    subscribed_ = false;
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->m_StartAction_L.RemoveOwner(this);
        gm->m_StartAction_R.RemoveOwner(this);
    }
}

bool DoubleGun::HolderCanFire() const {
    const CharacterController* c = character.get();
    return c && !c->isDie && !c->breakHand;
}

// HolderCanFire has to come first, because it proves character non-null before the dereference.
bool DoubleGun::HolderReady() const { return HolderCanFire() && !FreezeState::IsFrozen(*character.get()); }

// Timer callbacks must return as soon as this gives false, as their timers have just been
// cancelled and the gun has left the events.
bool DoubleGun::StillServing() {
    if (HolderCanFire()) return true;
    StopAllAction();
    Withdraw();
    return false;
}

// --- timers ---

void DoubleGun::ArmFire(float first) {
    if (item == DoubleGunItemType::M249) InvokeRepeating([this] { FireBurst(); }, first, kBurstPeriod);
    else InvokeRepeating([this] { FireSingle(); }, first, time);
}

void DoubleGun::ArmWatch() { InvokeRepeating([this] { FindEnemy(); }, kWatchPeriod, kWatchPeriod); }

void DoubleGun::Battle() {
    if (!HolderCanFire()) return;
    // Both start events lead here, so without the cancel a second call would stack another fire
    // timer and double the rate.
    CancelInvoke();
    ArmFire(item == DoubleGunItemType::M249 ? 0.0f : time);
    ArmWatch();
}

void DoubleGun::StopAllAction() {
    StopAllCoroutines();
    CancelInvoke();
    RangedAudioAttackOff();
    if (effect) effect->SetActive(false);
}

void DoubleGun::RangedAudioAttack() {
    if (PlayerData::SoundOn() && audio) audio->Play();
}

void DoubleGun::RangedAudioAttackOff() {
    if (audio) audio->Stop();
}

// --- watching and firing ---

// While the holder is frozen the timers run on but nothing is watched or fired, so the gun goes
// on by itself after the thaw.
void DoubleGun::FindEnemy() {
    if (!StillServing() || !HolderReady()) return;
    player.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(str)) player.emplace_back(o);
    // Re-arming happens only on the change from no targets to some. Doing it at every watch would
    // keep restarting the fire timer's first delay. Battle leaves isAttack as it is, so the first
    // watch that sees a target may replace the timer Battle armed.
    if (player.empty() || isAttack) return;
    CancelInvoke();
    ArmWatch();
    ArmFire(item == DoubleGunItemType::M249 ? 0.0f : 1.0f);
    isAttack = true;
}

// Rebuilds the target list on each call, then measures from the holder's Belly to the first child
// of each target. The strict comparison keeps the earlier of two equally near targets. distCheck
// is left at the last distance measured, while index marks the nearest target.
bool DoubleGun::TargetInRange(float range) {
    player.clear();
    for (engine::GameObject* o : world().FindGameObjectsWithTag(str)) player.emplace_back(o);
    if (player.empty()) {
        RangedAudioAttackOff();
        CancelInvoke();
        ArmWatch();
        // Clearing the flag lets FindEnemy arm the fire timer again when a target returns.
        isAttack = false;
        return false;
    }
    const CharacterController* c = character.get();
    if (!c || !c->Belly) return false;
    const engine::Vec2 from = c->Belly->transform().position().xy();
    float best = std::numeric_limits<float>::max();
    for (size_t k = 0; k < player.size(); ++k) {
        const engine::GameObject* o = player[k].get();
        // With each entry skipped, best stays at the float maximum and the range test fails.
        if (!o || o->transform().childCount() == 0) continue;
        distCheck = (o->transform().GetChild(0)->position().xy() - from).length();
        if (distCheck < best) {
            best = distCheck;
            index = static_cast<int>(k);
        }
    }
    return best <= range;
}

// Counts calls rather than shots. With limit 5, calls 1 to 4 shoot, the sound starts on call 2,
// and call 5 only silences the gun and begins the pause. The count is kept when targets leave the
// range, so a broken burst resumes where it stopped.
void DoubleGun::FireBurst() {
    if (!StillServing() || !HolderReady()) return;
    if (!TargetInRange(kBurstRange)) return;
    if (++numBullet == 2) RangedAudioAttack();
    if (numBullet < limit) {
        Shot(false);
        return;
    }
    RangedAudioAttackOff();
    // This also removes the watch, which is why ArmWatch follows the new fire timer.
    CancelInvoke();
    InvokeRepeating([this] { FireBurst(); }, time, kBurstPeriod);
    ArmWatch();
    numBullet = 0;
}

void DoubleGun::FireSingle() {
    if (!StillServing() || !HolderReady()) return;
    if (!TargetInRange(kSingleRange)) return;
    Shot(true);
}

// The bullet leaves along the barrel as drawn: the gun hangs in a hand that mirrors when its
// holder turns, so the barrel's rotation alone does not say which way it points.
void DoubleGun::Shot(bool withSound) {
    if (effect) effect->SetActive(true);
    const engine::Layers& layers = world().layers();
    const int layer = gameObject().layer();
    const bool haveL = character && character->HaveL;
    const engine::TemplateRef* prefab = nullptr;
    // The gun's layer picks the template. On any other layer prefab stays null, so no bullet or
    // sound comes, though the effect still shows.
    if (layer == layers.NameToLayer(Gun2D::HeldLayerName(true))) {
        direction = haveL ? -1 : 1;
        prefab = &bulletPrefab_L;
    } else if (layer == layers.NameToLayer(Gun2D::HeldLayerName(false))) {
        direction = haveL ? 1 : -1;
        prefab = &bulletPrefab_R;
    }
    if (prefab && *prefab && bulletSpawnPoint) {
        const engine::Transform& m = bulletSpawnPoint->transform();
        // One vector sets both the spawn angle and the velocity, so the bullet faces the way it
        // flies. direction plays no part in either.
        const engine::Vec2 barrel = DrawnRight(m);
        engine::GameObject& copy =
            world().Instantiate(*prefab->get(), m.position(), {0, 0, AngleToPoint(barrel, 1)});
        if (auto* rb = copy.GetComponent<engine::Rigidbody2D>()) rb->SetVelocity(barrel * bulletSpeed);
        if (withSound) RangedAudioAttack();
    }
    if (gameObject().activeInHierarchy()) StartCoroutine(WaitEffectOff(0));
}

// Started at 0, the count reaches 1, waits 0.1 s, reaches 2 and turns the effect off. Started at 2
// or more, it leaves the effect alone.
engine::Routine DoubleGun::WaitEffectOff(float vaTimer) {
    float timeWaiting = vaTimer;
    while (timeWaiting < 2) {
        timeWaiting += 1;
        if (timeWaiting >= 2 && effect) effect->SetActive(false);
        co_await engine::WaitSeconds{0.1f};
    }
    co_await engine::NextFrame{};
}

}  // namespace game
