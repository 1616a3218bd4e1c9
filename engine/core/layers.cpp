/*
 * Keeps 32 layer names, a collision matrix with one 32-bit row per layer, and the declared tags.
 * Lookups by name rest on NameToLayer: Require turns its miss into an exception, and Mask ORs
 * together one bit per name that Require resolves.
 */
#include "engine/core/layers.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

Layers::Layers() {
    names_[0] = "Default";
    matrix_.fill(0xFFFFFFFFu);
}

void Layers::SetName(int layer, std::string name) {
    if (layer < 0 || layer >= kCount) throw std::out_of_range("layer index " + std::to_string(layer));
    names_[layer] = std::move(name);
}

const std::string& Layers::Name(int layer) const { return names_[layer & 31]; }

int Layers::NameToLayer(const std::string& name) const {
    // Unnamed slots hold empty strings, so without this an empty name would match the first of
    // them.
    if (name.empty()) return -1;
    auto it = std::find(names_.begin(), names_.end(), name);
    return it == names_.end() ? -1 : static_cast<int>(it - names_.begin());
}

int Layers::Require(const std::string& name) const {
    int l = NameToLayer(name);
    if (l < 0) throw std::runtime_error("unknown layer \"" + name + "\"");
    return l;
}

uint32_t Layers::Mask(const std::vector<std::string>& names) const {
    uint32_t m = 0;
    for (const auto& n : names) m |= 1u << Require(n);
    return m;
}

void Layers::SetCollides(int a, int b, bool collides) {
    // Indices wrap into 0..31: 33 means layer 1, and the shifts below stay within 32 bits.
    a &= 31;
    b &= 31;
    if (collides) {
        // Both rows change together, so Collides answers alike for either argument order.
        matrix_[a] |= 1u << b;
        matrix_[b] |= 1u << a;
    } else {
        matrix_[a] &= ~(1u << b);
        matrix_[b] &= ~(1u << a);
    }
}

bool Layers::Collides(int a, int b) const { return (matrix_[a & 31] >> (b & 31)) & 1u; }

void Layers::DeclareTag(const std::string& tag) {
    if (std::find(tags_.begin(), tags_.end(), tag) == tags_.end()) tags_.push_back(tag);
}

bool Layers::IsTagKnown(const std::string& tag) const {
    return tags_.empty() || tag == "Untagged" || std::find(tags_.begin(), tags_.end(), tag) != tags_.end();
}

}  // namespace engine
