/*
 * Delivers a bound UI call in two passes: gather the target's enabled receivers, then call each
 * one still alive.
 */
#include "engine/ui/ui_call.h"

#include <vector>

#include "engine/core/game_object.h"

namespace engine::ui {

int UiCall::Invoke(GameObject* sender, float value) const {
    GameObject* t = target.get();
    if (!t) return 0;
    const UiCallArgs args{sender, argument.get(), value};
    // Operations may add or destroy components, which could invalidate a loop over components()
    // itself.
    std::vector<std::pair<UiCallReceiver*, LifeToken>> receivers;
    for (const auto& c : t->components())
        if (auto* r = dynamic_cast<UiCallReceiver*>(c.get()); r && c->enabled()) receivers.emplace_back(r, c->lifeToken());
    int taken = 0;
    for (auto& [r, life] : receivers)
        if (life->alive && r->uiCalls().Call(call, args)) ++taken;
    return taken;
}

}  // namespace engine::ui
