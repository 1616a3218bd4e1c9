#pragma once
// What the watch button of every reward popup does. Online, it asks the advert manager for a
// rewarded video; offline it shows the no-internet warning. With adverts on, the payment waits
// for the video's answer: an earned reward prepares the next video, pays and logs `event`; any
// other outcome pays nothing and leaves the popup as it is. With adverts off the payment is
// made at once (also offline), without an event.
#include <functional>
#include <string>

#include "engine/core/ref.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace game {

void WatchRewardedVideo(engine::Component& popup, const engine::Ref<engine::GameObject>& noInternet,
                        std::function<void()> pay, std::string event);

// The answer to a rewarded request: on true prepares the next video, pays and logs `event`.
void OnRewardedAnswer(bool earned, const std::function<void()>& pay, const std::string& event);

}  // namespace game
