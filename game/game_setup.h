#pragma once
// Start-up of the game on a world: data files, layers and tags, templates, scenes.
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/core/template_library.h"
#include "game/core/data_tables.h"
#include "game/core/item_aliases.h"

namespace engine {
class World;
}

namespace game {

class EndlessShop;

// The data a start checks before it builds anything: layers and tags, templates, content
// tables. A copy is cheap, as it shares the templates.
struct GameData {
    engine::Layers layers;
    engine::TemplateLibrary templates;
    DataTables tables;  // refers to `templates`

    // Throws with the file and field at fault.
    static GameData Load(const std::string& dataDir);
};

// Loads the data folder and opens the start scene. Throws with the file and field at fault.
void SetUpGame(engine::World& world, const std::string& dataDir);
// The same on data already loaded from that folder, which the world takes as its own.
void SetUpGame(engine::World& world, const std::string& dataDir, GameData data);

// <dataDir>/tables/item_aliases.json read against the drawer's items and the endless shop's
// operations. Throws DataError naming the file and the field.
ItemAliases LoadItemAliases(const std::string& dataDir, const ItemTable& items, const EndlessShop& shop);

// What a headless run reports: detail lines, then the text of its result line: the match's
// outcome in the battle's words ("winner=none ... battle=never" when no battle ran), then the
// scene.
struct RunSummary {
    std::vector<std::string> lines;
    std::string match;
    std::string result;
};
RunSummary Summarize(const engine::World& world);

}  // namespace game
