#pragma once
// The search the flying mounts and the pumpkin head share: every object that bears a tag, in
// scene order, and the nearest of them measured to its aim point (its second child). The best
// starts at the largest float and only a strictly smaller distance replaces it, so the earlier
// of two equal ones wins. Objects without an aim point are listed but never chosen.
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace game {

struct EnemySearch {
    std::vector<engine::Ref<engine::GameObject>> list;  // the last search, in scene order
    int index = 0;  // of the nearest; unchanged by a search that chose none

    // A fresh list of the objects tagged `tag`; true when one with an aim point was chosen.
    // `livingOnly` leaves out fighters that have died (they keep their tag until removed).
    bool Run(const engine::World& world, const std::string& tag, engine::Vec3 from, bool livingOnly = false);
    // The chosen enemy's aim point; null when the list is empty or that enemy is gone.
    engine::Transform* Aim() const;
    // Distance from `from` to the chosen aim point (the largest float without one).
    float DistanceFrom(engine::Vec3 from) const;
};

// The aim point of an object: its second child, or null.
engine::Transform* AimPointOf(const engine::GameObject* o);

}  // namespace game
