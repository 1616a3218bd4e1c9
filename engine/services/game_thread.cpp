/*
 * Queues work on the current world's scheduler, or runs it directly when there is no world.
 */
#include "engine/services/game_thread.h"

#include "engine/core/world.h"

namespace engine::services {

void PostToGameThread(const Guard& guard, float delaySeconds, std::function<void()> work) {
    World* world = World::CurrentOrNull();
    if (!world) {
        if (!guard.expired()) work();
        return;
    }
    // The guard is tested when the work comes due, not when posted, so a client destroyed while
    // waiting gets no call.
    auto guarded = [guard, work = std::move(work)] {
        if (!guard.expired()) work();
    };
    world->scheduler().AddCall(nullptr, std::move(guarded), world->clock().time + delaySeconds, 0, false);
}

}  // namespace engine::services
