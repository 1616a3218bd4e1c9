/*
 * Rebuilds the list of tagged objects on each search and keeps the nearest one as an index into
 * it. Aim and DistanceFrom resolve that index afresh at each call, because a listed object may be
 * gone since the last search.
 */
#include "game/weapons/magic/nearest_enemy.h"

#include <limits>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/fighter/character_controller.h"

namespace game {

engine::Transform* AimPointOf(const engine::GameObject* o) {
    return o && o->transform().childCount() >= 2 ? o->transform().GetChild(1) : nullptr;
}

bool EnemySearch::Run(const engine::World& world, const std::string& tag, engine::Vec3 from, bool livingOnly) {
    list.clear();
    for (engine::GameObject* o : world.FindGameObjectsWithTag(tag)) {
        // An object without a CharacterController is never taken for dead, so it stays in the list
        // even with `livingOnly`.
        const CharacterController* c = livingOnly ? o->GetComponent<CharacterController>() : nullptr;
        if (c && c->isDie) continue;
        list.emplace_back(o);
    }
    float best = std::numeric_limits<float>::max();
    bool chose = false;
    for (size_t k = 0; k < list.size(); ++k) {
        const engine::Transform* aim = AimPointOf(list[k].get());
        if (!aim) continue;
        const float d = (aim->position() - from).length();
        // Distances of 5, 3 and 3 at places 0, 1 and 2 leave `index` at 1.
        if (d < best) {
            best = d;
            index = static_cast<int>(k);
            chose = true;
        }
    }
    return chose;
}

engine::Transform* EnemySearch::Aim() const {
    // The index may outlive its list: a 2 kept from an earlier search is out of range once a
    // search lists two objects and chooses none.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return AimPointOf(list[static_cast<size_t>(index)].get());
}

float EnemySearch::DistanceFrom(engine::Vec3 from) const {
    const engine::Transform* aim = Aim();
    return aim ? (aim->position() - from).length() : std::numeric_limits<float>::max();
}

}  // namespace game
