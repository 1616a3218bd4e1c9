/*
 * Both contact callbacks ask Victim which object to remove, then hand it to the world for
 * destruction.
 */
#include "game/core/limit_destroy.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/rigidbody.h"
#include "game/core/board_unit.h"

namespace game {

RB_COMPONENT(LimitDestroy) { f.Field("unitTypes", &LimitDestroy::unitTypes); }

engine::GameObject* LimitDestroy::Victim(engine::Collider2D& other, bool trigger) const {
    engine::Rigidbody2D* body = other.attachedRigidbody();
    if (!body || body->bodyType == engine::RigidbodyType2D::Static) return nullptr;
    // Climbs from the touched object towards the root and stops at the nearest match, so a hand
    // below a BoardUnit yields the unit. The cast also accepts classes derived from BoardUnit,
    // while unitTypes needs the exact type name.
    for (engine::GameObject* o = &other.gameObject(); o; o = o->parent())
        for (const auto& c : o->components())
            if (dynamic_cast<const BoardUnit*>(c.get()) ||
                std::find(unitTypes.begin(), unitTypes.end(), c->typeName()) != unitTypes.end())
                return o;
    return trigger ? &other.gameObject() : &body->gameObject();
}

void LimitDestroy::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (collision.collider) world().Destroy(Victim(*collision.collider, false));
}

void LimitDestroy::OnTriggerEnter2D(engine::Collider2D& other) { world().Destroy(Victim(other, true)); }

}  // namespace game
