// The line-up format of the campaign levels and endless waves: group texts expanded in spawn
// order, and a bad list stopping the load with the file, entry and group named.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/core/data_file.h"
#include "game/modes/spawn_entries.h"

using game::SpawnEntry;
using game::SpawnKind;
using nlohmann::json;

namespace {

// Follows a line-up from text to checked entries: ParseSpawnGroup expands one group, ReadSpawnList
// builds the equipment and units lists from JSON, and CheckSpawnList then tests a list that was
// read against the known templates and the number of points. Describe flattens entries to
// "name@point" words, so that one string comparison covers names, points and order. ReadError and
// CheckError turn a thrown DataError into its message and give an empty string when nothing was
// thrown.
std::string Describe(const std::vector<SpawnEntry>& entries) {
    std::string s;
    for (const SpawnEntry& e : entries) s += (s.empty() ? "" : " ") + e.templateName + "@" + std::to_string(e.point);
    return s;
}

TEST(SpawnEntriesTest, AGroupGivesEveryTemplateAtEachPointInTurn) {
    // The points form the outer loop and the templates the inner one: two templates at 0, 1 give
    // both at point 0, then both at point 1. Blanks around the group and around the plus sign do
    // not matter.
    const struct {
        const char* text;
        const char* expanded;
    } cases[] = {
        {"woodenClub_R at 0", "woodenClub_R@0"},
        {"Ragdoll_R at 0, 1, 2", "Ragdoll_R@0 Ragdoll_R@1 Ragdoll_R@2"},
        {"knife_R + armor_Leather_R at 0, 1", "knife_R@0 armor_Leather_R@0 knife_R@1 armor_Leather_R@1"},
        // a point may repeat (two of the same at one point)
        {"Android_R at 11, 11", "Android_R@11 Android_R@11"},
        {"  Shotgun_R+armor_Roman_R   at 8  ", "Shotgun_R@8 armor_Roman_R@8"},
    };
    for (const auto& c : cases) EXPECT_EQ(Describe(game::ParseSpawnGroup(c.text)), c.expanded) << c.text;
}

TEST(SpawnEntriesTest, AMalformedGroupSaysWhatIsWrong) {
    // The messages are fragments, looked for inside the whole text of the exception. "knife_R at"
    // lacks the blank after "at", so it counts as having no separator, and the doubled comma is
    // reported as an empty point.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"knife_R", "expected templates, \" at \""},
        {"knife_R at", "expected templates, \" at \""},
        {"knife_R + at 0", "separated by \" + \""},
        {"knife_R armor_Iron_R at 0", "separated by \" + \""},
        {"knife_R at 0, x", "spawn point \"x\""},
        {"knife_R at -1", "spawn point \"-1\""},
        {"knife_R at 0,, 1", "spawn point \"\""},
        {"knife_R at 1.5", "spawn point \"1.5\""},
    };
    for (const auto& c : cases) {
        try {
            game::ParseSpawnGroup(c.text);
            // Without this a group that parses by mistake would pass the test unnoticed.
            ADD_FAILURE() << c.text << " was accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << c.text << ": " << e.what();
        }
    }
}

TEST(SpawnEntriesTest, AListKeepsItsGroupsInOrderAndRemembersWhereEachEntryCameFrom) {
    const json j = json::parse(R"({"equipment": ["knife_R + armor_Leather_R at 0, 1", "sword_R at 2"],
                                  "units": ["Ragdoll_R at 0, 1", "Bamboo_R at 2"]})");
    const game::SpawnList list = game::ReadSpawnList(j, "levels.json", "levels[1]");
    EXPECT_EQ(Describe(list.equipment), "knife_R@0 armor_Leather_R@0 knife_R@1 armor_Leather_R@1 sword_R@2");
    EXPECT_EQ(Describe(list.units), "Ragdoll_R@0 Ragdoll_R@1 Bamboo_R@2");
    // group is the position of the source text in its list, counted from 0: sword_R is the fifth
    // entry but comes from the second text, so 1.
    EXPECT_EQ(list.equipment.back().group, 1);
    EXPECT_EQ(list.units.back().group, 1);
    EXPECT_EQ(list.PointsUsed(), 3);
    EXPECT_EQ(game::SpawnList{}.PointsUsed(), 0);
}

// The text has to be valid JSON: a parse error is not a DataError, so it escapes the catch and
// fails the test.
std::string ReadError(const char* text) {
    try {
        game::ReadSpawnList(json::parse(text), "levels.json", "levels[4]");
    } catch (const game::DataError& e) {
        return e.what();
    }
    return "";
}

TEST(SpawnEntriesTest, ABadListNamesTheFileTheEntryAndTheField) {
    // A missing list is an error while an empty one is accepted: the next case has empty equipment
    // and gets as far as the units.
    EXPECT_EQ(ReadError(R"({"units": []})"),
              "levels.json: levels[4].equipment: expected a list of groups like \"knife_R + armor_Leather_R at 0, 1\"");
    EXPECT_NE(ReadError(R"({"equipment": [], "units": [3]})").find("levels.json: levels[4].units[0]: expected a text"),
              std::string::npos);
    EXPECT_NE(ReadError(R"({"equipment": ["knife_R at 0", "sword_R at two"], "units": []})")
                  .find("levels.json: levels[4].equipment[1]: \"sword_R at two\": spawn point \"two\""),
              std::string::npos);
    EXPECT_NE(ReadError("[]").find("levels.json: levels[4]: expected an object"), std::string::npos);
}

std::string CheckError(const char* text, int points, const std::set<std::string>& known = {}) {
    // Reading stays outside the try block, so a list that cannot even be read fails the test and
    // is not mistaken for a finding of the check.
    const game::SpawnList list = game::ReadSpawnList(json::parse(text), "waves.json", "waves[2]");
    try {
        // An empty set of known names accepts every name, which lets the other rules be tested
        // alone.
        game::CheckSpawnList(
            list, [&](const std::string& n) { return known.empty() || known.count(n) != 0; }, points, "waves.json",
            "waves[2]");
    } catch (const game::DataError& e) {
        return e.what();
    }
    return "";
}

TEST(SpawnEntriesTest, TheCheckFindsUnknownTemplatesWrongListsAndPointsPastTheEnd) {
    const char* good = R"({"equipment": ["knife_R + armor_Leather_R at 0, 1"], "units": ["Ragdoll_R at 0, 1"]})";
    EXPECT_EQ(CheckError(good, 2), "");
    // Points count from 0, so with one point only 0 exists; the same list passes with two.
    EXPECT_EQ(CheckError(good, 1),
              "waves.json: waves[2].equipment[0] \"knife_R + armor_Leather_R at 0, 1\": spawn point 1 is past the 1 "
              "points there are");
    EXPECT_NE(CheckError(good, 2, {"knife_R", "Ragdoll_R"})
                  .find("equipment[0] \"knife_R + armor_Leather_R at 0, 1\": no template named \"armor_Leather_R\""),
              std::string::npos);
    EXPECT_NE(CheckError(R"({"equipment": ["knife_L at 0"], "units": []})", 2).find("not a right-side template"),
              std::string::npos);
    EXPECT_NE(CheckError(R"({"equipment": ["Ragdoll_R at 0"], "units": []})", 2)
                  .find("is a unit, which belongs in the \"units\" list"),
              std::string::npos);
    EXPECT_NE(CheckError(R"({"equipment": [], "units": ["sword_R at 0"]})", 2)
                  .find("units[0] \"sword_R at 0\": \"sword_R\" is equipment"),
              std::string::npos);
}

TEST(SpawnEntriesTest, TheRightSideKindsSplitUnitsFromEquipment) {
    EXPECT_EQ(game::RightSideKind("Android_R"), SpawnKind::Fighter);
    EXPECT_EQ(game::RightSideKind("rocketCart_R"), SpawnKind::WarMachine);
    EXPECT_EQ(game::RightSideKind("giantApe_R"), SpawnKind::Pet);
    EXPECT_EQ(game::RightSideKind("laserVisor_R"), SpawnKind::HeadBlast);
    EXPECT_EQ(game::RightSideKind("Android_L"), std::nullopt);
    int units = 0;
    // Each unit kind adds 1 and each equipment kind 0, as the bool converts to int.
    for (const auto& [name, kind] : game::RightSideKinds()) units += game::IsUnitKind(kind);
    EXPECT_EQ(units, 12);  // 4 fighters, 5 war machines, 3 pets
    EXPECT_EQ(game::RightSideKinds().size(), 12u + 17u + 15u + 8u + 3u + 1u);
}

}  // namespace
