#pragma once
// The steps every player of clips shares (clip player, animator, skeleton): writing a clip's
// pose at a time onto an object and the objects below it, and finding the events that a step of
// play time passed.
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_events.h"

namespace engine {

class GameObject;

// Writes every curve of the clip at clip time `time` (wrapped by the clip's wrap mode).
// Curves whose path or property names nothing are skipped.
void SampleClip(const AnimationClip& clip, float time, GameObject& root);
void SampleClip(const AnimationClip& clip, float time, GameObject& root, WrapMode wrap);

// Events passed by moving play time forward from `from` to `to` (from <= t < to, and at the very
// end of a clip that does not loop), in order, across as many loops as the step covers.
std::vector<AnimationEvent> EventsBetween(const AnimationClip& clip, float from, float to);
std::vector<AnimationEvent> EventsBetween(const AnimationClip& clip, float from, float to, WrapMode wrap);

}  // namespace engine
