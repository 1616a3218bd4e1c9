#pragma once
// A sound as mono float samples in -1..1. Clips are made once (synthesised at start) and shared
// read-only by every source that plays them.
#include <memory>
#include <string>
#include <vector>

namespace engine {

struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<float> samples;

    float length() const { return sampleRate > 0 ? static_cast<float>(samples.size()) / sampleRate : 0.0f; }
    size_t sampleCount() const { return samples.size(); }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace engine
