#pragma once
// Sounds made from a few numbers instead of recordings: tones, noise bursts and sweeps with an
// attack/decay envelope. Description fields (JSON):
//   "wave": "sine" | "square" | "triangle" | "saw" | "noise"
//   "frequency": start Hz, "endFrequency": end Hz (a sweep when different; default = frequency)
//   "seconds": length, "attack"/"release": fade in/out seconds, "volume": 0..1
//   "decay": exponential fade per second (0 = none), "vibrato": Hz, "vibratoDepth": 0..1
//   "layers": [descriptions] mixed on top (for chords and thumps with a noise edge)
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/audio/audio_clip.h"

namespace engine {

enum class Wave { Sine, Square, Triangle, Saw, Noise };

struct SynthDescription {
    Wave wave = Wave::Sine;
    float frequency = 440;
    float endFrequency = -1;  // < 0: same as frequency
    float seconds = 0.2f;
    float attack = 0.005f;
    float release = 0.05f;
    float volume = 0.8f;
    float decay = 0;
    float vibrato = 0;
    float vibratoDepth = 0;
    uint32_t seed = 1;  // noise is seeded, so the same description gives the same sound
    std::vector<SynthDescription> layers;
};

AudioClip Synthesize(const std::string& name, const SynthDescription& d, int sampleRate = 44100);
// Reads one description; throws std::runtime_error naming the field when a value is bad.
SynthDescription ParseSynthDescription(const nlohmann::json& j);

}  // namespace engine
