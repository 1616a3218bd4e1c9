/*
 * Plays clips on numbered tracks, each with one current entry in tracks_ and possibly a queue of
 * followers in queued_. LateUpdate runs Advance, which for each track moves the time, raises event
 * and completion callbacks, swaps in a queued entry when due, and writes the pose. Callbacks may
 * replace or clear tracks, so every entry carries a serial number by which Advance recognises it
 * afterwards. Awake records the setup pose that Initialize later restores.
 */
#include "engine/anim/skeleton_animation.h"

#include <cmath>

#include "engine/anim/clip_playback.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RB_COMPONENT(SkeletonAnimation) {
    f.Field("animations", &SkeletonAnimation::animations);
    f.Field("startingAnimation", &SkeletonAnimation::startingAnimation);
    f.Field("startingLoop", &SkeletonAnimation::startingLoop);
    f.Field("timeScale", &SkeletonAnimation::timeScale);
}

const AnimationClip* SkeletonAnimation::Find(const std::string& name) const {
    for (const auto& a : animations)
        if (a.name == name) return &a;
    return nullptr;
}

// Walks all descendants with an explicit stack. The skeleton's own object is not recorded, so
// restoring the setup pose never moves the character itself.
void SkeletonAnimation::Capture() {
    setupPose_.clear();
    std::vector<Transform*> open(transform().children().begin(), transform().children().end());
    while (!open.empty()) {
        Transform* t = open.back();
        open.pop_back();
        setupPose_.push_back({Ref<GameObject>(&t->gameObject()), t->localPosition(), t->localEulerAngles(), t->localScale()});
        open.insert(open.end(), t->children().begin(), t->children().end());
    }
}

void SkeletonAnimation::Awake() {
    // Sorting has to come before SetAnimation, which stores a duration worked out from the last
    // keys.
    for (auto& a : animations) a.Finish();
    // Must run before any Advance has posed the bones, or an animated pose would be recorded as
    // the setup pose.
    Capture();
    if (!startingAnimation.empty()) SetAnimation(0, startingAnimation, startingLoop);
}

// Restores position, rotation and scale only; other animated properties, such as "active", keep
// their last value. Bones destroyed since Capture are skipped, and those added later are left
// alone.
void SkeletonAnimation::SetToSetupPose() {
    for (const Bone& b : setupPose_) {
        GameObject* o = b.object.get();
        if (!o) continue;
        o->transform().SetLocalPosition(b.position);
        o->transform().SetLocalEulerAngles(b.euler);
        o->transform().SetLocalScale(b.scale);
    }
}

void SkeletonAnimation::Initialize() {
    ClearTracks();
    SetToSetupPose();
}

// The name must exist, since the result of Find is dereferenced; both callers check it first. The
// duration is a copy, so later edits to the clip don't change an entry already made.
TrackEntry SkeletonAnimation::MakeEntry(int track, const std::string& name, bool loop) {
    TrackEntry e;
    e.trackIndex = track;
    e.animation = name;
    e.loop = loop;
    e.duration = Find(name)->duration();
    // A fresh number for each entry distinguishes a restart of the same animation from the entry
    // it replaced.
    e.serial = nextSerial_++;
    return e;
}

TrackEntry* SkeletonAnimation::SetAnimation(int track, const std::string& name, bool loop) {
    if (!Find(name)) return nullptr;
    // Starting an animation directly also discards whatever was waiting on that track.
    queued_.erase(track);
    TrackEntry& e = tracks_[track] = MakeEntry(track, name, loop);
    return &e;
}

TrackEntry* SkeletonAnimation::AddAnimation(int track, const std::string& name, bool loop, float delay) {
    if (!Find(name)) return nullptr;
    // With nothing on the track there is no predecessor to wait for, so the animation starts at
    // once and `delay` is ignored.
    if (!tracks_.count(track)) return SetAnimation(track, name, loop);
    TrackEntry e = MakeEntry(track, name, loop);
    e.delay = delay;
    queued_[track].push_back(e);
    // Points into the queue, so it is good only while the entry waits: on takeover Advance copies
    // the entry to tracks_ and removes this one.
    return &queued_[track].back();
}

TrackEntry* SkeletonAnimation::GetCurrent(int track) {
    auto it = tracks_.find(track);
    return it == tracks_.end() ? nullptr : &it->second;
}

void SkeletonAnimation::ClearTrack(int track) {
    tracks_.erase(track);
    queued_.erase(track);
}

void SkeletonAnimation::ClearTracks() {
    tracks_.clear();
    queued_.clear();
}

void SkeletonAnimation::OnEvent(const Component* owner, EventCallback callback) {
    // Without an owner the callback never expires. With one, it is skipped once the owner is dead,
    // though it stays in the list until ClearCallbacks.
    eventCallbacks_.push_back({owner ? owner->lifeToken() : nullptr, std::move(callback)});
}

void SkeletonAnimation::OnComplete(const Component* owner, EntryCallback callback) {
    completeCallbacks_.push_back({owner ? owner->lifeToken() : nullptr, std::move(callback)});
}

void SkeletonAnimation::ClearCallbacks() {
    eventCallbacks_.clear();
    completeCallbacks_.clear();
}

void SkeletonAnimation::RaiseEvent(TrackEntry& entry, const AnimationEvent& e) {
    // Iterating over a copy lets a callback register or clear callbacks. One added now is first
    // called for the next event.
    const auto snapshot = eventCallbacks_;
    for (const auto& c : snapshot)
        if (!c.life || c.life->alive) c.fn(entry, e);
}

void SkeletonAnimation::RaiseComplete(TrackEntry& entry) {
    const auto snapshot = completeCallbacks_;
    for (const auto& c : snapshot)
        if (!c.life || c.life->alive) c.fn(entry);
}

void SkeletonAnimation::Advance(float dt) {
    Ref<GameObject> self(&gameObject());
    // The indices are copied because callbacks may add or clear tracks during the loop. A track
    // added meanwhile waits for the next Advance.
    std::vector<int> order;
    for (const auto& [index, entry] : tracks_) order.push_back(index);
    for (int index : order) {
        auto it = tracks_.find(index);
        if (it == tracks_.end()) continue;
        const AnimationClip* clip = Find(it->second.animation);
        if (!clip) continue;
        const uint64_t serial = it->second.serial;
        auto same = [&]() -> TrackEntry* {  // the entry, unless a callback replaced or cleared it
            if (!self) return nullptr;
            auto now = tracks_.find(index);
            return now != tracks_.end() && now->second.serial == serial ? &now->second : nullptr;
        };
        TrackEntry& e = it->second;
        const float step = dt * timeScale * e.timeScale;
        const float from = e.trackTime;
        // Track time is never wrapped here; it keeps growing over the loops, which lets the
        // completion test below count them.
        e.trackTime += step;
        const float to = e.trackTime;
        const float d = e.duration;
        // The entry's loop flag decides, not the clip's wrap mode.
        const WrapMode wrap = e.loop ? WrapMode::Loop : WrapMode::ClampForever;
        if (step > 0)
            for (const auto& ev : EventsBetween(*clip, from, to, wrap)) {
                TrackEntry* cur = same();
                if (!cur) break;
                RaiseEvent(*cur, ev);
            }
        if (TrackEntry* cur = same()) {
            if (d > 0 && step > 0) {
                // With d = 1, a looping step from 0.75 to 1.25 raises the floor from 0 to 1 and
                // completes a pass. A step over several loops still reports one completion. An
                // entry that doesn't loop reports only on the step that reaches d.
                const bool passedEnd = e.loop ? std::floor(to / d) > std::floor(from / d) : (from < d && to >= d);
                if (passedEnd) RaiseComplete(*cur);
            }
        }
        // Looked up again because the completion callback may itself have replaced or cleared the
        // entry.
        TrackEntry* cur = same();
        if (!cur) continue;
        // Set after the callbacks, so a completion callback still sees the earlier value. It stays
        // false for looping entries.
        cur->completed = !cur->loop && cur->trackTime >= d;
        // A queued entry takes over once its predecessor has played long enough.
        auto q = queued_.find(index);
        if (q != queued_.end() && !q->second.empty()) {
            const TrackEntry& next = q->second.front();
            // A positive delay counts from the predecessor's start, not its end. Otherwise the
            // switch comes after one duration, even if the predecessor loops.
            const float startAt = next.delay > 0 ? next.delay : d;
            if (cur->trackTime >= startAt) {
                TrackEntry started = next;
                // Carries the overshoot over so that the timing doesn't drift: with startAt = 1
                // and a track time of 1.25, the new entry begins at 0.25.
                started.trackTime = cur->trackTime - startAt;
                q->second.pop_front();
                tracks_[index] = started;
                cur = &tracks_[index];
            }
        }
        // `cur` may be the entry just started, so its pose is written in the same frame. Tracks
        // written later overwrite earlier ones where they drive the same property.
        if (const AnimationClip* c = Find(cur->animation))
            SampleClip(*c, cur->trackTime, gameObject(), cur->loop ? WrapMode::Loop : WrapMode::ClampForever);
    }
}

void SkeletonAnimation::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
