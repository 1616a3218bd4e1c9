#pragma once
// Animation events call named operations of the animated object's components. Each component
// that wants them lists its operations once, explicitly (no look-up by reflection):
//   class Trebuchet : public engine::Component, public engine::AnimationEventReceiver {
//       void Awake() override { animationEvents().On("ActionAnim", [this] { ActionAnim(); }); }
//   };
// An event whose name no component registered is ignored.
#include <functional>
#include <string>
#include <unordered_map>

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

class AnimationEventHandlers {
public:
    void On(const std::string& name, std::function<void()> handler);
    void On(const std::string& name, std::function<void(const AnimationEvent&)> handler);
    void Remove(const std::string& name) { handlers_.erase(name); }
    bool Has(const std::string& name) const { return handlers_.count(name) != 0; }
    // Calls the handler for the event's name; false when there is none.
    bool Call(const AnimationEvent& e) const;

private:
    std::unordered_map<std::string, std::function<void(const AnimationEvent&)>> handlers_;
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
