#pragma once
// Animation events call named operations of the animated object's components. Each component
// that wants them lists its operations once, explicitly (no look-up by reflection):
//   class Trebuchet : public engine::Component, public engine::AnimationEventReceiver {
//       void Awake() override { animationEvents().On("ActionAnim", [this] { ActionAnim(); }); }
//   };
// An event whose name no component registered is ignored.
#include <string>

#include "engine/anim/named_operations.h"

namespace engine {

class GameObject;

struct AnimationEvent {
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    float time = 0;          // clip time of the event
    std::string clip;        // clip or state that raised it
};

class AnimationEventHandlers : public NamedOperations<AnimationEvent> {
public:
    using NamedOperations<AnimationEvent>::Call;
    bool Call(const AnimationEvent& e) const { return Call(e.function, e); }
};

class AnimationEventReceiver {
public:
    virtual ~AnimationEventReceiver() = default;
    AnimationEventHandlers& animationEvents() { return handlers_; }
    const AnimationEventHandlers& animationEvents() const { return handlers_; }

private:
    AnimationEventHandlers handlers_;
};

// Sends an event to every enabled receiver component on the object; returns how many took it.
int SendAnimationEvent(GameObject& target, const AnimationEvent& e);

}  // namespace engine
