/*
 * Turns art descriptions and palettes into sprites and caches the results. Find works from a name
 * and FromDescription from inline data; both look in the same sprite map first and paint on a
 * miss. A second cache, keyed by the description's hash, lets a reader skip even the building of
 * the text key. Replacing an art or a palette drops the cached sprites that depend on it, while
 * sprites already handed out live on unchanged through their shared pointers.
 */
#include "engine/render/sprite_library.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/core/json_file.h"
#include "engine/core/json_text.h"
#include "engine/core/log.h"

namespace engine {

namespace {
// Not owned: a library set here has to outlive its use as the current one.
SpriteLibrary* g_current = nullptr;
}

SpriteLibrary& SpriteLibrary::Current() {
    static SpriteLibrary process;
    return g_current ? *g_current : process;
}

void SpriteLibrary::SetCurrent(SpriteLibrary* library) { g_current = library; }

void SpriteLibrary::AddArt(const std::string& name, ArtDescription art) {
    art_[name] = std::move(art);
    // The cached sprites of this art go, plain and with any palette: "torso" drops "torso" and
    // "torso@red" but keeps "torso2". A sprite put in by AddSprite under such a name goes too.
    std::erase_if(sprites_, [&](const auto& kv) { return kv.first == name || kv.first.rfind(name + "@", 0) == 0; });
}

void SpriteLibrary::AddPalette(const std::string& name, Palette palette) {
    palettes_[name] = std::move(palette);
    std::erase_if(sprites_, [&](const auto& kv) {
        const auto at = kv.first.find('@');
        return at != std::string::npos && kv.first.substr(at + 1) == name;
    });
    // Remembered inline sprites have to go as well, or FindDescribed would keep answering with the
    // old colours before FromDescription is asked.
    std::erase_if(described_, [&](const auto& kv) { return kv.second.palette == name; });
}

void SpriteLibrary::AddSprite(const std::string& name, SpritePtr sprite) { sprites_[name] = std::move(sprite); }

// For "torso@red" the art is "torso" and the palette "red"; without an '@' the whole name is the
// art and the skin stays empty. The cache is asked first, so a sprite from AddSprite is found with
// no art behind it. Misses are not cached: a name unknown now resolves once its art or palette is
// added.
SpritePtr SpriteLibrary::Find(const std::string& name) {
    if (auto it = sprites_.find(name); it != sprites_.end()) return it->second;
    const auto at = name.find('@');
    const std::string artName = name.substr(0, at);
    auto art = art_.find(artName);
    if (art == art_.end()) return nullptr;
    Palette skin;
    if (at != std::string::npos) {
        auto pal = palettes_.find(name.substr(at + 1));
        if (pal == palettes_.end()) return nullptr;
        skin = pal->second;
    }
    SpritePtr sprite;
    try {
        sprite = MakeArtSprite(art->second, skin, name);
    } catch (const std::exception& e) {
        // A failed painting is not cached either, so every later call tries, and warns, again.
        LogWarning("art \"", name, "\": ", e.what());
        return nullptr;
    }
    sprites_[name] = sprite;
    return sprite;
}

// Unlike Find, this throws on an unknown palette and lets errors from parsing and painting through
// to the caller.
SpritePtr SpriteLibrary::FromDescription(const nlohmann::json& description, const std::string& palette) {
    // The prefix keeps inline entries apart from names, and the palette is part of the key because
    // one description gives a different sprite under each palette.
    const std::string key = "#inline:" + description.dump() + "@" + palette;
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    Palette skin;
    if (!palette.empty()) {
        auto pal = palettes_.find(palette);
        if (pal == palettes_.end()) throw std::runtime_error("no palette named \"" + palette + "\"");
        skin = pal->second;
    }
    SpritePtr sprite = MakeArtSprite(ParseArtDescription(description), skin, "inline");
    sprites_[key] = sprite;
    return sprite;
}

SpritePtr SpriteLibrary::FindDescribed(const nlohmann::json& description) const {
    // Different descriptions may share a hash, so each candidate is compared in full before its
    // sprite is returned.
    const auto [from, to] = described_.equal_range(std::hash<nlohmann::json>{}(description));
    for (auto it = from; it != to; ++it)
        if (*it->second.description == description) return it->second.sprite;
    return nullptr;
}

void SpriteLibrary::RememberDescribed(const nlohmann::json& description, const std::string& palette, SpritePtr sprite) {
    // The first sprite remembered for a description stays until its palette is replaced or the
    // library cleared; null is not recorded.
    if (!sprite || FindDescribed(description)) return;
    described_.emplace(std::hash<nlohmann::json>{}(description),
                       Described{std::make_shared<const nlohmann::json>(description), palette, std::move(sprite)});
}

void SpriteLibrary::LoadArtFile(const std::string& path) {
    ReadJsonFile(path, "art file", [&](const nlohmann::json& doc) { LoadArt(doc, path); });
}

// Entries are added as they are read, so a throw leaves those before the bad one in the library.
void SpriteLibrary::LoadArt(const nlohmann::json& doc, const std::string& path) {
    if (!doc.is_object()) throw std::runtime_error(path + ": expected an object with \"art\" and \"palettes\"");
    // The test has to come before the lookup: operator[] on a const json needs the key to exist.
    if (doc.contains("palettes")) {
        if (!doc["palettes"].is_object()) throw std::runtime_error(path + ": \"palettes\": expected an object");
        for (const auto& [name, entries] : doc["palettes"].items()) {
            if (!entries.is_object()) throw std::runtime_error(path + ": palette \"" + name + "\": expected {key: colour}");
            Palette p;
            for (const auto& [key, value] : entries.items()) {
                // A value that is not a string takes the same path as an unreadable colour, so
                // both end in the one message below.
                auto c = value.is_string() ? Color::Parse(value.get<std::string>()) : std::nullopt;
                if (!c) throw std::runtime_error(path + ": palette \"" + name + "\": \"" + key + "\": not a colour: " + JsonExcerpt(value));
                p[key] = *c;
            }
            AddPalette(name, std::move(p));
        }
    }
    if (doc.contains("art")) {
        if (!doc["art"].is_object()) throw std::runtime_error(path + ": \"art\": expected an object");
        for (const auto& [name, description] : doc["art"].items()) {
            try {
                ArtDescription art = ParseArtDescription(description);
                // Colours and palette keys are checked now, not at first draw; the check needs
                // no more than one texture pixel per description pixel.
                ArtDescription check = art;
                check.detail = 1;
                // Painted only for the errors it may throw; the picture is dropped and the art is
                // stored with its own detail.
                PaintArt(check, {}, name);
                AddArt(name, std::move(art));
            } catch (const std::exception& e) {
                throw std::runtime_error(path + ": art \"" + name + "\": " + e.what());
            }
        }
    }
}

void SpriteLibrary::Clear() {
    art_.clear();
    palettes_.clear();
    sprites_.clear();
    described_.clear();
}

}  // namespace engine
