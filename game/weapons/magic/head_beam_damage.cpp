/*
 * Hurts a collider once per stay: the enter callback lists it before looking for receivers, and
 * the exit callback takes it off so that a later entry counts as new. Both callbacks also drop
 * references whose collider is gone, so dead entries do not pile up.
 */
#include "game/weapons/magic/head_beam_damage.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

RB_COMPONENT(HeadBeamDamage) { f.Field("damage", &HeadBeamDamage::damage); }

namespace {
template <class Receiver>
void Hurt(engine::GameObject& o, int amount) {
    // An object without this receiver is passed over, so the calls below suit an object with one
    // receiver, several or none.
    if (auto* r = o.GetComponent<Receiver>()) r->TakeDamage(amount);
}
}  // namespace

void HeadBeamDamage::OnTriggerEnter2D(engine::Collider2D& other) {
    std::erase_if(inside_, [](const engine::Ref<engine::Collider2D>& c) { return !c; });
    // The test is by collider, not by object: two colliders of one object are listed apart and
    // each brings its own hit.
    if (std::any_of(inside_.begin(), inside_.end(), [&](const auto& c) { return c.get() == &other; })) return;
    inside_.emplace_back(&other);
    engine::GameObject& o = other.gameObject();
    if (auto* part = o.GetComponent<IBodyPartDamage>()) part->TakeDamage(damage, kPush);
    Hurt<IMachineDamage>(o, damage);
    Hurt<IPetDamage>(o, damage);
    Hurt<IPetBodyDamage>(o, damage);
}

void HeadBeamDamage::OnTriggerExit2D(engine::Collider2D& other) {
    std::erase_if(inside_, [&](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == &other; });
}

}  // namespace game
