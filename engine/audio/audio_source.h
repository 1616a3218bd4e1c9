#pragma once
// A component that plays clips: its own clip (Play, optionally looping) and any number of
// overlapping one-shot clips (PlayOneShot) that leave the source's clip setting alone.
// Playback advances with unscaled time in the source's Update, so a headless world (or a test
// driving world.Frame) sees sounds start and end exactly by clip length. An AudioSystem, when one
// is plugged into the world, mixes what the sources play into its backend.
#include <vector>

#include "engine/audio/audio_clip_ref.h"
#include "engine/core/component.h"
#include "engine/core/live_list.h"

namespace engine {

class AudioSource : public Component, public LiveList<AudioSource> {
public:
    // Designer fields.
    AudioClipRef clip;
    float volume = 1;  // 0..1
    bool loop = false;
    bool mute = false;  // a muted source still plays (and counts as playing), silently
    bool playOnAwake = false;

    // Restarts the source's clip from its beginning (also when it was already playing).
    void Play();
    // Plays a clip once over whatever plays, at volume × volumeScale. A null clip does nothing.
    void PlayOneShot(const AudioClipRef& oneShot, float volumeScale = 1);
    // Ends the source's clip and every one-shot on it.
    void Stop();
    // The source's clip or a one-shot is still sounding.
    bool isPlaying() const;
    // Seconds into the source's own clip (0 when stopped).
    float time() const;

    void SetClip(const AudioClipRef& c) { clip = c; }
    void SetVolume(float v);
    void SetLoop(bool on) { loop = on; }
    void SetMute(bool on) { mute = on; }

    // One sounding clip. `mixed` counts the samples an audio system has already taken.
    struct Voice {
        AudioClipPtr clip;
        double position = 0;  // seconds since start (keeps growing when looping)
        float volumeScale = 1;
        bool looping = false;
        bool oneShot = false;
        uint64_t mixed = 0;
        uint64_t id = 0;
    };
    const std::vector<Voice>& voices() const { return voices_; }
    std::vector<Voice>& voices() { return voices_; }
    // Moves playback on by `seconds` (Update does this with the frame's unscaled time).
    void Advance(float seconds);

    // Every enabled source of the process, for the mixer.
    static const std::vector<AudioSource*>& Enabled() { return Live(); }

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    static bool Finished(const Voice& v);
    std::vector<Voice> voices_;
};

}  // namespace engine
