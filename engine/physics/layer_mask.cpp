/*
 * Reads a layer mask from JSON, given as an integer, one layer name or a list of names.
 */
#include "engine/physics/layer_mask.h"

#include "engine/core/layers.h"

namespace engine {

void FieldCodec<LayerMask>::Read(const nlohmann::json& j, LayerMask& v, FieldContext& ctx) {
    if (j.is_number_integer()) {
        // One bit a layer: a number outside 32 bits would wrap into another set of layers.
        v.value = ReadNumber<uint32_t>(j, range::Between(0, LayerMask::kAll));
        return;
    }
    std::vector<std::string> names;
    if (j.is_string()) {
        names.push_back(j.get<std::string>());
    } else if (j.is_array()) {
        for (const auto& e : j) {
            if (!e.is_string()) detail::Expected("a list of layer names", j);
            names.push_back(e.get<std::string>());
        }
    } else {
        detail::Expected("a list of layer names or a number", j);
    }
    // Numeric masks have already returned, so only names depend on the layer table.
    if (!ctx.layers) throw FieldError("layer names need the world's layers");
    // A failed lookup is rethrown with its text kept, so it reaches the loader as a FieldError
    // like other bad values.
    try {
        v.value = ctx.layers->Mask(names);
    } catch (const std::runtime_error& e) {
        throw FieldError(e.what());
    }
}

}  // namespace engine
