/*
 * Fires bullets on a timer that Battle starts, while a second timer from Awake keeps `Enemy`
 * filled. `Enemy` only opens the gate for a shot: whether something is near enough is decided by a
 * fresh EnemySearch over the same tag. The head's layer then picks the bullet.
 */
#include "game/weapons/magic/pumpkin.h"

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/game_manager.h"
#include "game/weapons/melee/held_weapon_layer.h"

namespace game {

RB_COMPONENT(Pumpkin) {
    f.Field("item", &Pumpkin::item);
    f.Field("bulletPrefab_L", &Pumpkin::bulletPrefab_L);
    f.Field("bulletPrefab_R", &Pumpkin::bulletPrefab_R);
    f.Field("bulletSpawnPoint", &Pumpkin::bulletSpawnPoint);
    f.Field("str", &Pumpkin::str);
    f.Field("farValue", &Pumpkin::farValue);
}

void Pumpkin::Awake() {
    if (GameManager* gm = GameManager::Instance.get()) {
        gm->m_StartAction_L.Add(this, [this] { Battle(); });
        gm->m_StartAction_R.Add(this, [this] { Battle(); });
        // A head made while the battle is running starts shooting at once instead of waiting for a
        // start event.
        if (gm->isBattle) Battle();
    }
    // A head that is inactive now starts no search, and while `Enemy` is empty ShootNearest makes
    // no bullet.
    if (gameObject().activeInHierarchy()) InvokeRepeating([this] { FindEnemy(); }, kFirstDelay, kFinderPeriod);
}

void Pumpkin::Battle() {
    if (item != PumpkinItemType::pumpkin) return;
    // Shots are tried 0.1 s after this call, then at 2.1 s, 4.1 s and so on.
    InvokeRepeating([this] { ShootNearest(); }, kFirstDelay, kShotPeriod);
}

void Pumpkin::FindEnemy() {
    // The enemy is kept until its reference goes empty, and only then is another looked up.
    if (!Enemy && !str.empty()) Enemy = world().FindWithTag(str);
}

void Pumpkin::ShootNearest() {
    if (!Enemy) return;
    const engine::Vec3 here = transform().position();
    enemies.Run(world(), str, here);
    // The limit itself is out of range: with `farValue` 10, a distance of 9.9 fires and 10 does
    // not. Without an aim point the distance is the largest float, which also fails the test.
    if (enemies.list.empty() || !(enemies.DistanceFrom(here) < farValue)) return;

    const engine::Layers& layers = world().layers();
    const int layer = gameObject().layer();
    // On a layer that is neither side's held-weapon layer the choice is null and no shot is made.
    const engine::TemplateRef* bullet = layer == HeldWeaponLayer::Index(layers, true)    ? &bulletPrefab_L
                                        : layer == HeldWeaponLayer::Index(layers, false) ? &bulletPrefab_R
                                                                                         : nullptr;
    if (!bullet || !*bullet) return;
    engine::Transform* at = bulletSpawnPoint ? &bulletSpawnPoint->transform() : &transform();
    const engine::Template& t = *bullet->get();
    engine::GameObject& copy = world().Instantiate(t, at->position(), t.root().euler);
    // Parented only after it was made with the template's rotation, so a mirrored head does not
    // change the facing the shot starts with.
    copy.transform().SetParent(at, true);
    world().Destroy(&copy, kBulletLife);
}

}  // namespace game
