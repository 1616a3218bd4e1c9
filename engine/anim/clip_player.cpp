/*
 * Plays named clips, keeping for clips[i] its time, speed and playing flag in states_[i]. `clips`
 * is public and can change size at will, so methods that write by name resize states_ first, and
 * the const getters check the index instead. LateUpdate runs Advance, which moves the times and
 * raises events, has Sample write the pose, and then ends the clips that have played through.
 */
#include "engine/anim/clip_player.h"

#include "engine/anim/clip_playback.h"
#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

RB_COMPONENT(ClipPlayer) {
    f.Field("clips", &ClipPlayer::clips);
    f.Field("defaultClip", &ClipPlayer::defaultClip);
    f.Field("playAutomatically", &ClipPlayer::playAutomatically);
}

// With duplicate names the first clip wins, and the later ones can't be reached by name.
int ClipPlayer::Find(const std::string& name) const {
    for (size_t i = 0; i < clips.size(); ++i)
        if (clips[i].name == name) return static_cast<int>(i);
    return -1;
}

void ClipPlayer::Awake() { states_.resize(clips.size()); }

void ClipPlayer::Start() {
    states_.resize(clips.size());
    if (playAutomatically && !defaultClip.empty()) Play(defaultClip);
}

void ClipPlayer::AddClip(AnimationClip clip) {
    clip.Finish();
    int i = Find(clip.name);
    if (i >= 0) {
        // Replacing in place keeps the index, so the new clip inherits the old one's time, speed
        // and playing flag.
        clips[i] = std::move(clip);
        return;
    }
    clips.push_back(std::move(clip));
    states_.resize(clips.size());
}

// Only sets flags; the pose appears with the next Advance or Sample. At most one clip is left
// playing.
bool ClipPlayer::Play(const std::string& name) {
    states_.resize(clips.size());
    int i = Find(name);
    if (i < 0) return false;
    for (size_t k = 0; k < states_.size(); ++k) states_[k].playing = static_cast<int>(k) == i;
    return true;
}

void ClipPlayer::Rewind() {
    for (auto& s : states_) s.time = 0;
}

void ClipPlayer::Rewind(const std::string& name) { SetTime(name, 0); }

void ClipPlayer::Stop() {
    for (auto& s : states_) {
        s.playing = false;
        s.time = 0;
    }
}

void ClipPlayer::Stop(const std::string& name) {
    states_.resize(clips.size());
    // Resets time and the playing flag but keeps the speed set through SetSpeed.
    if (int i = Find(name); i >= 0) states_[i] = {0, states_[i].speed, false};
}

bool ClipPlayer::IsPlaying(const std::string& name) const {
    int i = Find(name);
    return i >= 0 && i < static_cast<int>(states_.size()) && states_[i].playing;
}

bool ClipPlayer::isPlaying() const {
    for (const auto& s : states_)
        if (s.playing) return true;
    return false;
}

void ClipPlayer::SetSpeed(const std::string& name, float speed) {
    states_.resize(clips.size());
    if (int i = Find(name); i >= 0) states_[i].speed = speed;
}

float ClipPlayer::Speed(const std::string& name) const {
    int i = Find(name);
    // An unknown clip, or one whose state hasn't been created yet, reports the default speed of 1.
    return i >= 0 && i < static_cast<int>(states_.size()) ? states_[i].speed : 1.0f;
}

float ClipPlayer::Time(const std::string& name) const {
    int i = Find(name);
    return i >= 0 && i < static_cast<int>(states_.size()) ? states_[i].time : 0.0f;
}

void ClipPlayer::SetTime(const std::string& name, float time) {
    states_.resize(clips.size());
    if (int i = Find(name); i >= 0) states_[i].time = time;
}

void ClipPlayer::RaiseEvents(const AnimationClip& c, float from, float to) {
    Ref<GameObject> self(&gameObject());
    for (const auto& e : EventsBetween(c, from, to)) {
        if (!self || !enabled()) break;  // a handler may switch the player off or destroy it
        SendAnimationEvent(gameObject(), e);
    }
}

void ClipPlayer::Advance(float dt) {
    states_.resize(clips.size());
    for (size_t i = 0; i < clips.size() && i < states_.size(); ++i) {
        ClipState& s = states_[i];
        if (!s.playing) continue;
        const AnimationClip& c = clips[i];
        const float from = s.time;
        s.time += dt * s.speed;
        // Events are raised only when moving forward; a clip held at speed 0 or running backwards
        // raises none.
        if (dt * s.speed > 0) RaiseEvents(c, from, s.time);
        if (i >= states_.size()) break;  // an event handler cleared the clips
        // This also serves backward play: in a one-second loop, going from 0.25 back by 0.5 gives
        // -0.25, stored as 0.75.
        if (c.wrap == WrapMode::Loop && c.duration() > 0) s.time = c.WrapTime(s.time);
    }
    // Must come before the stopping pass below, because Sample skips clips that aren't playing and
    // the final pose would never be written.
    Sample();
    // A clip that plays once stops at its end, leaving its last pose, with its time reset.
    for (size_t i = 0; i < clips.size() && i < states_.size(); ++i) {
        ClipState& s = states_[i];
        // A negative time ends a clip that ran backwards past its start. PingPong and ClampForever
        // clips are not ended here and play until stopped.
        if (s.playing && clips[i].wrap == WrapMode::Once && (s.time >= clips[i].duration() || s.time < 0)) {
            s.playing = false;
            s.time = 0;
        }
    }
}

void ClipPlayer::Sample() {
    states_.resize(clips.size());
    for (size_t i = 0; i < clips.size(); ++i)
        if (states_[i].playing) SampleClip(clips[i], states_[i].time, gameObject());
}

void ClipPlayer::LateUpdate() { Advance(Time::deltaTime()); }

}  // namespace engine
