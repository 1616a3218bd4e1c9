#pragma once
// A small state machine of clips: one state plays at a time; a state whose clip does not loop
// moves on to its `next` state when the clip ends; triggers move between states by the
// transitions listed. Clip events call named operations of the animator's object
// (animation_events.h). Template data:
//   { "type": "Animator", "defaultState": "idle",
//     "states": [ { "name": "idle", "clip": {clip}, "speed": 1 },
//                 { "name": "fire", "clip": {clip}, "next": "idle" } ],
//     "transitions": [ { "from": "idle", "trigger": "fire", "to": "fire" } ] }   // "from": "" = any
// A disabled animator holds its pose and raises nothing.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

struct AnimatorState {
    std::string name;
    AnimationClip clip;
    float speed = 1;
    std::string next;  // entered when a clip that does not loop has played through
};

struct AnimatorTransition {
    std::string from;  // empty: from any state
    std::string trigger;
    std::string to;
};

class Animator : public Component {
public:
    std::vector<AnimatorState> states;
    std::vector<AnimatorTransition> transitions;
    std::string defaultState;
    float speed = 1;

    // Enters a state from `normalizedTime` (0..1 of its clip); false for an unknown name.
    bool Play(const std::string& state, float normalizedTime = 0);
    // Back to the default state at its start, triggers cleared.
    void Rebind();
    void SetTrigger(const std::string& name);
    void ResetTrigger(const std::string& name);
    const std::string& currentState() const { return current_; }
    bool IsInState(const std::string& name) const { return current_ == name; }
    float stateTime() const { return time_; }

    void Advance(float dt);

    void Awake() override;
    void LateUpdate() override;

private:
    const AnimatorState* Find(const std::string& name) const;
    void Enter(const std::string& name, float time);
    std::string current_;
    float time_ = 0;
    std::vector<std::string> triggers_;
};

template <>
struct FieldCodec<AnimatorState> {
    static void Read(const nlohmann::json& j, AnimatorState& v, FieldContext& ctx);
};
template <>
struct FieldCodec<AnimatorTransition> {
    static void Read(const nlohmann::json& j, AnimatorTransition& v, FieldContext& ctx);
};

}  // namespace engine
