#include "engine/anim/animation_events.h"

#include "engine/core/game_object.h"

namespace engine {

int SendAnimationEvent(GameObject& target, const AnimationEvent& e) {
    // A handler may add or remove components: walk a snapshot, checking each is still alive.
    std::vector<std::pair<AnimationEventReceiver*, LifeToken>> receivers;
    for (const auto& c : target.components())
        if (auto* r = dynamic_cast<AnimationEventReceiver*>(c.get()); r && c->enabled())
            receivers.emplace_back(r, c->lifeToken());
    int taken = 0;
    for (auto& [r, life] : receivers)
        if (life->alive && r->animationEvents().Call(e)) ++taken;
    return taken;
}

}  // namespace engine
