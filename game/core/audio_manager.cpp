/*
 * Plays effects, walk loops and drop sounds, and triggers vibration. Effects go to a shared pool,
 * while walk and drop sounds run on a source the caller passes in. Silencing such a source leaves
 * it muted, so the playing paths lift the mute again before they start.
 */
#include "game/core/audio_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/platform.h"
#include "game/core/player_data.h"

namespace engine {
// The effect pool as a designer field: a list of paths to source objects.
template <>
struct FieldCodec<AudioSourcePool> {
    static void Read(const nlohmann::json& j, AudioSourcePool& v, FieldContext& ctx) {
        FieldCodec<std::vector<Ref<AudioSource>>>::Read(j, v.sources, ctx);
    }
};
}  // namespace engine

namespace game {

RB_COMPONENT(AudioManager) {
    f.Field("audioRagdoll", &AudioManager::audioRagdoll);
    f.Field("audioAndroid", &AudioManager::audioAndroid);
    f.Field("audioBamboo", &AudioManager::audioBamboo);
    f.Field("wRagdoll", &AudioManager::wRagdoll);
    f.Field("wAndroid", &AudioManager::wAndroid);
    f.Field("wBamboo", &AudioManager::wBamboo);
    f.Field("hRagdoll", &AudioManager::hRagdoll);
    f.Field("hAndroid", &AudioManager::hAndroid);
    f.Field("hBamboo", &AudioManager::hBamboo);
    f.Field("listFxSound", &AudioManager::listFxSound);
    f.Field("pressBattle", &AudioManager::pressBattle);
    f.Field("dropCharacterItem", &AudioManager::dropCharacterItem);
    f.Field("itemUser", &AudioManager::itemUser);
    f.Field("keyButton", &AudioManager::keyButton);
    f.Field("dropPeople", &AudioManager::dropPeople);
    f.Field("dropAndroid", &AudioManager::dropAndroid);
    f.Field("dropBamboo", &AudioManager::dropBamboo);
    f.Field("walkRagdoll", &AudioManager::walkRagdoll);
    f.Field("walkBamboo", &AudioManager::walkBamboo);
    f.Field("walkAndroid", &AudioManager::walkAndroid);
    f.Field("hitRagdoll", &AudioManager::hitRagdoll);
    f.Field("hitBamboo", &AudioManager::hitBamboo);
    f.Field("hitAndroid", &AudioManager::hitAndroid);
}

RB_COMPONENT(CheckSound) { f.Field("audio", &CheckSound::audio); }

namespace {
// The mute outlasts the stop and holds until something clears it, as PlayWalk and PlaySound_Drop
// do when they play.
void StopAndMute(engine::AudioSource* source) {
    if (!source) return;
    source->Stop();
    source->SetMute(true);
}
}  // namespace

void AudioManager::PlaySoundFX(const engine::AudioClipRef& clip) {
    // Checked before the pool is touched, so with sound off no source is taken.
    if (!PlayerData::SoundOn()) return;
    listFxSound.PlayOneShot(clip, kEffectVolume);
}

void AudioManager::PlayWalk(engine::AudioSource* source, const engine::AudioClipRef& clip, bool play) {
    if (!source) return;
    // With sound off even a request to play ends here, so a loop started before the setting
    // changed stops at the next call.
    if (!play || !PlayerData::SoundOn()) {
        StopAndMute(source);
        return;
    }
    // Each playing call starts the loop over, so calling this every frame would keep cutting the
    // walk sound short.
    source->Stop();
    source->SetClip(clip);
    source->SetLoop(true);
    source->SetMute(false);
    source->SetVolume(kWalkVolume);
    source->Play();
}

void AudioManager::PlaySound_Drop(engine::AudioSource* source, const engine::AudioClipRef& clip) {
    if (!source) return;
    // Comes before the setting is read, so a sound still running on this source ends in both
    // cases.
    source->Stop();
    if (!PlayerData::SoundOn()) {
        source->SetMute(true);
        return;
    }
    source->SetClip(clip);
    source->SetMute(false);
    source->SetVolume(kDropVolume);
    source->PlayOneShot(clip);
}

void AudioManager::Vibrate() {
    // Vibration follows the sound setting; there is no separate switch here.
    if (PlayerData::SoundOn()) VibrationHelper::Vibrate(kVibrationMs);
}

void CheckSound::Start() {
    // Also clears the mute when sound is on, whatever the source had before.
    if (audio) audio->SetMute(!PlayerData::SoundOn());
}

void VibrationHelper::Vibrate(long long milliseconds) {
    engine::LogDebug("vibrate ", milliseconds, " ms");
    engine::Platform::Current().Vibrate();
}

}  // namespace game
