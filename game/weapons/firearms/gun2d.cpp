/*
 * Turns a held item's battle calls into shots: Battle picks a timer by kind and arms it, each tick
 * enters Fire, and Fire runs the shape that the current FireTable gives the slot. The shapes are
 * built from shared pieces, with Side giving a sign that chooses the template and flips the
 * velocity, and Launch making the copy. Every shape begins with Stopped, which ends timers and
 * waits once the RangGun reports isStop. Flash and in-hand picture are restored by coroutines,
 * while numBullet carries the magazine count from one tick to the next.
 */
#include "game/weapons/firearms/gun2d.h"

#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/player_data.h"
#include "game/fighter/character_controller.h"
#include "game/weapons/firearms/ranged_manager.h"

namespace game {

RB_COMPONENT(Gun2D) {
    f.Field("bulletSpawnPoint", &Gun2D::bulletSpawnPoint);
    f.Field("bulletSpawnPoint1", &Gun2D::bulletSpawnPoint1);
    f.Field("bulletSpawnPoint2", &Gun2D::bulletSpawnPoint2);
    f.Field("bulletSpawnPoint3", &Gun2D::bulletSpawnPoint3);
    f.Field("bulletSpawnPoint4", &Gun2D::bulletSpawnPoint4);
    f.Field("bulletPrefab_L", &Gun2D::bulletPrefab_L);
    f.Field("bulletPrefab_R", &Gun2D::bulletPrefab_R);
    f.Field("bulletSpeed", &Gun2D::bulletSpeed, engine::range::kNonNegative);
    f.Field("rb", &Gun2D::rb);
    f.Field("force", &Gun2D::force);
    f.Field("time", &Gun2D::time, engine::range::Duration(60));
    f.Field("RangGun", &Gun2D::RangGun);
    f.Field("effect", &Gun2D::effect);
    f.Field("limit", &Gun2D::limit, engine::range::kNonNegative);
    f.Field("isStone", &Gun2D::isStone);
    f.Field("isBow", &Gun2D::isBow);
    f.Field("projectileInHand", &Gun2D::projectileInHand);
    f.Field("audio", &Gun2D::audio);
}

// DoubleGun looks its layers up by these names too, so both kinds of gun must stay on the same
// pair.
const char* Gun2D::HeldLayerName(bool left) { return left ? "WeaponL" : "WeaponR"; }
const char* Gun2D::TargetTag(bool left) { return CharacterController::FighterTag(!left); }

void Gun2D::Awake() { numBullet = 0; }

// --- arming and stopping ---

void Gun2D::Arm(FireSlot slot, const FireTiming& timing) {
    // time is read here, at arming, so a later change to it has no effect on a timer that is
    // already running.
    InvokeRepeating([this, slot] { Fire(slot); }, timing.First(time), timing.Period(time));
}

// A bow is armed before the side check, so it gets its timer on any layer. Thrown items are
// guarded by index and other guns by armed().
void Gun2D::Battle() {
    if (isBow) {
        if (!armed()) Arm(FireSlot::FireBow, BowTimer().timing);
        return;
    }
    if (Side() == 0) return;
    // Without a RangGun the kind falls back to Cross, which GunTimer sends to FireDefault and for
    // which ThrownTimer has no timer.
    const RangedItemType kind = RangGun ? RangGun->itemTypeRanged : RangedItemType::Cross;
    if (isStone) {
        // index stays 1 even after Stopped has cancelled the timer, so a thrown item is armed
        // again only after StopAllAction.
        if (index != 0) return;
        if (std::optional<FireTimer> t = ThrownTimer(kind)) Arm(t->slot, t->timing);
        index = 1;
        return;
    }
    if (armed()) return;
    if (std::optional<FireTimer> t = GunTimer(kind)) Arm(t->slot, t->timing);
}

// numBullet is kept, so a half-used magazine goes on from its count at the next Battle.
void Gun2D::StopAllAction() {
    index = 0;
    StopAllCoroutines();
    CancelInvoke();
    RangedAudioAttackOff();
    // The coroutine that would have hidden the flash was stopped above, so it is hidden here.
    if (effect) effect->SetActive(false);
}

void Gun2D::RangedAudioAttack() {
    if (PlayerData::SoundOn() && audio) audio->Play();
}

void Gun2D::RangedAudioAttackOff() {
    if (audio) audio->Stop();
}

// A gun without a RangGun is never stopped by this check. Only Magazine asks for silence, as its
// sound is started once for a run of calls.
bool Gun2D::Stopped(bool silence) {
    if (!RangGun || !RangGun->isStop) return false;
    if (silence) RangedAudioAttackOff();
    CancelInvoke();
    StopAllCoroutines();
    return true;
}

// --- timed waits ---

engine::Routine Gun2D::ShowAfter(float vaTimer, float step, float limitCount, bool flash) {
    // Acts when the count reaches limitCount, which takes one wait fewer than the count. From 0
    // with step 0.1 and limitCount 4, it waits at 1, 2 and 3 and acts at 4, after 0.3 s. A start
    // at or above limitCount does nothing.
    float timeWaiting = vaTimer;
    while (timeWaiting < limitCount) {
        timeWaiting += 1;
        if (timeWaiting >= limitCount) {
            if (flash && effect) effect->SetActive(false);
            if (!flash && projectileInHand) projectileInHand->SetEnabled(true);
        }
        co_await engine::WaitSeconds{step};
    }
}

engine::Routine Gun2D::WaitEffectOff(float vaTimer) { return ShowAfter(vaTimer, 0.1f, 2, true); }
engine::Routine Gun2D::WaitProjectileInHand(float vaTimer) { return ShowAfter(vaTimer, 0.5f, 2, false); }
engine::Routine Gun2D::WaitProjectileInHandShort(float vaTimer) { return ShowAfter(vaTimer, 0.1f, 4, false); }

void Gun2D::StartWait(engine::Routine routine) {
    // On an inactive object the routine is dropped, so what it would have restored stays as it is.
    if (gameObject().activeInHierarchy()) StartCoroutine(std::move(routine));
}

// --- shot pieces ---

int Gun2D::Side() const {
    // The layer is read on each call, so a gun moved to another layer changes side at its next
    // shot. The sign also serves as a factor in the velocity.
    const engine::Layers& layers = world().layers();
    const int layer = gameObject().layer();
    if (layer == layers.NameToLayer(HeldLayerName(true))) return 1;
    if (layer == layers.NameToLayer(HeldLayerName(false))) return -1;
    return 0;
}

void Gun2D::Recoil() {
    if (rb) rb->AddForce(transform().right() * static_cast<float>(force));
}

void Gun2D::ShowFlash() {
    if (effect) effect->SetActive(true);
}

void Gun2D::HideProjectileInHand() {
    if (projectileInHand) projectileInHand->SetEnabled(false);
}

// The null result also covers a missing muzzle or template, and callers use it to skip the sound.
// The copy is returned even when it has no body to take the velocity.
engine::GameObject* Gun2D::Launch(const engine::GameObject* muzzle, int side, bool withVelocity) {
    if (side == 0 || !muzzle) return nullptr;
    const engine::TemplateRef& prefab = side > 0 ? bulletPrefab_L : bulletPrefab_R;
    if (!prefab) return nullptr;
    const engine::Transform& m = muzzle->transform();
    engine::GameObject& copy = world().Instantiate(*prefab.get(), m.position(), m.eulerAngles());
    if (withVelocity)
        if (auto* body = copy.GetComponent<engine::Rigidbody2D>()) {
            // With bulletSpeed 10, direction -1 and side -1 give +10 along the muzzle's right
            // vector, while direction 1 and side -1 give -10.
            const int dir = RangGun ? RangGun->direction : 1;
            body->SetVelocity(m.right() * (bulletSpeed * static_cast<float>(dir * side)));
        }
    return &copy;
}

std::vector<const engine::GameObject*> Gun2D::Muzzles() const {
    std::vector<const engine::GameObject*> out;
    // Unset muzzles are left out, so a volley may launch fewer than five shots.
    for (const auto* p : {&bulletSpawnPoint, &bulletSpawnPoint1, &bulletSpawnPoint2, &bulletSpawnPoint3,
                          &bulletSpawnPoint4})
        if (*p) out.push_back(p->get());
    return out;
}

void Gun2D::Volley(int side) {
    if (side == 0) return;
    bool any = false;
    // Launch must stand on the left of the || operator; the other way round, the first success
    // would keep the remaining muzzles from firing.
    for (const engine::GameObject* m : Muzzles()) any = Launch(m, side) != nullptr || any;
    if (any) RangedAudioAttack();
}

// --- fire shapes ---

void Gun2D::Fire(FireSlot slot) {
    // The table is asked on every tick, so a replaced table changes guns whose timers already run.
    // The magazine shapes receive the slot because they re-arm it themselves.
    switch (FireTable::Current().ShapeOf(slot)) {
        case FireShape::ShootSingle: ShootSingle(); break;
        case FireShape::ShootMagazine: ShootMagazine(slot); break;
        case FireShape::ThrowAtEnemy: ThrowAtEnemy(); break;
        case FireShape::ThrowAlongTemplate: ThrowAlongTemplate(); break;
        case FireShape::ThrowTurned: ThrowTurned(); break;
        case FireShape::SpawnAtMuzzle: SpawnAtMuzzle(); break;
        case FireShape::ShootVolley: ShootVolley(); break;
        case FireShape::ShootVolleyMagazine: ShootVolleyMagazine(slot); break;
    }
}

// Recoil and flash come even when nothing is launched; only the sound depends on the shot.
void Gun2D::ShootSingle() {
    if (Stopped()) return;
    Recoil();
    ShowFlash();
    HideProjectileInHand();
    if (Launch(bulletSpawnPoint.get(), Side())) RangedAudioAttack();
    StartWait(WaitEffectOff(0));
    if (projectileInHand) StartWait(WaitProjectileInHandShort(0));
}

void Gun2D::ShootMagazine(FireSlot ownSlot) { Magazine(ownSlot, FireShape::ShootMagazine); }

void Gun2D::ThrowAtEnemy() {
    if (Stopped()) return;
    const bool javelin = RangGun && RangGun->itemTypeRanged == RangedItemType::Javelin;
    if (javelin) HideProjectileInHand();
    const int side = Side();
    // The lookup only decides whether to throw. The flight still follows the muzzle and is not
    // aimed at the object found.
    if (side == 0 || !world().FindWithTag(TargetTag(side > 0))) return;
    if (Launch(bulletSpawnPoint.get(), side)) RangedAudioAttack();
    if (javelin) StartWait(WaitProjectileInHand(0));
}

// The heading comes from the projectile's template, mirrored by the holder's facing and side:
// an upward arc stays upward whichever way the throw goes.
void Gun2D::ThrowAlongTemplate() {
    if (Stopped()) return;
    HideProjectileInHand();
    const int side = Side();
    if (side == 0 || !world().FindWithTag(TargetTag(side > 0))) return;
    const engine::TemplateRef& prefab = side > 0 ? bulletPrefab_L : bulletPrefab_R;
    if (bulletSpawnPoint && prefab) {
        const float heading = prefab.get()->root().euler.z;
        const float sign = static_cast<float>((RangGun ? RangGun->direction : 1) * side);
        // With heading 30 and bulletSpeed 10, a positive sign gives angle 30 and velocity (8.66,
        // 5), and a negative one gives angle 150 and velocity (-8.66, 5).
        const engine::Vec3 turn{0, 0, sign > 0 ? heading : 180 - heading};
        engine::GameObject& copy = world().Instantiate(*prefab.get(), bulletSpawnPoint->transform().position(), turn);
        const float a = heading * engine::kDeg2Rad;
        if (auto* body = copy.GetComponent<engine::Rigidbody2D>())
            body->SetVelocity(engine::Vec2{std::cos(a) * sign, std::sin(a)} * bulletSpeed);
        RangedAudioAttack();
    }
    StartWait(WaitProjectileInHand(0));
}

void Gun2D::ThrowTurned() {
    if (Stopped()) return;
    const int side = Side();
    HideProjectileInHand();
    if (side != 0 && bulletSpawnPoint) {
        const bool javelin = RangGun && RangGun->itemTypeRanged == RangedItemType::Javelin;
        // A javelin gets no launch velocity here, unlike the other thrown items.
        if (engine::GameObject* copy = Launch(bulletSpawnPoint.get(), side, !javelin)) {
            const int dir = RangGun ? RangGun->direction : 1;
            // Replaces the muzzle's angles given by Launch: -90 when direction and side agree in
            // sign, +90 when they differ. Launch has already taken the velocity from the muzzle,
            // so the turn does not enter into it.
            copy->transform().SetEulerAngles({0, 0, -90.0f * static_cast<float>(dir * side)});
            RangedAudioAttack();
        }
    }
    StartWait(WaitProjectileInHand(0));
}

void Gun2D::SpawnAtMuzzle() {
    if (Stopped()) return;
    const int side = Side();
    engine::GameObject* copy = Launch(bulletSpawnPoint.get(), side, false);
    // Past this point bulletSpawnPoint is known to be set, since Launch returns null without a
    // muzzle.
    if (!copy) return;
    // As a child of the muzzle, the copy follows the gun for as long as it lasts.
    copy->transform().SetParent(&bulletSpawnPoint->transform(), true);
    // Has to follow the parenting, because the scale is relative to the new parent.
    if (side < 0) copy->transform().SetLocalScale({1, 1, 1});
    world().Destroy(copy, 2);
}

void Gun2D::ShootVolley() {
    if (Stopped()) return;
    Recoil();
    ShowFlash();
    HideProjectileInHand();
    Volley(Side());
    StartWait(WaitEffectOff(0));
    if (projectileInHand) StartWait(WaitProjectileInHandShort(0));
}

void Gun2D::ShootVolleyMagazine(FireSlot ownSlot) { Magazine(ownSlot, FireShape::ShootVolleyMagazine); }

// One counted call of a magazine: the first call starts the sound, the call that reaches `limit`
// reloads (re-arming this slot after `time`) and fires nothing. The volley magazine fires all five
// muzzles, with a sound at every volley.
void Gun2D::Magazine(FireSlot ownSlot, FireShape shape) {
    if (Stopped(true)) return;
    // With limit 4, calls 1 to 3 fire and call 4 reloads. With limit 1 or less every call is a
    // reload and nothing is fired.
    if (numBullet++ == 0) RangedAudioAttack();
    if (numBullet >= limit) {
        RangedAudioAttackOff();
        // The old timer must go before the new one is armed, or its quick calls would run on
        // through the pause. Coroutines are left alone, so the last flash still ends by itself.
        CancelInvoke();
        Arm(ownSlot, MagazineRearm(shape));
        numBullet = 0;
        return;
    }
    Recoil();
    ShowFlash();
    if (shape == FireShape::ShootVolleyMagazine) Volley(Side());
    else Launch(bulletSpawnPoint.get(), Side());
    StartWait(WaitEffectOff(0));
}

}  // namespace game
