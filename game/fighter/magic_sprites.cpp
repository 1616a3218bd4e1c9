/*
 * Cuts a named piece out of a fighter template's atlas and keeps it in the current sprite library
 * under its full name. The library is asked first, so the template's look is read only on a miss,
 * and a lookup that lacks what it needs ends in null.
 */
#include "game/fighter/magic_sprites.h"

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/render/sprite_library.h"

namespace game {

namespace {
const nlohmann::json* LookOf(const engine::Template& t) {
    for (const auto& c : t.root().components)
        if (c.type && c.type->name == "FighterLook") return &c.fields;
    return nullptr;
}
}  // namespace

engine::SpritePtr MagicSprite(const engine::TemplateLibrary& templates, const std::string& name) {
    engine::SpriteLibrary& library = engine::SpriteLibrary::Current();
    if (engine::SpritePtr known = library.Find(name)) return known;
    // Only the first slash divides: "A/B/C" asks template A for the piece "B/C". A name without a
    // slash can come only from the library.
    const auto slash = name.find('/');
    const engine::Template* t = slash == std::string::npos ? nullptr : templates.Find(name.substr(0, slash));
    const nlohmann::json* look = t ? LookOf(*t) : nullptr;
    if (!look || !look->contains("atlas") || !look->contains("pieces") || !look->contains("rects")) return nullptr;

    const std::string piece = name.substr(slash + 1);
    const nlohmann::json& pieces = (*look)["pieces"];
    const nlohmann::json& rects = (*look)["rects"];
    // The lists run in parallel: piece k has rectangle k, and surplus entries of the longer list
    // are never reached.
    for (size_t k = 0; k < pieces.size() && k < rects.size(); ++k) {
        if (!pieces[k].is_string() || pieces[k].get<std::string>() != piece) continue;
        const nlohmann::json& r = rects[k];
        if (!r.is_array() || r.size() != 4) return nullptr;
        // A copy, because the skin key is taken out below and passed on separately, while the
        // template's own look must keep it.
        nlohmann::json art = (*look)["atlas"];
        std::string skin;
        if (art.is_object() && art.contains("skin")) {
            skin = art["skin"].get<std::string>();
            art.erase("skin");
        }
        engine::SpritePtr whole = art.is_string() ? library.Find(art.get<std::string>()) : library.FromDescription(art, skin);
        if (!whole || !whole->texture) return nullptr;
        engine::SpritePtr sprite = engine::Sprite::Create(
            whole->texture, engine::PixelRect{r[0].get<int>(), r[1].get<int>(), r[2].get<int>(), r[3].get<int>()},
            {0.5f, 0.5f}, whole->pixelsPerUnit);
        library.AddSprite(name, sprite);
        return sprite;
    }
    return nullptr;
}

}  // namespace game
