#pragma once
// The scene's sound service: short effects on a pool of sources, the shared walk loops and the
// hit and fall sounds of each fighter skin, and the vibration. Every call reads the stored sound
// setting at the moment it runs; switching the setting never touches a sound already playing.
#include "engine/audio/audio_clip_ref.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_source_pool.h"
#include "engine/core/ref.h"
#include "game/core/singleton.h"

namespace game {

class AudioManager : public SingletonMonoBehavior<AudioManager> {
public:
    // Sources shared by every fighter of a skin set (human and skeleton share the Ragdoll set).
    engine::Ref<engine::AudioSource> audioRagdoll, audioAndroid, audioBamboo;  // falls
    engine::Ref<engine::AudioSource> wRagdoll, wAndroid, wBamboo;              // walk loops
    engine::Ref<engine::AudioSource> hRagdoll, hAndroid, hBamboo;              // hits
    engine::AudioSourcePool listFxSound;  // effects go to the first idle source

    engine::AudioClipRef pressBattle, dropCharacterItem, itemUser, keyButton;
    engine::AudioClipRef dropPeople, dropAndroid, dropBamboo;
    engine::AudioClipRef walkRagdoll, walkBamboo, walkAndroid;
    engine::AudioClipRef hitRagdoll, hitBamboo, hitAndroid;

    static constexpr float kEffectVolume = 1.0f;
    static constexpr float kWalkVolume = 0.4f;
    static constexpr float kDropVolume = 0.6f;
    static constexpr long long kVibrationMs = 6;

    // Once, on the first idle pool source; dropped when every source is busy.
    void PlaySoundFX(const engine::AudioClipRef& clip);
    // play: restart the source as a loop of the clip; otherwise (or with sound off) stop and mute it.
    void PlayWalk(engine::AudioSource* source, const engine::AudioClipRef& clip, bool play);
    // Stops the source, then plays the clip once on it (with sound off: leaves it stopped and muted).
    void PlaySound_Drop(engine::AudioSource* source, const engine::AudioClipRef& clip);
    void Vibrate();
};

// Applies the sound setting once, when it starts, to one source placed in a scene.
class CheckSound : public engine::Component {
public:
    engine::Ref<engine::AudioSource> audio;
    void Start() override;
};

struct VibrationHelper {
    // A timed vibration through the platform.
    static void Vibrate(long long milliseconds);
};

}  // namespace game
