#pragma once
// The campaign's level table (data/tables/campaign_levels.json): for each of the levels, in
// order, the template that builds it, its map, how many spawn points its line-up uses and the
// red side's line-up itself (equipment, then units). Loading checks every level against the
// item table and against its own template: the template named in the level list, whose
// campaign component carries this level's index and at least this many spawn points, and which
// is built on this map. Any mismatch stops the start naming the file, the level and the entry.
#include <string>
#include <vector>

#include "game/modes/spawn_entries.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

struct ItemTemplates;
struct DataLevel;

struct CampaignLevel {
    std::string builder;  // the level template's name ("Map1_Level_1")
    std::string map;      // the map template it stands on ("map1")
    int points = 0;       // spawn points the line-up uses
    SpawnList lineUp;
};

struct CampaignLevels {
    std::vector<CampaignLevel> levels;

    // Null for an index outside the table.
    const CampaignLevel* At(int index) const;

    // `levelList` is the loaded level template list, whose entry i must be level i's builder.
    // Stand-in templates among a level's entries are reported in `warnings`.
    static CampaignLevels Load(const std::string& path, const ItemTemplates& item_templates, const DataLevel& levelList,
                               const engine::TemplateLibrary& templates, std::vector<std::string>& warnings);
};

}  // namespace game
