/*
 * Resolves a sprite field and reads one from JSON. A string is kept as a name for later, while an
 * object becomes a sprite at once, through the current library's caches.
 */
#include "engine/render/sprite_ref.h"

#include "engine/render/sprite_library.h"

namespace engine {

SpritePtr SpriteRef::get() const {
    // A sprite held directly wins over the name. A name is looked up at each call and the result
    // not stored, so it follows changes in the library.
    if (sprite) return sprite;
    if (name.empty()) return nullptr;
    return SpriteLibrary::Current().Find(name);
}

void FieldCodec<SpriteRef>::Read(const nlohmann::json& j, SpriteRef& v, FieldContext&) {
    if (j.is_null()) {
        v = {};
        return;
    }
    if (j.is_string()) {
        v = SpriteRef(j.get<std::string>());
        return;
    }
    if (!j.is_object()) detail::Expected("a sprite name or an art description", j);
    SpriteLibrary& library = SpriteLibrary::Current();
    if (SpritePtr known = library.FindDescribed(j)) {
        v = SpriteRef(std::move(known));
        return;
    }
    // Copied because the skin has to come out before parsing, while the untouched j, skin
    // included, is the key that FindDescribed is asked for next time.
    nlohmann::json art = j;
    std::string skin;
    if (art.contains("skin")) {
        if (!art["skin"].is_string()) detail::Expected("a palette name in \"skin\"", art["skin"]);
        skin = art["skin"].get<std::string>();
        art.erase("skin");
    }
    try {
        v = SpriteRef(library.FromDescription(art, skin));
        library.RememberDescribed(j, skin, v.sprite);
    } catch (const std::runtime_error& e) {
        throw FieldError(std::string("bad art description: ") + e.what());
    }
}

}  // namespace engine
