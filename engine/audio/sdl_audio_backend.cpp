#include "engine/audio/sdl_audio_backend.h"

#include <SDL.h>

#include <vector>

namespace engine {

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error, int rate) {
    if (SDL_WasInit(SDL_INIT_AUDIO) == 0 && SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_AudioSpec want{};
    want.freq = rate;
    want.format = AUDIO_F32SYS;
    want.channels = 1;
    want.samples = 1024;
    SDL_AudioSpec have{};
    // No callback: samples are queued, and SDL converts to whatever the device wants.
    const SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev == 0) {
        error = SDL_GetError();
        return nullptr;
    }
    // A short cushion of silence so the first frames do not run dry.
    std::vector<float> silence(static_cast<size_t>(rate / 20), 0.0f);
    SDL_QueueAudio(dev, silence.data(), static_cast<Uint32>(silence.size() * sizeof(float)));
    SDL_PauseAudioDevice(dev, 0);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(dev, rate));
}

SdlAudioBackend::~SdlAudioBackend() { SDL_CloseAudioDevice(device_); }

void SdlAudioBackend::Submit(const float* samples, size_t count) {
    // Drop a frame's sound rather than let the delay grow when frames come faster than playback.
    const Uint32 queued = SDL_GetQueuedAudioSize(device_);
    if (queued > static_cast<Uint32>(rate_ * sizeof(float) / 4)) return;
    SDL_QueueAudio(device_, samples, static_cast<Uint32>(count * sizeof(float)));
}

}  // namespace engine
