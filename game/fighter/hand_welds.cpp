/*
 * Makes, finds and removes the fixed joints that tie an item to either arm; the joints on the item
 * are themselves the record of the grip, so no state is kept here.
 */
#include "game/fighter/hand_welds.h"

#include "engine/core/game_object.h"
#include "engine/core/world.h"
#include "engine/physics/fixed_joint.h"

namespace game::hands {

namespace {

// The null test matters when an arm is missing: without it, a joint with no connected body would
// match a null left or right.
bool ToEither(const engine::FixedJoint2D& j, const engine::Rigidbody2D* left, const engine::Rigidbody2D* right) {
    const engine::Rigidbody2D* to = j.connectedBody.get();
    return to && (to == left || to == right);
}

}  // namespace

engine::FixedJoint2D* Weld(engine::GameObject& item, engine::Rigidbody2D& arm) {
    auto* j = item.AddComponent<engine::FixedJoint2D>();
    j->connectedBody = &arm;
    return j;
}

bool Holds(const engine::GameObject& item, const engine::Rigidbody2D* left, const engine::Rigidbody2D* right) {
    // Disabled joints don't count, so an item let go by Release reads as not held within the same
    // frame.
    for (const engine::FixedJoint2D* j : item.GetComponents<engine::FixedJoint2D>())
        if (j->enabled() && ToEither(*j, left, right)) return true;
    return false;
}

int Release(engine::GameObject& item, const engine::Rigidbody2D* left, const engine::Rigidbody2D* right) {
    int released = 0;
    for (engine::FixedJoint2D* j : item.GetComponents<engine::FixedJoint2D>()) {
        if (!ToEither(*j, left, right)) continue;
        // Counted before the switch-off: with one enabled and one disabled weld both are
        // destroyed, but the result is 1.
        if (j->enabled()) ++released;
        j->SetEnabled(false);  // removal waits for the end of the frame; the grip ends now
        engine::Destroy(j);
    }
    return released;
}

}  // namespace game::hands
