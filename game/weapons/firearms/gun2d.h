#pragma once
// The firing half of a held ranged item. It never looks for enemies: its holder calls Battle when
// it aims at an enemy (or sees one again) and StopAllAction when it loses it, breaks an arm, is
// frozen or dies. Battle arms the kind's fire timer, whose slot runs one fire shape of the fire
// table; a fire shape makes one shot, volley or throw per call. The gun's side is the layer its
// object is on (the held-item layer of the holder's side); on any other layer nothing leaves.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "game/weapons/firearms/fire_table.h"

namespace game {

class RangedManager;

class Gun2D : public engine::Component {
public:
    // Muzzles: the single shapes use the first; volleys use all five, in this order.
    engine::Ref<engine::GameObject> bulletSpawnPoint, bulletSpawnPoint1, bulletSpawnPoint2, bulletSpawnPoint3,
        bulletSpawnPoint4;
    engine::TemplateRef bulletPrefab_L, bulletPrefab_R;
    float bulletSpeed = 10;
    engine::Ref<engine::Rigidbody2D> rb;  // takes the recoil
    int force = 0;                        // recoil along the item's right vector
    float time = 1;                       // fire period, or magazine pause
    engine::Ref<RangedManager> RangGun;
    engine::Ref<engine::GameObject> effect;  // muzzle flash
    int numBullet = 0;
    int limit = 1;  // calls per magazine, the reload call included
    bool isStone = false;
    bool isBow = false;
    int index = 0;  // 1 while the thrown timer runs
    engine::Ref<engine::SpriteRenderer> projectileInHand;  // the next projectile, shown in the hand
    engine::Ref<engine::AudioSource> audio;

    void Awake() override;

    // Arms the kind's fire timer; a timer already running is kept, so repeated calls never
    // raise the fire rate.
    void Battle();
    void StopAllAction();
    void RangedAudioAttack();
    void RangedAudioAttackOff();

    // One call of a timer slot: runs the slot's shape from the fire table.
    void Fire(FireSlot slot);

    // The timed waits: flash off after 0.1 s, the in-hand picture back after 0.5 s or 0.3 s.
    engine::Routine WaitEffectOff(float vaTimer);
    engine::Routine WaitProjectileInHand(float vaTimer);
    engine::Routine WaitProjectileInHandShort(float vaTimer);

    // The fire shapes.
    void ShootSingle();
    void ShootMagazine(FireSlot ownSlot);
    void ThrowAtEnemy();
    void ThrowAlongTemplate();
    void ThrowTurned();
    void SpawnAtMuzzle();
    void ShootVolley();
    void ShootVolleyMagazine(FireSlot ownSlot);

    // The side of the gun's layer: +1 left, -1 right, 0 neither.
    int Side() const;
    // Whether a timer is armed.
    bool armed() const { return IsInvoking(); }

    static const char* HeldLayerName(bool left);
    // The tag of the objects a side's throws are aimed at (the other side's fighters).
    static const char* TargetTag(bool left);

private:
    void Arm(FireSlot slot, const FireTiming& timing);
    // The stop check of every shape: true when the holder can no longer fire (all timers and
    // waits then end and the call fires nothing).
    bool Stopped(bool silence = false);
    void Recoil();
    void ShowFlash();
    void HideProjectileInHand();
    void StartWait(engine::Routine routine);
    // A copy of the side's template at the muzzle, launched along the muzzle; null off side.
    engine::GameObject* Launch(const engine::GameObject* muzzle, int side, bool withVelocity = true);
    void Volley(int side);
    void Magazine(FireSlot ownSlot, FireShape shape);
    std::vector<const engine::GameObject*> Muzzles() const;
    engine::Routine ShowAfter(float vaTimer, float step, float limitCount, bool flash);
};

}  // namespace game
