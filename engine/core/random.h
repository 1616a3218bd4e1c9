#pragma once
// The game's one seeded random source (xoshiro128**, so runs repeat across standard libraries).
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t seed() const { return seed_; }

    uint32_t NextU32();
    // Integer in [a, b); a when a >= b.
    int Range(int a, int b);
    // Float in [a, b], both ends included; order of a and b does not matter.
    float Range(float a, float b);
    float Value() { return Range(0.0f, 1.0f); }

private:
    uint64_t seed_ = 1;
    uint32_t s_[4]{};
};

// The current world's source.
Random& Rand();

}  // namespace engine
