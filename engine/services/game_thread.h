#pragma once
// How the service clients hand their answers back: on the game thread, from the current world's
// scheduler, `delaySeconds` of game time later (never inside the call that asked). Work posted
// by a client that is gone by then is dropped through its guard. Without a world it runs at once.
#include <functional>
#include <memory>

namespace engine::services {

using Guard = std::weak_ptr<const void>;

void PostToGameThread(const Guard& guard, float delaySeconds, std::function<void()> work);

}  // namespace engine::services
