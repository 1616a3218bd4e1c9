#include "game/modes/campaign/campaign_levels.h"

#include <filesystem>
#include <set>

#include "engine/core/json_text.h"
#include "engine/core/template_library.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"

namespace game {

namespace {

using json = nlohmann::json;

// Upper bound of the range check on a level's `points`; the lower bound is 1, so a level without
// spawn points is refused.
constexpr int kMostPoints = 64;

// Gives the first matching entry of `components`, or null. The result points into `node`, so it
// must not be kept longer than the JSON it came from.
const json* CampaignComponent(const json& node) {
    const json& comps = MemberOrNull(node, "components");
    if (!comps.is_array()) return nullptr;
    for (const json& c : comps)
        if (c.is_object() && c.value("type", "") == "CampaignManager") return &c;
    return nullptr;
}

// Looks at direct children only, and accepts a match on either the child's template or its name. A
// map nested deeper does not count.
bool StandsOnMap(const json& node, const std::string& map) {
    const json& children = MemberOrNull(node, "children");
    if (!children.is_array()) return false;
    for (const json& c : children)
        if (c.is_object() && (c.value("template", "") == map || c.value("name", "") == map)) return true;
    return false;
}

// The level's own template must be the one the level list plays for this index, and hold what
// the line-up needs.
void CheckTemplate(const CampaignLevel& level, int index, const DataLevel& levelList,
                   const engine::TemplateLibrary& templates, const std::string& path, const std::string& where) {
    // This has to come first: the next statement indexes the level list without a test of its own.
    // `index` counts from 0 while the message counts from 1, so index 4 is reported as level 5.
    if (index >= static_cast<int>(levelList.entities.size()))
        FailData(path, where, "the level list (levels.json) has no level " + std::to_string(index + 1));
    const std::string& listed = levelList.entities[static_cast<size_t>(index)].name;
    if (listed != level.builder)
        FailData(path, where + ".builder", "\"" + level.builder + "\" but levels.json plays \"" + listed + "\" here");
    if (!templates.Has(level.map)) FailData(path, where + ".map", "no map template named \"" + level.map + "\"");
    const json* node = templates.Expanded(level.builder);
    if (!node) return;  // a stand-in level template: reported with the level list
    if (!StandsOnMap(*node, level.map))
        FailData(path, where + ".map", "the template \"" + level.builder + "\" is not built on \"" + level.map + "\"");
    const json* comp = CampaignComponent(*node);
    if (!comp) FailData(path, where + ".builder", "the template \"" + level.builder + "\" has no CampaignManager");
    const json& lv = MemberOrNull(*comp, "level");
    // The integer test comes before get<int>, so a missing or textual value ends in this message
    // and not in a JSON exception. The fifth entry of the table, index 4, needs a component whose
    // `level` is 4.
    if (!lv.is_number_integer() || lv.get<int>() != index)
        FailData(path, where + ".builder",
                 "the template \"" + level.builder + "\" builds level index " + engine::JsonExcerpt(lv) + ", not " + std::to_string(index));
    const json& pts = MemberOrNull(*comp, "pointSpawn");
    // A missing or malformed point list counts as zero points, which the next test then refuses
    // because `points` is at least 1.
    const int have = pts.is_array() ? static_cast<int>(pts.size()) : 0;
    // Spare points are fine: with `points` at 5, a template holding 6 passes and one holding 4
    // fails.
    if (have < level.points)
        FailData(path, where + ".points",
                 std::to_string(level.points) + " spawn points, but the template \"" + level.builder + "\" has " +
                     std::to_string(have));
}

}  // namespace

// With 30 levels the valid indices are 0 to 29. The pointer refers to an element of `levels`, so
// changing that vector can invalidate it.
const CampaignLevel* CampaignLevels::At(int index) const {
    if (index < 0 || index >= static_cast<int>(levels.size())) return nullptr;
    return &levels[static_cast<size_t>(index)];
}

CampaignLevels CampaignLevels::Load(const std::string& path, const ItemTemplates& item_templates, const DataLevel& levelList,
                                    const engine::TemplateLibrary& templates, std::vector<std::string>& warnings) {
    CampaignLevels table;
    ReadDataFile(path, [&](const json& doc) {
        CheckKeys(doc, {"levels"}, path, "");
        const json& list = MemberOrNull(doc, "levels");
        if (!list.is_array()) FailData(path, "levels", "expected the list of levels");
        // Equal counts make the pairing by index complete: a level missing from either table is
        // caught here, before entries are compared one by one.
        if (list.size() != levelList.entities.size())
            FailData(path, "levels",
                     std::to_string(list.size()) + " levels, but levels.json lists " +
                         std::to_string(levelList.entities.size()));
        std::set<std::string> standIns;
        std::vector<std::string> levelsWithStandIns;
        for (size_t i = 0; i < list.size(); ++i) {
            const std::string where = "levels[" + std::to_string(i) + "]";
            const json& entry = list[i];
            if (!entry.is_object()) FailData(path, where, "expected an object");
            CheckKeys(entry, {"builder", "map", "points", "equipment", "units"}, path, where);
            CampaignLevel level;
            const json& builder = MemberOrNull(entry, "builder");
            if (!builder.is_string() || builder.get<std::string>().empty())
                FailData(path, where + ".builder", "expected the level template's name");
            level.builder = builder.get<std::string>();
            const json& map = MemberOrNull(entry, "map");
            if (!map.is_string() || map.get<std::string>().empty())
                FailData(path, where + ".map", "expected the name of the level's map");
            level.map = map.get<std::string>();
            // Read before the line-up, because CheckSpawnList below is given this number to check
            // the entries against.
            level.points = ReadDataNumber<int>(MemberOrNull(entry, "points"), engine::range::Between(1, kMostPoints), path,
                                               where + ".points");
            level.lineUp = ReadSpawnList(entry, path, where);
            CheckSpawnList(
                level.lineUp, [&](const std::string& n) { return item_templates.Has(n); }, level.points, path, where);
            CheckTemplate(level, static_cast<int>(i), levelList, templates, path, where);
            bool standIn = false;
            for (const auto* entries : {&level.lineUp.equipment, &level.lineUp.units})
                for (const SpawnEntry& e : *entries) {
                    // The slot can be empty even for a name the table has, hence the null test on
                    // the next line.
                    const engine::Template* t = item_templates[e.templateName].get();
                    // Only the file name is compared, so the directory the template was loaded
                    // from plays no part.
                    if (t && std::filesystem::path(t->file()).filename() == kPlaceholderTemplateFile) {
                        standIns.insert(e.templateName);
                        standIn = true;
                    }
                }
            if (standIn) levelsWithStandIns.push_back(std::to_string(i + 1));
            table.levels.push_back(std::move(level));
        }
        if (!levelsWithStandIns.empty()) {
            std::string levels, names;
            for (const auto& l : levelsWithStandIns) levels += (levels.empty() ? "" : ", ") + l;
            for (const auto& n : standIns) names += (names.empty() ? "" : ", ") + n;
            warnings.push_back(path + ": " + std::to_string(levelsWithStandIns.size()) + " of " +
                               std::to_string(list.size()) + " levels place stand-in templates (levels " + levels +
                               ": " + names + ")");
        }
    });
    return table;
}

}  // namespace game
