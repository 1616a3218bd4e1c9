/*
 * Expands a 64-bit seed into four 32-bit state words and draws numbers from them. The same seed
 * followed by the same calls repeats the same values.
 */
#include "engine/core/random.h"

namespace engine {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint32_t Rotl(uint32_t x, int k) { return (x << k) | (x >> (32 - k)); }
}  // namespace

void Random::Seed(uint64_t seed) {
    seed_ = seed;
    uint64_t x = seed;
    for (int i = 0; i < 4; i += 2) {
        uint64_t v = SplitMix(x);
        s_[i] = static_cast<uint32_t>(v);
        s_[i + 1] = static_cast<uint32_t>(v >> 32);
    }
}

uint32_t Random::NextU32() {
    uint32_t result = Rotl(s_[1] * 5, 7) * 9;
    // Saved before s_[1] is overwritten; the order of the XOR steps below matters as well.
    uint32_t t = s_[1] << 9;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 11);
    return result;
}

int Random::Range(int a, int b) {
    // Returns without drawing, so the sequence does not advance.
    if (a >= b) return a;
    // Widened first because b - a can overflow an int: from -2000000000 to 2000000000 the span is
    // 4000000000.
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(a + static_cast<int64_t>(NextU32() % span));
}

float Random::Range(float a, float b) {
    // 24 random bits over [0, 2^24] inclusive give both ends.
    float t = static_cast<float>(NextU32() % 16777217u) / 16777216.0f;
    return a + (b - a) * t;
}

}  // namespace engine
