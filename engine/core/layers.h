#pragma once
// The 32 named layers, the collision matrix between them, and the declared tags.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Layers {
public:
    Layers();
    static constexpr int kCount = 32;

    void SetName(int layer, std::string name);
    const std::string& Name(int layer) const;
    // -1 for an unknown name.
    int NameToLayer(const std::string& name) const;
    // Throws std::runtime_error naming the layer: for load-time checks.
    int Require(const std::string& name) const;
    // Mask of the named layers; throws on an unknown name.
    uint32_t Mask(const std::vector<std::string>& names) const;

    void SetCollides(int a, int b, bool collides);
    bool Collides(int a, int b) const;
    uint32_t CollisionMask(int layer) const { return matrix_[layer & 31]; }

    // Tags: none declared means any tag is accepted.
    void DeclareTag(const std::string& tag);
    bool IsTagKnown(const std::string& tag) const;

private:
    std::array<std::string, kCount> names_;
    std::array<uint32_t, kCount> matrix_;
    std::vector<std::string> tags_;
};

}  // namespace engine
