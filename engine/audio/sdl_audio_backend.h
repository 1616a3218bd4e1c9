#pragma once
// Mixed sound to the SDL audio device (window build). The mixer hands over each frame's
// samples; the device plays them a short moment later.
#include <memory>
#include <string>

#include "engine/audio/audio_backend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    // Null (with the reason in `error`) when no audio device can be opened.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error, int rate = 44100);
    ~SdlAudioBackend() override;

    int sampleRate() const override { return rate_; }
    void Submit(const float* samples, size_t count) override;

private:
    SdlAudioBackend(unsigned device, int rate) : device_(device), rate_(rate) {}
    unsigned device_;
    int rate_;
};

}  // namespace engine
