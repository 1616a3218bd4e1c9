/*
 * Applies clips to objects without keeping any playback state of its own; the players hold the
 * times. SampleClip wraps a time, evaluates each curve and writes the value to the object its path
 * leads to. EventsBetween takes unwrapped play times and lists the events inside that step.
 */
#include "engine/anim/clip_playback.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animatable.h"
#include "engine/core/game_object.h"

namespace engine {

void SampleClip(const AnimationClip& clip, float time, GameObject& root) { SampleClip(clip, time, root, clip.wrap); }

void SampleClip(const AnimationClip& clip, float time, GameObject& root, WrapMode wrap) {
    const float t = clip.WrapTime(time, wrap);
    for (const AnimationCurve& curve : clip.curves) {
        GameObject* target = &root;
        if (!curve.path.empty() && curve.path != ".") {
            Transform* found = root.transform().Find(curve.path);
            if (!found) continue;
            target = &found->gameObject();
        }
        ApplyAnimatedValue(*target, curve.property, curve.Evaluate(t));
    }
}

std::vector<AnimationEvent> EventsBetween(const AnimationClip& c, float from, float to) {
    return EventsBetween(c, from, to, c.wrap);
}

std::vector<AnimationEvent> EventsBetween(const AnimationClip& c, float from, float to, WrapMode wrap) {
    // Holds copies, so callers can run handlers that alter the clip while they walk the list.
    std::vector<AnimationEvent> due;
    if (c.events.empty() || to <= from) return due;
    const float d = c.duration();
    // The range is half-open: an event exactly at `b` is left to the step that starts there, so it
    // isn't raised twice.
    auto collect = [&](float a, float b, bool includeEnd) {
        for (const auto& k : c.events)
            if ((k.time >= a && k.time < b) || (includeEnd && k.time == b))
                due.push_back({k.function, k.stringParameter, k.floatParameter, k.intParameter, k.time, c.name});
    };
    if (wrap == WrapMode::Loop && d > 0) {
        float a = from;
        // A huge step (a stalled frame) raises each event at most a few dozen times.
        for (int guard = 0; a < to && guard < 64; ++guard) {
            // Splits the step at loop ends. With d = 1, a step from 0.75 to 1.25 collects 0.75 to
            // 1 and then 0 to 0.25.
            const float cycleStart = std::floor(a / d) * d;
            const float end = std::min(to, cycleStart + d);
            collect(a - cycleStart, end - cycleStart, false);
            a = end;
        }
    } else {
        collect(std::min(from, d), std::min(to, d), to >= d);
    }
    return due;
}

}  // namespace engine
