/*
 * Hurts whatever starts to overlap the trigger, once per collider and visit: `inside_` holds the
 * colliders now overlapping, entering adds one and leaving drops it. A collider that left and
 * comes back is hurt again.
 */
#include "game/weapons/magic/xmen_damage.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "game/bodyparts/body_part_damage.h"
#include "game/bodyparts/touch_damage.h"

namespace game {

RB_COMPONENT(XmenDamage) { f.Field("dame", &XmenDamage::dame); }

namespace {
template <class Receiver>
void Hurt(engine::GameObject& o, int amount) {
    if (auto* r = o.GetComponent<Receiver>()) r->TakeDamage(amount);
}
}  // namespace

void XmenDamage::OnTriggerEnter2D(engine::Collider2D& other) {
    // References to destroyed colliders are dropped here too, so dead entries do not pile up.
    std::erase_if(inside_, [](const engine::Ref<engine::Collider2D>& c) { return !c; });
    if (std::any_of(inside_.begin(), inside_.end(), [&](const auto& c) { return c.get() == &other; })) return;
    inside_.emplace_back(&other);
    engine::GameObject& o = other.gameObject();
    // An object with several receivers takes the full `dame` through each one.
    if (auto* part = o.GetComponent<IBodyPartDamage>()) part->TakeDamage(dame, kPush);
    Hurt<IMachineDamage>(o, dame);
    Hurt<IPetDamage>(o, dame);
    Hurt<IPetBodyDamage>(o, dame);
}

void XmenDamage::OnTriggerExit2D(engine::Collider2D& other) {
    std::erase_if(inside_, [&](const engine::Ref<engine::Collider2D>& c) { return !c || c.get() == &other; });
}

}  // namespace game
