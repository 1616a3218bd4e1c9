#pragma once
// Where mixed sound goes: the SDL audio device in the window build, or nowhere (silent backend,
// headless and tests). The mixer hands over mono float samples at the backend's rate.
#include <cstddef>
#include <cstdint>

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    virtual int sampleRate() const = 0;
    virtual void Submit(const float* samples, size_t count) = 0;
};

// Drops every sample but counts them, so tests can see that mixing happened.
class SilentAudioBackend : public AudioBackend {
public:
    explicit SilentAudioBackend(int rate = 44100) : rate_(rate) {}
    int sampleRate() const override { return rate_; }
    void Submit(const float* samples, size_t count) override;
    uint64_t samplesSubmitted() const { return submitted_; }
    float peak() const { return peak_; }  // loudest sample seen

private:
    int rate_;
    uint64_t submitted_ = 0;
    float peak_ = 0;
};

}  // namespace engine
