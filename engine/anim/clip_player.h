#pragma once
// A component that plays named clips on its object and the objects below it. Each clip has a
// state (time, speed, playing). Play(name) stops the other clips and starts the named one from
// where its time stands (it does not rewind: Rewind() first for a fresh start). A disabled player
// holds its clips where they are and writes nothing. Clips advance with game time and are
// written after every Update (in LateUpdate), so game code in Update sees last frame's pose.
#include <string>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/core/component.h"

namespace engine {

class ClipPlayer : public Component {
public:
    // Designer fields.
    std::vector<AnimationClip> clips;
    std::string defaultClip;       // played when the player starts, if playAutomatically
    bool playAutomatically = false;

    struct ClipState {
        float time = 0;
        float speed = 1;
        bool playing = false;
    };

    // Starts the named clip and stops every other; false (and nothing changes) for an unknown name.
    bool Play(const std::string& name);
    bool Play() { return Play(defaultClip); }
    // Sets every clip's time to 0 (the playing ones keep playing, from the start).
    void Rewind();
    void Rewind(const std::string& name);
    void Stop();
    void Stop(const std::string& name);
    bool IsPlaying(const std::string& name) const;
    bool isPlaying() const;
    // Playback speed of one clip (1 normal, 0 holds the current pose, negative runs backwards).
    void SetSpeed(const std::string& name, float speed);
    float Speed(const std::string& name) const;
    float Time(const std::string& name) const;
    void SetTime(const std::string& name, float time);
    bool HasClip(const std::string& name) const { return Find(name) >= 0; }
    void AddClip(AnimationClip clip);

    // Moves the playing clips on by `dt` seconds, raising their events, then writes the pose.
    void Advance(float dt);
    // Writes the pose of the playing clips at their current times.
    void Sample();

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

private:
    int Find(const std::string& name) const;
    void RaiseEvents(const AnimationClip& c, float from, float to);
    std::vector<ClipState> states_;
};

}  // namespace engine
