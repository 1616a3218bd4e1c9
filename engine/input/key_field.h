#pragma once
// A key as a designer field, by its name ("u", "space", "left"; key_code.h).
#include <string>

#include "engine/core/field_codec.h"
#include "engine/input/key_code.h"

namespace engine {

template <>
struct FieldCodec<KeyCode> {
    static void Read(const nlohmann::json& j, KeyCode& v, FieldContext&) {
        const auto key = j.is_string() ? KeyFromName(j.get<std::string>()) : std::nullopt;
        if (!key) detail::Expected("a key name such as \"u\", \"space\" or \"left\"", j);
        v = *key;
    }
};

}  // namespace engine
