// The campaign's level table as shipped: every level's size and order, four levels entry by
// entry, and a bad table or level template stopping the load with the level and entry named.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/template_library.h"
#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/match_fixture.h"
#include "game/modes/campaign/campaign_levels.h"

using nlohmann::json;

namespace {

// Joins the entries in list order as template@point with one space between, so a whole line-up
// compares as a single string: woodenClub_R at point 0 and knife_R at point 1 give "woodenClub_R@0
// knife_R@1". An empty list gives "".
std::string Describe(const std::vector<game::SpawnEntry>& entries) {
    std::string s;
    for (const auto& e : entries) s += (s.empty() ? "" : " ") + e.templateName + "@" + std::to_string(e.point);
    return s;
}

// Two kinds of test share this fixture: those on the shipped data read the tables the base fixture
// holds, and the bad-table test goes through LoadEdited, which loads separately and leaves those
// tables as they are.
class CampaignLevelsTest : public testing_support::MatchTest {
protected:
    const game::CampaignLevels& table() const { return tables_->campaign; }

    // Loads a copy of the tables with one file changed; the error text, "" when it loads.
    std::string LoadEdited(const std::string& file, const std::function<void(json&)>& edit) {
        // The loaded tables are dropped, since just the error matters. Only DataError is caught;
        // an exception of another type escapes and fails the test. The templates come from the
        // world unedited, so an edit can set a table against its template but cannot change the
        // template.
        try {
            game::DataTables::Load(testing_support::EditedTables(dir_ / "tables", file, edit), world().templates());
        } catch (const game::DataError& e) {
            return e.what();
        }
        // An accepted edit ends here, and "" contains none of the expected messages, so a check
        // that no longer fires shows up as a failed case.
        return "";
    }
};

TEST_F(CampaignLevelsTest, EveryLevelHasItsPointsUnitsAndEquipment) {
    // points, units, equipment entries of levels 1 to 30
    const int sizes[30][3] = {
        {3, 3, 3},    {5, 5, 8},    {6, 6, 12},   {9, 9, 18},   {10, 10, 17}, {12, 12, 19}, {12, 12, 23}, {12, 13, 24},
        {13, 13, 24}, {15, 15, 31}, {9, 9, 19},   {12, 12, 23}, {10, 10, 19}, {11, 11, 21}, {9, 9, 17},   {10, 10, 19},
        {9, 9, 18},   {10, 10, 21}, {9, 9, 18},   {11, 11, 22}, {16, 16, 28}, {14, 14, 28}, {16, 15, 28}, {16, 16, 35},
        {15, 15, 32}, {14, 15, 18}, {15, 17, 20}, {15, 18, 20}, {15, 19, 20}, {15, 22, 28}};
    // Fatal on purpose: the loop below indexes 30 levels, and a shorter list would be read past
    // its end.
    ASSERT_EQ(table().levels.size(), 30u);
    size_t equipment = 0, units = 0;
    for (int i = 0; i < 30; ++i) {
        const game::CampaignLevel& l = table().levels[static_cast<size_t>(i)];
        EXPECT_EQ(l.points, sizes[i][0]) << "level " << i + 1;
        EXPECT_EQ(l.lineUp.PointsUsed(), sizes[i][0]) << "level " << i + 1;
        // Units are counted apart from points because the two need not match: level 30 puts 22
        // units on 15 points, while level 23 has 15 units for 16 points.
        EXPECT_EQ(static_cast<int>(l.lineUp.units.size()), sizes[i][1]) << "level " << i + 1;
        EXPECT_EQ(static_cast<int>(l.lineUp.equipment.size()), sizes[i][2]) << "level " << i + 1;
        equipment += l.lineUp.equipment.size();
        units += l.lineUp.units.size();
        // the builder's name carries its map
        const int map = i < 3 ? 1 : i < 6 ? 2 : i < 10 ? 3 : i < 15 ? 4 : i < 20 ? 5 : i < 25 ? 6 : 7;
        // The map changes after levels 3, 6, 10, 15, 20 and 25. For i = 3 the map is 2 and the
        // name is "Map2_Level_4": the index counts from 0, the name from 1.
        EXPECT_EQ(l.builder, "Map" + std::to_string(map) + "_Level_" + std::to_string(i + 1));
        EXPECT_EQ(l.map, "map" + std::to_string(map));
        // The two tables are paired by position, so a level moved in one has to move in the other
        // as well.
        EXPECT_EQ(tables_->dataLevel.entities[static_cast<size_t>(i)].name, l.builder);
    }
    // The sums of the third and second columns of sizes. A deliberate change to a level's line-up
    // needs its row and these totals changed together.
    EXPECT_EQ(equipment, 633u);
    EXPECT_EQ(units, 365u);
}

// The strings must match exactly, so the order of the entries counts as well as their templates
// and points. Equipment and units are tied by point number: in level 2, knife_R@0 and
// armor_Leather_R@0 go with Ragdoll_R@0. A point may have no equipment, as trebuchet_R@10 in level
// 14.
TEST_F(CampaignLevelsTest, LevelsOneTwoFourteenAndThirtyEntryByEntry) {
    const struct {
        int level;
        const char* equipment;
        const char* units;
    } cases[] = {
        {1, "woodenClub_R@0 knife_R@1 sword_R@2", "Ragdoll_R@0 Ragdoll_R@1 Ragdoll_R@2"},
        {2,
         "knife_R@0 armor_Leather_R@0 knife_R@1 armor_Leather_R@1 sword_R@2 armor_Leather_R@2 dual_sword_R@3 axe_R@4",
         "Ragdoll_R@0 Ragdoll_R@1 Bamboo_R@2 Bamboo_R@3 Android_R@4"},
        {14,
         "lightBlue_R@0 armor_Roman_R@0 lightBlue_R@1 armor_Roman_R@1 stormAxe_R@2 armor_China_R@2 "
         "stormAxe_R@3 armor_China_R@3 pollaxe_R@4 armor_China_R@4 arbiter_R@5 armor_China_R@5 hammer_R@6 "
         "armor_Military_R@6 shield_Police_R@6 Flame_R@7 armor_Military_R@7 ShotgunAuto_R@8 armor_Military_R@8 "
         "Machine_R@9 armor_Star_R@9",
         "Android_R@0 Android_R@1 Android_R@2 Android_R@3 Ragdoll_R@4 Android_R@5 Android_R@6 "
         "Android_R@7 Android_R@8 Android_R@9 trebuchet_R@10"},
        {30,
         "lightBlue_R@0 armor_Military_R@0 shield_Police_R@0 lightBlue_R@1 armor_Military_R@1 shield_Police_R@1 "
         "lightBlue_R@2 armor_Military_R@2 shield_Police_R@2 arbiter_R@3 armor_Star_R@3 arbiter_R@4 armor_Star_R@4 "
         "arbiter_R@5 armor_Star_R@5 staff_R@6 armor_China_R@6 shield_Magic_R@6 staff_R@7 armor_China_R@7 "
         "shield_Magic_R@7 staff_R@8 armor_China_R@8 shield_Magic_R@8 Magic_R@13 armor_Star_R@13 Magic_R@14 "
         "armor_Star_R@14",
         "Android_R@0 Android_R@1 Android_R@2 Android_R@3 Android_R@4 Android_R@5 Android_R@6 "
         "Android_R@7 Android_R@8 trebuchet_R@9 trebuchet_R@10 trebuchet_R@11 dragon_R@9 dragon_R@10 "
         "giantApe_R@12 giantApe_R@13 saber_R@11 saber_R@12 rocketCart_R@10 rocketCart_R@12 Android_R@13 Android_R@14"},
    };
    for (const auto& c : cases) {
        // At counts from 0, so level 14 is At(13).
        const game::CampaignLevel* l = table().At(c.level - 1);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(Describe(l->lineUp.equipment), c.equipment) << "level " << c.level;
        EXPECT_EQ(Describe(l->lineUp.units), c.units) << "level " << c.level;
    }
    // Either side of the valid range 0 to 29 gives null, not a neighbouring level.
    EXPECT_EQ(table().At(-1), nullptr);
    EXPECT_EQ(table().At(30), nullptr);
}

TEST_F(CampaignLevelsTest, EveryLevelTemplateCarriesItsIndexABudgetAndEnoughPoints) {
    for (int i = 0; i < 30; ++i) {
        const game::CampaignLevel& l = table().levels[static_cast<size_t>(i)];
        const json* node = world().templates().Expanded(l.builder);
        ASSERT_NE(node, nullptr) << l.builder;
        // The manager has to be the template's first component; one placed ahead of it would fail
        // the checks below.
        const json& comp = (*node)["components"][0];
        EXPECT_EQ(comp["type"], "CampaignManager");
        // Counted from 0, unlike the name: Map1_Level_1 carries 0.
        EXPECT_EQ(comp["level"], i);
        EXPECT_GT(comp["coin"].get<int>(), 0) << l.builder;
        // A template may offer more spawn points than its level uses. Fewer is an error that stops
        // the load, as the case with 4 points against 3 in the next test shows.
        EXPECT_GE(static_cast<int>(comp["pointSpawn"].size()), l.points) << l.builder;
    }
}

// Each case makes one edit to the shipped table and looks for its message anywhere in the error,
// so the text around it may change freely. Indices in the messages count from 0: levels[3] is
// level 4. With 3 points the valid spawn points are 0 to 2, which is why 3 is refused.
TEST_F(CampaignLevelsTest, ABadLevelStopsTheLoadNamingTheLevelAndTheEntry) {
    const struct {
        const char* what;
        std::function<void(json&)> edit;
        const char* message;
    } cases[] = {
        {"unknown template", [](json& d) { d["levels"][1]["equipment"][0] = "knive_R at 0"; },
         "campaign_levels.json: levels[1].equipment[0] \"knive_R at 0\": no template named \"knive_R\""},
        {"point past the level's points", [](json& d) { d["levels"][0]["units"][0] = "Ragdoll_R at 0, 1, 3"; },
         "levels[0].units[0] \"Ragdoll_R at 0, 1, 3\": spawn point 3 is past the 3 points"},
        {"more points than the template has", [](json& d) { d["levels"][0]["points"] = 4; },
         "levels[0].points: 4 spawn points, but the template \"Map1_Level_1\" has 3"},
        {"the wrong map", [](json& d) { d["levels"][3]["map"] = "map1"; },
         "levels[3].map: the template \"Map2_Level_4\" is not built on \"map1\""},
        {"no map", [](json& d) { d["levels"][3].erase("map"); }, "levels[3].map: expected the name of the level's map"},
        {"levels out of order", [](json& d) { std::swap(d["levels"][0], d["levels"][1]); },
         "levels[0].builder: \"Map1_Level_2\" but levels.json plays \"Map1_Level_1\" here"},
        {"a level missing", [](json& d) { d["levels"].erase(d["levels"].end() - 1); },
         "levels: 29 levels, but levels.json lists 30"},
        {"a unit among the equipment", [](json& d) { d["levels"][0]["equipment"][0] = "Ragdoll_R at 0"; },
         "is a unit, which belongs in the \"units\" list"},
        // BATTLE would then do nothing, and the level could never be won.
        {"no units", [](json& d) { d["levels"][2]["units"] = json::array(); },
         "campaign_levels.json: levels[2].units: a line-up needs at least one unit"},
        {"a misspelt key", [](json& d) { d["levels"][2]["point"] = 6; }, "levels[2]: unknown key \"point\""},
    };
    for (const auto& c : cases) {
        const std::string error = LoadEdited("campaign_levels.json", c.edit);
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST_F(CampaignLevelsTest, StandInTemplatesInTheLevelsAreReportedByLevel) {
    // Whatever is still a stand-in is named in one warning with its levels; none once all are built.
    for (const std::string& w : tables_->warnings)
        if (w.find("campaign_levels.json") != std::string::npos) {
            EXPECT_NE(w.find("levels place stand-in templates"), std::string::npos) << w;
            EXPECT_EQ(w.find("Ragdoll_R"), std::string::npos) << w;
        }
    // The leading slash matters: it keeps "campaign_levels.json:" from matching, so only warnings
    // about levels.json itself fail here.
    for (const std::string& w : tables_->warnings) EXPECT_EQ(w.find("/levels.json:"), std::string::npos) << w;
}

}  // namespace
