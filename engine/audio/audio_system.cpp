#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
int g_activeSystems = 0;
constexpr size_t kKeepHeard = 4096;
}

bool AudioSystem::AnyActive() { return g_activeSystems > 0; }

AudioSystem::AudioSystem(World& world, std::unique_ptr<AudioBackend> backend)
    : world_(world), backend_(backend ? std::move(backend) : std::make_unique<SilentAudioBackend>()) {
    ++g_activeSystems;
}

AudioSystem::~AudioSystem() { --g_activeSystems; }

void AudioSystem::Render() {
    const int outRate = backend_->sampleRate();
    fractionalSamples_ += static_cast<double>(world_.clock().unscaledDeltaTime) * outRate;
    const size_t frameSamples = static_cast<size_t>(fractionalSamples_);
    fractionalSamples_ -= static_cast<double>(frameSamples);
    mix_.assign(frameSamples, 0.0f);

    for (AudioSource* source : AudioSource::Enabled()) {
        if (&source->gameObject().world() != &world_) continue;
        const float gain = source->mute ? 0.0f : source->volume * masterVolume;
        for (AudioSource::Voice& v : source->voices()) {
            if (!v.clip || v.clip->samples.empty()) continue;
            const AudioClip& c = *v.clip;
            const uint64_t count = c.sampleCount();
            uint64_t target = static_cast<uint64_t>(v.position * c.sampleRate);
            if (!v.looping) target = std::min(target, count);
            if (target <= v.mixed) continue;

            Heard*& record = byVoice_[v.id];
            if (!record) {
                if (heard_.size() >= kKeepHeard) {
                    byVoice_.erase(heard_.front().voice);
                    heard_.pop_front();
                }
                heard_.push_back({c.name, source->gameObject().name(), world_.clock().unscaledTime, 0, v.looping,
                                  v.oneShot, v.id});
                record = &heard_.back();
            }
            record->seconds += static_cast<double>(target - v.mixed) / c.sampleRate;

            // The frame's clip samples spread over the frame's output samples (nearest sample).
            const float g = gain * v.volumeScale;
            const double step = static_cast<double>(c.sampleRate) / outRate;
            const uint64_t span = target - v.mixed;
            const size_t outCount = std::min(frameSamples, static_cast<size_t>(span / step));
            // Only a looping voice runs past its clip's end: the division is left for that.
            const uint64_t start = v.mixed % count;
            // Through signed integers: the same values (far below 2^53), each a single instruction
            // where an unsigned conversion takes a branch, once a sample for every voice heard.
            for (size_t i = 0; i < outCount; ++i) {
                const double at = static_cast<double>(static_cast<int64_t>(i)) * step;
                uint64_t s = start + static_cast<uint64_t>(static_cast<int64_t>(at));
                if (s >= count) s %= count;
                mix_[frameSamples - outCount + i] += c.samples[s] * g;
            }
            v.mixed = target;
        }
    }
    for (float& s : mix_) s = std::clamp(s, -1.0f, 1.0f);
    if (frameSamples) backend_->Submit(mix_.data(), mix_.size());
}

double AudioSystem::SecondsHeard(const std::string& clip) const {
    double total = 0;
    for (const Heard& h : heard_)
        if (h.clip == clip) total += h.seconds;
    return total;
}

size_t AudioSystem::TimesHeard(const std::string& clip) const {
    return static_cast<size_t>(std::count_if(heard_.begin(), heard_.end(), [&](const Heard& h) { return h.clip == clip; }));
}

}  // namespace engine
