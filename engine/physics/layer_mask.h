#pragma once
// A set of layers for queries and filters. In data a mask is a list of layer names
// (["Ground", "Enemy"]) or a number; an unknown name fails at load time.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/field_codec.h"

namespace engine {

struct LayerMask {
    static constexpr uint32_t kAll = 0xFFFFFFFFu;
    uint32_t value = kAll;

    constexpr LayerMask() = default;
    constexpr LayerMask(uint32_t bits) : value(bits) {}
    constexpr operator uint32_t() const { return value; }
    // A layer outside 0..31 (an unknown name's -1) is in no mask.
    constexpr bool Contains(int layer) const { return layer >= 0 && layer < 32 && ((value >> layer) & 1u); }
    static constexpr LayerMask Of(int layer) { return LayerMask(layer >= 0 && layer < 32 ? 1u << layer : 0u); }
};

template <>
struct FieldCodec<LayerMask> {
    static void Read(const nlohmann::json& j, LayerMask& v, FieldContext& ctx);
};

}  // namespace engine
