#pragma once
// A designer field holding a sprite: a library name ("torso", "torso@red"), or an inline art
// description ({"size": [..], "shapes": [..], "skin": "red"}) painted once when read.
// Names resolve when used, so templates may load before the art file.
#include <string>

#include "engine/core/field_codec.h"
#include "engine/render/sprite.h"

namespace engine {

struct SpriteRef {
    std::string name;
    SpritePtr sprite;  // set directly, inline, or found by name on first use

    SpriteRef() = default;
    SpriteRef(SpritePtr s) : name(s ? s->name : std::string()), sprite(std::move(s)) {}
    explicit SpriteRef(std::string n) : name(std::move(n)) {}

    SpritePtr get() const;
    explicit operator bool() const { return get() != nullptr; }
};

template <>
struct FieldCodec<SpriteRef> {
    static void Read(const nlohmann::json& j, SpriteRef& v, FieldContext& ctx);
};

}  // namespace engine
