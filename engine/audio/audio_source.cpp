#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/component_registry.h"
#include "engine/core/world.h"

namespace engine {

RB_COMPONENT(AudioSource) {
    f.Field("clip", &AudioSource::clip);
    f.Field("volume", &AudioSource::volume, range::kProbability);
    f.Field("loop", &AudioSource::loop);
    f.Field("mute", &AudioSource::mute);
    f.Field("playOnAwake", &AudioSource::playOnAwake);
}

namespace {
uint64_t g_nextVoice = 1;
}  // namespace

bool AudioSource::Finished(const Voice& v) {
    return !v.clip || (!v.looping && v.position >= v.clip->length());
}

void AudioSource::Play() {
    std::erase_if(voices_, [](const Voice& v) { return !v.oneShot; });
    AudioClipPtr c = clip.get();
    if (!c) return;
    Voice v;
    v.clip = std::move(c);
    v.looping = loop;
    v.id = g_nextVoice++;
    voices_.push_back(std::move(v));
}

void AudioSource::PlayOneShot(const AudioClipRef& oneShot, float volumeScale) {
    AudioClipPtr c = oneShot.get();
    if (!c) return;
    Voice v;
    v.clip = std::move(c);
    v.volumeScale = volumeScale;
    v.oneShot = true;
    v.id = g_nextVoice++;
    voices_.push_back(std::move(v));
}

void AudioSource::Stop() { voices_.clear(); }

bool AudioSource::isPlaying() const {
    return std::any_of(voices_.begin(), voices_.end(), [](const Voice& v) { return !Finished(v); });
}

float AudioSource::time() const {
    for (const Voice& v : voices_)
        if (!v.oneShot && !Finished(v)) {
            float len = v.clip->length();
            return len > 0 ? static_cast<float>(std::fmod(v.position, static_cast<double>(len))) : 0.0f;
        }
    return 0;
}

void AudioSource::SetVolume(float v) { volume = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::Advance(float seconds) {
    // A looping voice follows the source's loop flag, as switching it off lets the clip run out.
    for (Voice& v : voices_) {
        if (!v.oneShot) v.looping = loop;
        v.position += seconds;
    }
    // A finished voice stays until a mixer has taken its last samples; one that no mixer takes
    // (a source in a world without an audio system) goes a second after its end.
    const bool mixing = AudioSystem::AnyActive();
    std::erase_if(voices_, [mixing](const Voice& v) {
        return Finished(v) && (!mixing || !v.clip || v.mixed >= v.clip->sampleCount() || v.position > v.clip->length() + 1);
    });
}

void AudioSource::OnEnable() {
    Enlist();
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Delist();
}

void AudioSource::Update() { Advance(world().clock().unscaledDeltaTime); }

}  // namespace engine
