/*
 * Turns template JSON into clips and does the time arithmetic for playing them. ReadAnimationClip
 * fills a clip and ends with Finish, which puts keys and events in time order; Evaluate and
 * duration() rely on that order. In playback, WrapTime maps an unbounded play time into the clip's
 * duration, and Evaluate gives a curve's value at the result. Bad data surfaces as a FieldError
 * prefixed with the clip it came from.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/json_text.h"

namespace engine {

// Holds the end values outside the keys and gives 0 for a curve without keys. With keys [0, 20]
// and [0.5, -20], time 0.125 gives u = 0.25 and a value of 10.
float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    // Finds the first key strictly later than `time`. The two returns above ensure that such a key
    // exists and isn't the first, so both `next` and `next - 1` are valid.
    auto next = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    auto prev = next - 1;
    if (step) return prev->value;
    const float span = next->time - prev->time;
    const float u = span > 0 ? (time - prev->time) / span : 1.0f;
    return prev->value + (next->value - prev->value) * u;
}

// An explicit length wins even when keys or events lie beyond it. Otherwise the last key of each
// curve is enough, but only because the keys are sorted.
float AnimationClip::duration() const {
    if (length > 0) return length;
    float d = 0;
    for (const auto& c : curves)
        if (!c.keys.empty()) d = std::max(d, c.keys.back().time);
    for (const auto& e : events) d = std::max(d, e.time);
    return d;
}

float AnimationClip::WrapTime(float t, WrapMode mode) const {
    const float d = duration();
    if (d <= 0) return 0;
    switch (mode) {
        case WrapMode::Loop: {
            float w = std::fmod(t, d);
            // fmod keeps the sign of t, so backward play needs the shift: with d = 2, t = -0.5
            // becomes 1.5.
            return w < 0 ? w + d : w;
        }
        case WrapMode::PingPong: {
            float w = std::fmod(std::fabs(t), 2 * d);
            // A full cycle is there and back, 2 * d. With d = 1, a time of 1.25 is on the way back
            // and maps to 0.75.
            return w > d ? 2 * d - w : w;
        }
        case WrapMode::Once:
        case WrapMode::ClampForever: return std::clamp(t, 0.0f, d);
    }
    return t;
}

// The sorts are stable, so keys sharing a time keep their listed order. Two such keys make a jump:
// the curve blends towards the first and continues from the second.
void AnimationClip::Finish() {
    for (auto& c : curves)
        std::stable_sort(c.keys.begin(), c.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
    std::stable_sort(events.begin(), events.end(),
                     [](const AnimationEventKey& a, const AnimationEventKey& b) { return a.time < b.time; });
}

namespace {

template <class T>
void ReadOptional(const nlohmann::json& j, const char* field, T& out, const std::string& where) {
    // An absent field leaves `out` untouched, so the member's default stands.
    if (!j.contains(field)) return;
    FieldContext ctx;
    try {
        FieldCodec<T>::Read(j[field], out, ctx);
    } catch (const FieldError& e) {
        throw FieldError(where + "\"" + field + "\": " + e.what());
    }
}

}  // namespace

void ReadAnimationClip(const nlohmann::json& j, AnimationClip& clip) {
    if (!j.is_object()) detail::Expected("a clip object", j);
    // Clears what the clip held, so fields absent from the JSON get defaults and not leftovers. If
    // a later part throws, the clip stays partly filled.
    clip = {};
    ReadOptional(j, "name", clip.name, "clip: ");
    const std::string where = "clip \"" + clip.name + "\": ";
    ReadOptional(j, "length", clip.length, where);
    ReadOptional(j, "wrap", clip.wrap, where);
    if (j.contains("curves")) {
        if (!j["curves"].is_array()) throw FieldError(where + "\"curves\": expected a list");
        for (const auto& cj : j["curves"]) {
            if (!cj.is_object()) throw FieldError(where + "\"curves\": expected curve objects");
            AnimationCurve c;
            ReadOptional(cj, "path", c.path, where);
            ReadOptional(cj, "property", c.property, where);
            ReadOptional(cj, "step", c.step, where);
            if (c.property.empty()) throw FieldError(where + "a curve has no \"property\"");
            const std::string cw = where + "curve \"" + c.path + ":" + c.property + "\": ";
            if (!cj.contains("keys") || !cj["keys"].is_array()) throw FieldError(cw + "expected \"keys\": [[time, value], ...]");
            for (const auto& kj : cj["keys"]) {
                if (!kj.is_array() || kj.size() != 2 || !kj[0].is_number() || !kj[1].is_number())
                    throw FieldError(cw + "a key must be [time, value], got " + JsonExcerpt(kj));
                try {
                    c.keys.push_back({ReadNumber<float>(kj[0]), ReadNumber<float>(kj[1])});
                } catch (const FieldError& e) {
                    throw FieldError(cw + "key " + JsonExcerpt(kj) + ": " + e.what());
                }
            }
            clip.curves.push_back(std::move(c));
        }
    }
    if (j.contains("events")) {
        if (!j["events"].is_array()) throw FieldError(where + "\"events\": expected a list");
        for (const auto& ej : j["events"]) {
            if (!ej.is_object()) throw FieldError(where + "\"events\": expected event objects");
            AnimationEventKey e;
            ReadOptional(ej, "time", e.time, where);
            ReadOptional(ej, "function", e.function, where);
            ReadOptional(ej, "string", e.stringParameter, where);
            ReadOptional(ej, "float", e.floatParameter, where);
            ReadOptional(ej, "int", e.intParameter, where);
            if (e.function.empty()) throw FieldError(where + "an event has no \"function\"");
            clip.events.push_back(std::move(e));
        }
    }
    clip.Finish();
}

}  // namespace engine
