#include "engine/audio/audio_system.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace engine {

namespace {
int g_activeSystems = 0;
constexpr size_t kKeepHeard = 4096;

// Adds clip samples from `start` on, wrapping at the clip's end, `gain` times, to `count` output
// samples; output sample i takes clip sample (start + i * step) mod the clip's length.
void MixSpread(float* out, size_t count, const std::vector<float>& clip, uint64_t start, double step, float gain) {
    const uint64_t length = clip.size();
    // Through signed integers: the same values (far below 2^53), each a single instruction
    // where an unsigned conversion takes a branch.
    for (size_t i = 0; i < count; ++i) {
        const double at = static_cast<double>(static_cast<int64_t>(i)) * step;
        uint64_t s = start + static_cast<uint64_t>(static_cast<int64_t>(at));
        if (s >= length) s %= length;  // only a looping voice runs past its clip's end
        out[i] += clip[s] * gain;
    }
}

// MixSpread at a step of one clip sample per output sample (a clip at the output's rate, as every
// synthesised sound is): the same sums, run by run between the clip's ends, a loop the compiler
// widens.
void MixInRow(float* out, size_t count, const std::vector<float>& clip, uint64_t start, float gain) {
    const float* in = clip.data();
    for (size_t done = 0; done < count; start = 0) {
        const size_t run = static_cast<size_t>(std::min<uint64_t>(count - done, clip.size() - start));
        for (size_t k = 0; k < run; ++k) out[done + k] += in[start + k] * gain;
        done += run;
    }
}

}  // namespace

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
            float* out = mix_.data() + (frameSamples - outCount);
            if (step == 1.0) MixInRow(out, outCount, c.samples, v.mixed % count, g);
            else MixSpread(out, outCount, c.samples, v.mixed % count, step, g);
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
