#pragma once
// The game's own data (layers and tags, templates, tables), read and checked once per test
// program. Each test takes a copy into its own world: the copy shares the loaded templates,
// which nothing changes, so whatever a test adds to its templates or edits in its tables stays
// its own.
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/world.h"
#include "game/game_setup.h"
#include "game/modes/endless/endless_shop.h"

namespace testing_support {

inline std::string DataDir() {
    const char* d = std::getenv("RB_DATA_DIR");
    return d && *d ? d : RB_DATA_DIR;
}

// Read at the first call; a load error fails that test, and the next one tries again. Kept to
// the end of the program and never freed, as freeing it all would only slow the exit.
inline const game::GameData& LoadedGameData() {
    static const game::GameData& data = *new game::GameData(game::GameData::Load(DataDir()));
    return data;
}

// The game's table of old item and shop operation names, read once like the data.
inline const game::ItemAliases& LoadedItemAliases() {
    static const game::ItemAliases& aliases = *new game::ItemAliases(game::LoadItemAliases(
        DataDir(), LoadedGameData().tables.items, game::EndlessShop::Load(DataDir() + "/modes/endless/shop.json", {}, {})));
    return aliases;
}

// The game's layers and templates as `world`'s own.
inline void UseGameData(engine::World& world) {
    world.layers() = LoadedGameData().layers;
    world.templates() = LoadedGameData().templates;
}

// A copy of the game's tables, for a test to make current (and edit, if it likes).
inline std::unique_ptr<game::DataTables> CopyGameTables() {
    return std::make_unique<game::DataTables>(LoadedGameData().tables);
}

}  // namespace testing_support
