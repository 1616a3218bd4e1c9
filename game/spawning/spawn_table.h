#pragma once
// What a tap on a field half spawns for each selection flag (data/spawning/spawn_table.json):
// the ItemTemplates template field of each side, whether the new object counts as a fighter of its
// side, which item search of the side it starts, and the rule the tap follows. Rows name their
// group; the groups carry the registration, the search and the rule.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "game/core/item_flags.h"

namespace engine {
class Template;
}

namespace game {

class GameManager;
struct ItemTemplates;

enum class SpawnRule { Plain, BasicFighter };
// The three items of the first-run tutorial, each gated once.
enum class TutorialRole { None, Ragdoll, Sword, Pistol };
enum class ItemSearch { None, Stab, Gun, Pet, Armor, Shield, HeadItem, Bomb };

struct SpawnRow {
    Item flag{};
    std::string left, right;  // ItemTemplates fields, "_L" and "_R"
    std::string group;
    bool fighter = false;  // registered as a fighter (the side's count goes up) or as an object
    ItemSearch search = ItemSearch::None;
    SpawnRule rule = SpawnRule::Plain;
    TutorialRole tutorial = TutorialRole::None;

    const std::string& field(bool isLeft) const { return isLeft ? left : right; }
};

class SpawnTable {
public:
    // Reads and checks the table: one row per selection flag, every ItemTemplates field used once on
    // its own side, groups known. Throws DataError naming the file and the row's field.
    static SpawnTable Load(const std::string& path);

    const std::vector<SpawnRow>& rows() const { return rows_; }
    const SpawnRow& ForFlag(Item flag) const { return rows_[byFlag_[Index(flag)]]; }

    // One line per side whose template is still a stand-in (an item whose own content has not
    // been made yet), for the start-up report.
    std::vector<std::string> StandIns(const ItemTemplates& item_templates) const;

    // The table the running game loaded; null before.
    static const SpawnTable* Current();
    static void SetCurrent(const SpawnTable* table);

private:
    std::vector<SpawnRow> rows_;
    std::vector<size_t> byFlag_;
};

// Templates defined in a placeholders*.json file stand in for content still to come.
bool IsStandIn(const engine::Template& t);

// The item-search event of a kind and side on the game manager; null for ItemSearch::None.
engine::Event* SearchEvent(GameManager& gm, ItemSearch search, bool left);

}  // namespace game
