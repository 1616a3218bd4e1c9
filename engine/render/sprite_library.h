#pragma once
// Sprites by name, painted on first use from named art descriptions (shape_art.h) and palettes.
// "torso" paints the art with its own palette; "torso@red" with the palette "red" laid over it.
// Art files: { "palettes": { "red": { "main": "#d64545" } }, "art": { "torso": {...} } }.
#include <map>
#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/render/shape_art.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteLibrary {
public:
    static SpriteLibrary& Current();
    static void SetCurrent(SpriteLibrary* library);  // null restores the process library

    void AddArt(const std::string& name, ArtDescription art);
    void AddPalette(const std::string& name, Palette palette);
    void AddSprite(const std::string& name, SpritePtr sprite);  // a ready sprite under a name
    bool HasArt(const std::string& name) const { return art_.count(name) != 0; }
    bool HasPalette(const std::string& name) const { return palettes_.count(name) != 0; }

    // The sprite for "art" or "art@palette"; null when the art or palette is unknown. Painted
    // once and shared afterwards.
    SpritePtr Find(const std::string& name);
    // A sprite for an inline description (template data); the same description is painted once.
    SpritePtr FromDescription(const nlohmann::json& description, const std::string& palette = {});
    // The sprite an inline description as a template holds it (with its "skin") was given
    // before, or null: every bullet built from a template reads the same description again.
    SpritePtr FindDescribed(const nlohmann::json& description) const;
    void RememberDescribed(const nlohmann::json& description, const std::string& palette, SpritePtr sprite);

    // Reads an art file; throws std::runtime_error naming the file, the art and the field.
    void LoadArtFile(const std::string& path);
    // The same for art data already read; `where` names it in messages.
    void LoadArt(const nlohmann::json& art, const std::string& where);
    void Clear();

private:
    std::map<std::string, ArtDescription> art_;
    std::map<std::string, Palette> palettes_;
    std::map<std::string, SpritePtr> sprites_;
    struct Described {
        std::shared_ptr<const nlohmann::json> description;
        std::string palette;
        SpritePtr sprite;
    };
    std::multimap<size_t, Described> described_;  // by the description's hash
};

}  // namespace engine
