/*
 * Tallies submitted samples and keeps the largest magnitude, so negative swings raise the peak
 * too.
 */
#include "engine/audio/audio_backend.h"

#include <cmath>

namespace engine {

void SilentAudioBackend::Submit(const float* samples, size_t count) {
    submitted_ += count;
    for (size_t i = 0; i < count; ++i) peak_ = std::max(peak_, std::fabs(samples[i]));
}

}  // namespace engine
