#pragma once
// A head that shoots by itself: the pumpkin head (and, with sparks for seeds, the tesla helmet).
// From its creation it keeps one enemy in view; once the battle is on, every 2 s it checks
// whether the nearest enemy lies within `farValue` and, if so, makes one bullet of its side at
// its spawn point. It does not aim: the bullet keeps its template's own rotation and motion and
// is gone 2 s later. The side is read from the head's layer at each shot (the held-weapon layer
// of either side), so a wearer turned by magic shoots the other side's bullets.
//
// Both start events reach it, so a head worn when the battle starts fires two bullets a volley.
#include <string>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "game/weapons/magic/nearest_enemy.h"

namespace game {

enum class PumpkinItemType { pumpkin = 0 };

class Pumpkin : public engine::Component {
public:
    // Template values.
    PumpkinItemType item = PumpkinItemType::pumpkin;
    engine::TemplateRef bulletPrefab_L, bulletPrefab_R;
    engine::Ref<engine::GameObject> bulletSpawnPoint;
    std::string str;  // the tag of its enemies
    float farValue = 0;

    // Run-time state.
    engine::Ref<engine::GameObject> Enemy;
    EnemySearch enemies;  // enemyList and closestStabIndex

    static constexpr float kFirstDelay = 0.1f;
    static constexpr float kFinderPeriod = 0.5f;
    static constexpr float kShotPeriod = 2;
    static constexpr float kBulletLife = 2;

    void Awake() override;
    void Battle();
    void FindEnemy();
    void ShootNearest();
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::PumpkinItemType> {
    static constexpr std::pair<std::string_view, game::PumpkinItemType> values[] = {
        {"pumpkin", game::PumpkinItemType::pumpkin}};
};
}  // namespace engine
