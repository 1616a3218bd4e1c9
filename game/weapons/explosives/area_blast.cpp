/*
 * Applies one blast to every collider in a circle. The query is finished before the first hit,
 * then each surviving collider with a body is pushed, damaged if it is a body part, and counted.
 */
#include "game/weapons/explosives/area_blast.h"

#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part_damage.h"

namespace game {

int AreaBlast(const Blast& blast) { return AreaBlast(blast, blast.centre); }

int AreaBlast(const Blast& blast, engine::Vec2 pushOrigin) {
    // Written as a negated comparison so that a NaN radius is refused too.
    if (!(blast.radius > 0) || blast.mask == 0) return 0;
    // A hit may end a fighter and take colliders with it, so each is held by a handle.
    std::vector<engine::Ref<engine::Collider2D>> found;
    for (engine::Collider2D* c : engine::Physics2D::OverlapCircleAll(blast.centre, blast.radius, blast.mask))
        found.emplace_back(c);
    // Rounds to the nearest whole number: damage 0.4 becomes 0 and deals no hit, 2.5 becomes 3.
    const int damage = static_cast<int>(std::lround(blast.damage));
    const int force = static_cast<int>(std::lround(blast.force));
    int handled = 0;
    for (const engine::Ref<engine::Collider2D>& ref : found) {
        engine::Collider2D* c = ref.get();
        if (!c) continue;
        engine::GameObject& o = c->gameObject();
        auto* body = o.GetComponent<engine::Rigidbody2D>();
        if (!body) continue;
        // With the origin at (0, 0), an object at (2, 0) and push 50, the force is (100, 0).
        if (blast.push != 0) body->AddForce((o.transform().position().xy() - pushOrigin) * blast.push);
        if (damage > 0)
            if (auto* part = o.GetComponent<IBodyPartDamage>()) part->TakeDamage(damage, force);
        ++handled;
    }
    return handled;
}

}  // namespace game
