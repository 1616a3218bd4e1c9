#pragma once
// A named clip of keyframed values over time: each curve drives one property of an object at a
// path below the animated object ("" or "." for the object itself), e.g. a body part's
// "targetRotation" or the built-in "angle". Events fire named operations at set times.
// Template data (a ClipPlayer's "clips" or an Animator state's "clip"):
//   { "name": "walk", "length": 1.0, "wrap": "loop",
//     "curves": [ { "path": "UpLegLeft", "property": "targetRotation",
//                   "keys": [[0, 20], [0.5, -20], [1, 20]], "step": false } ],
//     "events": [ { "time": 0.5, "function": "Step", "string": "", "float": 0, "int": 0 } ] }
#include <string>
#include <utility>
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

enum class WrapMode {
    Once,          // stops at the end (the last pose stays)
    Loop,          // starts again from the beginning
    PingPong,      // runs back and forth
    ClampForever,  // holds the last pose and keeps playing
};

template <>
struct EnumNames<WrapMode> {
    static constexpr std::pair<std::string_view, WrapMode> values[] = {
        {"once", WrapMode::Once},
        {"loop", WrapMode::Loop},
        {"pingPong", WrapMode::PingPong},
        {"clampForever", WrapMode::ClampForever}};
};

struct Keyframe {
    float time = 0;
    float value = 0;
};

struct AnimationCurve {
    std::string path;      // object below the animated one; empty or "." = itself
    std::string property;  // see animatable.h for the built-in names
    std::vector<Keyframe> keys;  // sorted by time
    bool step = false;           // hold each key's value instead of blending

    float Evaluate(float time) const;
};

struct AnimationEventKey {
    float time = 0;
    std::string function;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
};

struct AnimationClip {
    std::string name;
    float length = 0;  // 0: the time of the last key or event
    WrapMode wrap = WrapMode::Once;
    std::vector<AnimationCurve> curves;
    std::vector<AnimationEventKey> events;  // sorted by time

    float duration() const;
    // Local clip time for a play time under the wrap mode (or another one).
    float WrapTime(float playTime) const { return WrapTime(playTime, wrap); }
    float WrapTime(float playTime, WrapMode mode) const;
    // Sorts keys and events; call after building a clip in code.
    void Finish();
};

// Reads a clip from template data; throws FieldError naming the bad part.
void ReadAnimationClip(const nlohmann::json& j, AnimationClip& clip);

template <>
struct FieldCodec<AnimationClip> {
    static void Read(const nlohmann::json& j, AnimationClip& v, FieldContext&) { ReadAnimationClip(j, v); }
};

}  // namespace engine
