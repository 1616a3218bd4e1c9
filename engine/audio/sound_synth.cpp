/*
 * Turns a JSON sound description into clip samples in two stages. ParseSynthDescription checks the
 * fields and builds a tree of descriptions, and Synthesize renders that tree into one buffer.
 * Render adds each description to what is already there and calls itself for the layers, so
 * clamping waits until the whole sum is done.
 */
#include "engine/audio/sound_synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/number_range.h"

namespace engine {

namespace {

float Oscillator(Wave w, double phase, uint32_t& noise) {
    // Keeps only the fraction of the cycle: phase 2.25 gives 0.25, where the sine is at 1 and the
    // triangle crosses 0 on its way up from -1.
    const double p = phase - std::floor(phase);
    switch (w) {
        case Wave::Sine: return static_cast<float>(std::sin(2 * std::numbers::pi * p));
        case Wave::Square: return p < 0.5 ? 1.0f : -1.0f;
        case Wave::Triangle: return static_cast<float>(p < 0.5 ? 4 * p - 1 : 3 - 4 * p);
        case Wave::Saw: return static_cast<float>(2 * p - 1);
        case Wave::Noise:
            // Xorshift step on the caller's state. A state of zero would stay zero for good, which
            // is why Render replaces a zero seed with 1.
            noise ^= noise << 13;
            noise ^= noise >> 17;
            noise ^= noise << 5;
            return static_cast<float>(noise) / 2147483648.0f - 1.0f;
    }
    return 0;
}

void Render(const SynthDescription& d, int rate, std::vector<float>& out) {
    const size_t n = static_cast<size_t>(std::max(0.0f, d.seconds) * rate);
    // The buffer only grows, so a short layer leaves the tail of a longer sound intact. At 44100
    // samples per second, 0.2 seconds needs 8820 samples.
    if (out.size() < n) out.resize(n, 0.0f);
    const float f1 = d.endFrequency < 0 ? d.frequency : d.endFrequency;
    uint32_t noise = d.seed ? d.seed : 1;
    double phase = 0;
    float held = 0;  // noise is held per cycle of `frequency`, so a low frequency gives a rumble
    double lastCycle = -1;
    for (size_t i = 0; i < n; ++i) {
        const float t = static_cast<float>(i) / rate;
        // Runs from 0 at the first sample to 1 at the last, so a sweep ends on f1. A single sample
        // would divide by zero, hence the test.
        const float u = n > 1 ? static_cast<float>(i) / (n - 1) : 0.0f;
        float f = d.frequency + (f1 - d.frequency) * u;
        if (d.vibrato > 0) f *= 1 + d.vibratoDepth * std::sin(2 * std::numbers::pi_v<float> * d.vibrato * t);
        // Phase is summed step by step rather than computed as f * t, so the wave stays continuous
        // while sweep and vibrato change f.
        phase += static_cast<double>(f) / rate;
        float s;
        if (d.wave == Wave::Noise) {
            // Draws a new value when the phase enters another cycle: a steady 100 Hz at rate 44100
            // holds each for about 441 samples. Starting lastCycle at -1 makes the first sample
            // draw. At zero frequency the phase stands still, so every sample draws.
            if (std::floor(phase) != lastCycle || f <= 0) {
                held = Oscillator(Wave::Noise, 0, noise);
                lastCycle = std::floor(phase);
            }
            s = held;
        } else {
            s = Oscillator(d.wave, phase, noise);
        }
        // The three fades multiply. With attack 0.005, t = 0.001 gives a factor of 0.2; with decay
        // 5, the level after 0.2 seconds is down to about 0.37.
        float env = 1;
        if (d.attack > 0 && t < d.attack) env *= t / d.attack;
        const float left = d.seconds - t;
        if (d.release > 0 && left < d.release) env *= std::max(0.0f, left / d.release);
        if (d.decay > 0) env *= std::exp(-d.decay * t);
        out[i] += s * env * d.volume;
    }
    // Layers start at sample 0 with their own envelope, seed and volume; the parent's volume does
    // not scale them.
    for (const SynthDescription& layer : d.layers) Render(layer, rate, out);
}

// An absent field gives the fallback without a range check; a bad value is rethrown with the
// field's name in front.
float Number(const nlohmann::json& j, const char* field, float fallback, double lo, double hi) {
    if (!j.contains(field)) return fallback;
    try {
        return ReadNumber<float>(j[field], range::Between(lo, hi));
    } catch (const FieldError& e) {
        throw FieldError(std::string("field \"") + field + "\": " + e.what());
    }
}

}  // namespace

AudioClip Synthesize(const std::string& name, const SynthDescription& d, int sampleRate) {
    AudioClip clip;
    clip.name = name;
    clip.sampleRate = sampleRate;
    Render(d, sampleRate, clip.samples);
    // Layers can add up past full scale: two peaks of 0.8 make 1.6, cut to 1 here.
    for (float& s : clip.samples) s = std::clamp(s, -1.0f, 1.0f);
    return clip;
}

SynthDescription ParseSynthDescription(const nlohmann::json& j) {
    if (!j.is_object()) throw std::runtime_error("expected a sound description object, got " + JsonExcerpt(j));
    static const std::pair<const char*, Wave> waves[] = {
        {"sine", Wave::Sine}, {"square", Wave::Square}, {"triangle", Wave::Triangle},
        {"saw", Wave::Saw},   {"noise", Wave::Noise}};
    static const char* known[] = {"wave",   "frequency", "endFrequency", "seconds",      "attack", "release",
                                  "volume", "decay",     "vibrato",      "vibratoDepth", "seed",   "layers"};
    // Unknown keys are refused, so a misspelt field cannot quietly leave its default in place.
    for (const auto& [key, value] : j.items())
        if (std::none_of(std::begin(known), std::end(known), [&](const char* k) { return key == k; }))
            throw std::runtime_error("unknown field \"" + key + "\"");
    SynthDescription d;
    if (j.contains("wave")) {
        const auto& w = j["wave"];
        // The type is tested first because get would throw a JSON type error on a non-string,
        // instead of the message below.
        auto it = std::find_if(std::begin(waves), std::end(waves),
                               [&](const auto& p) { return w.is_string() && w.get<std::string>() == p.first; });
        if (it == std::end(waves))
            throw std::runtime_error("field \"wave\": expected sine, square, triangle, saw or noise, got " + JsonExcerpt(w));
        d.wave = it->second;
    }
    d.frequency = Number(j, "frequency", d.frequency, 0, 20000);
    // Falls back to the frequency just read, so the order of these two lines matters: 200 with no
    // end given stays at 200.
    d.endFrequency = Number(j, "endFrequency", d.frequency, 0, 20000);
    d.seconds = Number(j, "seconds", d.seconds, 0, 30);
    d.attack = Number(j, "attack", d.attack, 0, 30);
    d.release = Number(j, "release", d.release, 0, 30);
    d.volume = Number(j, "volume", d.volume, 0, 1);
    d.decay = Number(j, "decay", d.decay, 0, 1000);
    d.vibrato = Number(j, "vibrato", d.vibrato, 0, 1000);
    d.vibratoDepth = Number(j, "vibratoDepth", d.vibratoDepth, 0, 1);
    d.seed = static_cast<uint32_t>(Number(j, "seed", 1, 0, 1e9));
    if (j.contains("layers")) {
        if (!j["layers"].is_array()) throw std::runtime_error("field \"layers\": expected a list");
        for (const auto& layer : j["layers"]) d.layers.push_back(ParseSynthDescription(layer));
    }
    return d;
}

}  // namespace engine
