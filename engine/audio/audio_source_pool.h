#pragma once
// A fixed list of sources for short effects: an effect goes to the first idle source in list
// order; when every source is busy the effect is dropped (nothing is interrupted or queued).
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/ref.h"

namespace engine {

struct AudioSourcePool {
    std::vector<Ref<AudioSource>> sources;

    // First source in list order that is not playing (gone sources are skipped), or null.
    AudioSource* FirstIdle() const;
    // Plays the clip once on the first idle source at `volume` (set on the source); returns the
    // source used, or null when the clip is missing or every source is busy.
    AudioSource* PlayOneShot(const AudioClipRef& clip, float volume = 1);
};

}  // namespace engine
