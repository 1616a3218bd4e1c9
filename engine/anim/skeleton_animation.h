#pragma once
// A skeletal animator for creatures: the bones are the objects below this one (each drawn by
// its own sprite of procedural shapes), their placement when the component wakes is the set-up
// pose, and named animations (clips whose curves address bones by path) play on numbered
// tracks; higher tracks are written over lower ones. Callbacks hear each animation event and
// each completion, with the track entry that raised it.
//   skeleton->SetAnimation(1, "attack", false);
//   skeleton->OnEvent(this, [this](auto& entry, auto& e) { if (e.function == "hit") Hit(); });
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animation_events.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

struct TrackEntry {
    int trackIndex = 0;
    std::string animation;
    bool loop = false;
    float trackTime = 0;  // seconds this entry has played (scaled by its timeScale)
    float timeScale = 1;
    float delay = 0;      // queued entries: seconds of the previous entry before this one starts
    float duration = 0;   // the animation's length
    uint64_t serial = 0;  // tells a replaced entry from its successor
    bool completed = false;
};

class SkeletonAnimation : public Component {
public:
    std::vector<AnimationClip> animations;
    std::string startingAnimation;  // set on track 0 when the component wakes
    bool startingLoop = true;
    float timeScale = 1;

    bool HasAnimation(const std::string& name) const { return Find(name) != nullptr; }
    // Replaces what plays on the track; null (and nothing changes) for an unknown animation.
    // The entry stays valid until its track changes.
    TrackEntry* SetAnimation(int track, const std::string& name, bool loop);
    // Plays after the track's current entry: once it has played `delay` seconds, or when it
    // completes for a delay of 0 or less. With the track empty it starts at once.
    TrackEntry* AddAnimation(int track, const std::string& name, bool loop, float delay = 0);
    TrackEntry* GetCurrent(int track);
    void ClearTrack(int track);
    void ClearTracks();
    // Every bone back to its set-up placement.
    void SetToSetupPose();
    // Starts over from the skeleton's data: tracks cleared, set-up pose.
    void Initialize();

    using EventCallback = std::function<void(TrackEntry&, const AnimationEvent&)>;
    using EntryCallback = std::function<void(TrackEntry&)>;
    // Callbacks live as long as their owner (null: as long as the skeleton).
    void OnEvent(const Component* owner, EventCallback callback);
    void OnComplete(const Component* owner, EntryCallback callback);
    void ClearCallbacks();

    void Advance(float dt);

    void Awake() override;
    void LateUpdate() override;

private:
    struct Bone {
        Ref<GameObject> object;
        Vec3 position, euler, scale;
    };
    template <class Fn>
    struct Callback {
        LifeToken life;
        Fn fn;
    };
    const AnimationClip* Find(const std::string& name) const;
    TrackEntry MakeEntry(int track, const std::string& name, bool loop);
    void Capture();
    void RaiseEvent(TrackEntry& entry, const AnimationEvent& e);
    void RaiseComplete(TrackEntry& entry);

    std::map<int, TrackEntry> tracks_;
    std::map<int, std::deque<TrackEntry>> queued_;
    std::vector<Bone> setupPose_;
    std::vector<Callback<EventCallback>> eventCallbacks_;
    std::vector<Callback<EntryCallback>> completeCallbacks_;
    uint64_t nextSerial_ = 1;
};

}  // namespace engine
