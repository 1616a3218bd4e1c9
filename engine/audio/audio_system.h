#pragma once
// Mixes what every enabled AudioSource plays into a backend once per frame (the Render step),
// and keeps a record of every sound heard: which clip, on which source, when and for how long.
// Plug it into a world with world.AddSystem(&audio).
#include <deque>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/world_system.h"

namespace engine {

class World;

class AudioSystem : public WorldSystem {
public:
    // With no backend given the system is silent.
    explicit AudioSystem(World& world, std::unique_ptr<AudioBackend> backend = nullptr);
    ~AudioSystem() override;

    void Render() override;

    struct Heard {
        std::string clip;
        std::string source;  // object name of the source
        double startTime;    // unscaled time of the frame it was first mixed
        double seconds = 0;  // mixed so far
        bool looping = false;
        bool oneShot = false;
        uint64_t voice = 0;
    };
    // The most recent sounds (the oldest are forgotten past a few thousand).
    const std::deque<Heard>& heard() const { return heard_; }
    void ClearHeard() {
        heard_.clear();
        byVoice_.clear();
    }
    // Seconds of the named clip heard in total.
    double SecondsHeard(const std::string& clip) const;
    size_t TimesHeard(const std::string& clip) const;

    AudioBackend& backend() { return *backend_; }
    float masterVolume = 1;

    // A system is mixing: finished voices are kept until their last samples are taken.
    static bool AnyActive();

private:
    World& world_;
    std::unique_ptr<AudioBackend> backend_;
    std::vector<float> mix_;
    std::deque<Heard> heard_;
    std::unordered_map<uint64_t, Heard*> byVoice_;
    double fractionalSamples_ = 0;
};

}  // namespace engine
