/*
 * Scans the list for an idle source and starts a clip on it, reporting a refusal as null.
 */
#include "engine/audio/audio_source_pool.h"

namespace engine {

AudioSource* AudioSourcePool::FirstIdle() const {
    for (const auto& s : sources)
        if (s && !s->isPlaying()) return s.get();
    return nullptr;
}

AudioSource* AudioSourcePool::PlayOneShot(const AudioClipRef& clip, float volume) {
    // A missing clip is refused before any source is touched.
    if (!clip) return nullptr;
    AudioSource* s = FirstIdle();
    if (!s) return nullptr;
    s->SetVolume(volume);
    s->PlayOneShot(clip);
    return s;
}

}  // namespace engine
