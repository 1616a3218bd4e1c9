/*
 * Fills the engine's layer table from a JSON document in three passes: layer names, pairs that
 * must not collide, and tags. The order matters, because the pairs are written as names and
 * resolve only once the names are set. A wrong shape or unknown name ends the load through Fail,
 * which never returns, so the code after each check can rely on it.
 */
#include "game/core/layer_setup.h"

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/layers.h"
#include "game/core/data_file.h"

namespace game {

using nlohmann::json;

namespace {
[[noreturn]] void Fail(const std::string& path, const std::string& what) { FailData(path, "", what); }
}  // namespace

void LoadLayers(engine::Layers& layers, const std::string& path) {
    ReadDataFile(path, [&](const json& doc) {
        if (!doc.is_object()) Fail(path, "expected an object");

        // A missing key reads as an empty list, but a null or any other non-list value fails the
        // check below.
        const json& names = doc.value("layers", json::array());
        if (!names.is_array() || names.size() > engine::Layers::kCount)
            Fail(path, "layers: expected a list of at most 32 names");
        for (size_t i = 0; i < names.size(); ++i) {
            if (!names[i].is_string()) Fail(path, "layers[" + std::to_string(i) + "]: expected a text");
            // The position in the list becomes the layer number: ["Ground", "PlayerL"] makes
            // Ground 0 and PlayerL 1, so reordering the file renumbers layers.
            layers.SetName(static_cast<int>(i), names[i].get<std::string>());
        }
        // The game's code finds these by name: without them it would get no layer at run time.
        for (const char* name : kGameLayers)
            if (layers.NameToLayer(name) < 0)
                Fail(path, std::string("layers: the game needs a layer named \"") + name + "\"");

        // "ignore": pairs of layer names that never touch.
        const json& ignore = doc.value("ignore", json::array());
        if (!ignore.is_array()) Fail(path, "ignore: expected a list of [layer, layer] pairs");
        for (size_t i = 0; i < ignore.size(); ++i) {
            const json& p = ignore[i];
            std::string field = "ignore[" + std::to_string(i) + "]";
            if (!p.is_array() || p.size() != 2 || !p[0].is_string() || !p[1].is_string())
                Fail(path, field + ": expected [layer, layer]");
            int pair[2];
            for (int k = 0; k < 2; ++k) {
                pair[k] = layers.NameToLayer(p[k].get<std::string>());
                if (pair[k] < 0)
                    Fail(path, field + "[" + std::to_string(k) + "]: unknown layer " + engine::JsonExcerpt(p[k]));
            }
            // Pairs are only ever switched off here; an unlisted pair keeps the setting it already
            // had.
            layers.SetCollides(pair[0], pair[1], false);
        }

        const json& tags = doc.value("tags", json::array());
        if (!tags.is_array()) Fail(path, "tags: expected a list of texts");
        for (size_t i = 0; i < tags.size(); ++i) {
            if (!tags[i].is_string()) Fail(path, "tags[" + std::to_string(i) + "]: expected a text");
            layers.DeclareTag(tags[i].get<std::string>());
        }
    });
}

}  // namespace game
