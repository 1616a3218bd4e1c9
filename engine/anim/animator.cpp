/*
 * Plays one clip state at a time on the component's object. LateUpdate passes the frame time to
 * Advance, which takes at most one triggered transition, moves the state's time, sends the events
 * passed, writes the pose and finally follows `next`. The current state is held by name and looked
 * up again after event handlers have run, since they may call Play or Rebind. An empty name means
 * that nothing is playing.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/anim/clip_playback.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RB_COMPONENT(Animator) {
    f.Field("states", &Animator::states);
    f.Field("transitions", &Animator::transitions);
    f.Field("defaultState", &Animator::defaultState);
    f.Field("speed", &Animator::speed);
}

void FieldCodec<AnimatorState>::Read(const nlohmann::json& j, AnimatorState& v, FieldContext& ctx) {
    if (!j.is_object() || !j.contains("name") || !j["name"].is_string())
        detail::Expected("a state {\"name\": ..., \"clip\": {...}}", j);
    v.name = j["name"].get<std::string>();
    try {
        if (j.contains("clip")) {
            ReadAnimationClip(j["clip"], v.clip);
            // EventsBetween copies the clip name into each event, so an unnamed clip reports its
            // state's name to handlers.
            if (v.clip.name.empty()) v.clip.name = v.name;
        }
        if (j.contains("speed")) FieldCodec<float>::Read(j["speed"], v.speed, ctx);
        if (j.contains("next")) FieldCodec<std::string>::Read(j["next"], v.next, ctx);
    } catch (const FieldError& e) {
        throw FieldError("state \"" + v.name + "\": " + e.what());
    }
}

void FieldCodec<AnimatorTransition>::Read(const nlohmann::json& j, AnimatorTransition& v, FieldContext& ctx) {
    if (!j.is_object() || !j.contains("trigger") || !j.contains("to"))
        detail::Expected("a transition {\"from\": state, \"trigger\": name, \"to\": state}", j);
    if (j.contains("from")) FieldCodec<std::string>::Read(j["from"], v.from, ctx);
    FieldCodec<std::string>::Read(j["trigger"], v.trigger, ctx);
    FieldCodec<std::string>::Read(j["to"], v.to, ctx);
}

const AnimatorState* Animator::Find(const std::string& name) const {
    for (const auto& s : states)
        if (s.name == name) return &s;
    return nullptr;
}

void Animator::Awake() {
    for (auto& s : states) s.clip.Finish();
    // A state already entered through Play is kept. Without a defaultState, the first listed state
    // starts.
    if (current_.empty()) Enter(defaultState.empty() && !states.empty() ? states.front().name : defaultState, 0);
}

void Animator::Enter(const std::string& name, float time) {
    // An unknown name leaves no current state; Advance then writes nothing until Play, Rebind or a
    // transition with an empty `from` enters one.
    current_ = Find(name) ? name : std::string();
    time_ = time;
}

bool Animator::Play(const std::string& state, float normalizedTime) {
    const AnimatorState* s = Find(state);
    if (!s) return false;
    Enter(state, std::clamp(normalizedTime, 0.0f, 1.0f) * s->clip.duration());
    // Shows the new pose at once instead of at the next LateUpdate. An inactive or disabled
    // animator only records the state and time.
    if (isActiveAndEnabled()) SampleClip(s->clip, time_, gameObject());
    return true;
}

void Animator::Rebind() {
    triggers_.clear();
    Enter(defaultState.empty() && !states.empty() ? states.front().name : defaultState, 0);
    if (const AnimatorState* s = Find(current_)) SampleClip(s->clip, 0, gameObject());
}

void Animator::SetTrigger(const std::string& name) {
    // Triggers form a set: setting one twice before it is used still causes a single transition.
    if (std::find(triggers_.begin(), triggers_.end(), name) == triggers_.end()) triggers_.push_back(name);
}

void Animator::ResetTrigger(const std::string& name) { std::erase(triggers_, name); }

void Animator::Advance(float dt) {
    // A set trigger takes the first transition that leaves this state (or any state) by it.
    for (const auto& tr : transitions) {
        if (!tr.from.empty() && tr.from != current_) continue;
        auto it = std::find(triggers_.begin(), triggers_.end(), tr.trigger);
        // A trigger that no usable transition matches stays set, and can fire later from another
        // state. Transitions are tried in listed order, so earlier ones win.
        if (it == triggers_.end() || !Find(tr.to)) continue;
        triggers_.erase(it);
        Enter(tr.to, 0);
        break;
    }
    const AnimatorState* s = Find(current_);
    if (!s) return;
    const float step = dt * speed * s->speed;
    const float from = time_;
    time_ += step;
    Ref<GameObject> self(&gameObject());
    // Copied so that the loop can tell when a handler has switched states; the old state's
    // remaining events are then dropped.
    const std::string state = current_;
    if (step > 0)
        for (const auto& e : EventsBetween(s->clip, from, time_)) {
            if (!self || !enabled() || current_ != state) return;  // a handler moved us on
            SendAnimationEvent(gameObject(), e);
        }
    s = Find(current_);
    if (!s) return;
    const float d = s->clip.duration();
    // Wrapped only after the events are collected, because EventsBetween needs the unwrapped
    // range. In a one-second loop, a step from 0.9 to 1.1 crosses the end, and 0.1 is stored.
    if (s->clip.wrap == WrapMode::Loop && d > 0) time_ = s->clip.WrapTime(time_);
    SampleClip(s->clip, time_, gameObject());
    // Only a Once clip moves on; PingPong and ClampForever stay in their state. The final pose has
    // just been written, and the next state starts from 0 without the overshoot, its own pose
    // following in the next Advance.
    if (s->clip.wrap == WrapMode::Once && time_ >= d && !s->next.empty() && Find(s->next)) Enter(s->next, 0);
}

void Animator::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
