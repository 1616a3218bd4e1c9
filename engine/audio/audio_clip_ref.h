#pragma once
// A designer field naming a clip of the sound library ("keyButton"). The name is resolved when
// used, so templates may load before the sounds; a name the library lacks plays nothing.
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/field_codec.h"

namespace engine {

struct AudioClipRef {
    std::string name;
    AudioClipPtr clip;  // set directly, or found by name on first use

    AudioClipRef() = default;
    AudioClipRef(AudioClipPtr c) : name(c ? c->name : std::string()), clip(std::move(c)) {}
    explicit AudioClipRef(std::string n) : name(std::move(n)) {}

    // The clip, looked up in the current sound library when only a name is known.
    AudioClipPtr get() const;
    explicit operator bool() const { return get() != nullptr; }
};

template <>
struct FieldCodec<AudioClipRef> {
    static void Read(const nlohmann::json& j, AudioClipRef& v, FieldContext&) {
        if (j.is_null()) {
            v = {};
            return;
        }
        if (!j.is_string()) detail::Expected("a sound name", j);
        v = AudioClipRef(j.get<std::string>());
    }
};

}  // namespace engine
