// The spawn table as data: one row per selection flag, every template field of the ItemTemplates table
// used once on its own side, the groups' registration and search, and bad files named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/match_fixture.h"
#include "game/spawning/spawn_table.h"

namespace {

using game::Item;
using game::ItemSearch;
using game::SpawnRule;
using game::SpawnTable;
using game::TutorialRole;
using nlohmann::json;

std::string TablePath() { return testing_support::DataDir() + "/spawning/spawn_table.json"; }

class SpawnTableTest : public testing_support::GameStateTest {
protected:
    // Loads a copy of the table after `edit`; returns the error text, or "" when it loads.
    std::string LoadEdited(const std::function<void(json&)>& edit) {
        std::ifstream in(TablePath());
        json doc = json::parse(in);
        edit(doc);
        // The copy keeps the name spawn_table.json because the tests look for that name at the
        // front of the error text.
        const std::string path = (dir_ / "spawn_table.json").string();
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load opens it.
        std::ofstream(path) << doc.dump(1);
        try {
            SpawnTable::Load(path);
        } catch (const game::DataError& e) {
            // Only DataError becomes text. Another exception type would escape the helper and fail
            // the test, so a broken file has to be reported as a DataError.
            return e.what();
        }
        return "";
    }
};

TEST_F(SpawnTableTest, EveryFlagHasOneRowAndThirtyCountAsFighters) {
    const SpawnTable t = SpawnTable::Load(TablePath());
    // The size check and the address check in the loop work together. If two rows shared a flag,
    // ForFlag could return only one of them and the other row's address would differ; with as many
    // rows as flags, each flag then has exactly one row. ForFlag must therefore return a reference
    // into rows(), not a copy.
    ASSERT_EQ(t.rows().size(), game::kItemCount);
    std::map<std::string, int> groups;
    int fighters = 0;
    for (size_t i = 0; i < t.rows().size(); ++i) {
        const auto& row = t.rows()[i];
        EXPECT_EQ(&t.ForFlag(row.flag), &row);
        ++groups[row.group];
        fighters += row.fighter;
        EXPECT_EQ(row.fighter, row.group == "A" || row.group == "B" || row.group == "C") << row.group;
    }
    // Groups A, B and C hold the fighters: 4 + 21 + 5 = 30. The ten group sizes below add up to
    // 118 rows, so moving an item between groups changes two of these numbers.
    EXPECT_EQ(fighters, 30);
    EXPECT_EQ(groups, (std::map<std::string, int>{{"A", 4}, {"B", 21}, {"C", 5}, {"D", 24}, {"E", 27},
                                                  {"F", 16}, {"G", 7}, {"H", 6}, {"I", 1}, {"J", 7}}));
}

TEST_F(SpawnTableTest, RowsCarryTheirTemplatesSearchAndRule) {
    const SpawnTable t = SpawnTable::Load(TablePath());
    struct Case {
        Item flag;
        const char* left;
        const char* right;
        bool fighter;
        ItemSearch search;
        SpawnRule rule;
        TutorialRole tutorial;
    };
    // Counting as a fighter and having the BasicFighter rule are separate properties: isHorse and
    // isBallista count as fighters but follow the Plain rule. Template names need not resemble the
    // flag either, as isBlast with laserVisor shows.
    const Case cases[] = {
        {Item::isRagdollFighter, "Ragdoll_L", "Ragdoll_R", true, ItemSearch::None, SpawnRule::BasicFighter,
         TutorialRole::Ragdoll},
        {Item::isBoneFighter, "Bone_L", "Bone_R", true, ItemSearch::None, SpawnRule::BasicFighter, TutorialRole::None},
        {Item::isHorse, "horse_L", "horse_R", true, ItemSearch::Pet, SpawnRule::Plain, TutorialRole::None},
        {Item::isJetPack, "armor_JetPack_L", "armor_JetPack_R", false, ItemSearch::Armor, SpawnRule::Plain,
         TutorialRole::None},
        {Item::isSword, "sword_L", "sword_R", false, ItemSearch::Stab, SpawnRule::Plain, TutorialRole::Sword},
        {Item::isPistol, "Pistol_L", "Pistol_R", false, ItemSearch::Gun, SpawnRule::Plain, TutorialRole::Pistol},
        {Item::isBallista, "mcBallista_L", "mcBallista_R", true, ItemSearch::None, SpawnRule::Plain, TutorialRole::None},
        {Item::isStormAxe, "stormAxe_L", "stormAxe_R", false, ItemSearch::Stab, SpawnRule::Plain,
         TutorialRole::None},
        {Item::isArmor_Dracula, "armor_Dracula_L", "armor_Dracula_R", false, ItemSearch::Armor, SpawnRule::Plain,
         TutorialRole::None},
        {Item::isPetrolGas, "petrol_L", "petrol_R", false, ItemSearch::None, SpawnRule::Plain, TutorialRole::None},
        {Item::isBlast, "laserVisor_L", "laserVisor_R", false, ItemSearch::HeadItem, SpawnRule::Plain, TutorialRole::None},
        {Item::isBomb, "bomb_L", "bomb_R", false, ItemSearch::Bomb, SpawnRule::Plain, TutorialRole::None},
        {Item::isShield_Tactical, "shield_Tactical_L", "shield_Tactical_R", false, ItemSearch::Shield,
         SpawnRule::Plain, TutorialRole::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(game::FlagName(c.flag));
        const auto& row = t.ForFlag(c.flag);
        EXPECT_EQ(row.field(true), c.left);
        EXPECT_EQ(row.field(false), c.right);
        EXPECT_EQ(row.fighter, c.fighter);
        EXPECT_EQ(row.search, c.search);
        EXPECT_EQ(row.rule, c.rule);
        EXPECT_EQ(row.tutorial, c.tutorial);
    }
}

// A weapon or shield placed on the field lies drawn toward the enemy: the right one is the left
// one mirrored, so a fighter of either side meets its blade, barrel or rim the same way.
class FieldItemSidesTest : public testing_support::MatchTest {};

TEST_F(FieldItemSidesTest, TheRightWeaponsAndShieldsLieAsTheLeftOnesMirrored) {
    const SpawnTable t = SpawnTable::Load(TablePath());
    int checked = 0;
    for (const game::SpawnRow& row : t.rows()) {
        if (row.search != ItemSearch::Stab && row.search != ItemSearch::Gun && row.search != ItemSearch::Shield)
            continue;
        SCOPED_TRACE(row.right);
        const engine::TemplateRef& left = tables_->dataItemTemplates.data[row.field(true)];
        const engine::TemplateRef& right = tables_->dataItemTemplates.data[row.field(false)];
        // Both references must resolve before they are dereferenced below; the assertion stops the
        // test at the row named by the trace.
        ASSERT_TRUE(left.get() && right.get());
        const engine::Transform& l = world().Instantiate(*left.get(), engine::Vec3{-10, 40, 0}, {}).transform();
        const engine::Transform& r = world().Instantiate(*right.get(), engine::Vec3{10, 40, 0}, {}).transform();
        // Mirroring across the vertical axis flips the sign of the x scale and of the angle and
        // leaves the y scale alone. A left item with x scale 1 at 30 degrees needs a right one
        // with x scale -1 at -30 degrees.
        EXPECT_FLOAT_EQ(r.localScale().x, -l.localScale().x);
        EXPECT_FLOAT_EQ(r.localScale().y, l.localScale().y);
        EXPECT_FLOAT_EQ(r.angle(), -l.angle());
        ++checked;
    }
    // The total of 58 keeps the test from passing when the filter above skips rows it should
    // compare.
    EXPECT_EQ(checked, 24 + 27 + 7);
}

TEST_F(SpawnTableTest, ABadTableNamesFileRowAndField) {
    struct Case {
        const char* what;
        std::function<void(json&)> edit;
        const char* message;
    };
    // Each edit breaks one rule, and the message names the row where the loader notices it, which
    // may not be the edited one. Giving row 2 the name "Bone_L" is reported at row 3, which
    // already used it and is read later.
    const Case cases[] = {
        {"two rows of one flag", [](json& d) { d["rows"][1]["flag"] = "isRagdollFighter"; },
         "rows[1] (isRagdollFighter).flag: appears in two rows"},
        {"a row missing", [](json& d) { d["rows"].erase(d["rows"].size() - 1); }, "rows: no row for isCar"},
        {"a misspelt field", [](json& d) { d["rows"][3]["left"] = "Bones_L"; },
         "rows[3] (isBoneFighter).left: the ItemTemplates table has no field \"Bones_L\""},
        {"a field of the other side", [](json& d) { d["rows"][3]["right"] = "Bone_L"; },
         "rows[3] (isBoneFighter).right: \"Bone_L\" is a field of the other side"},
        {"a field used twice", [](json& d) { d["rows"][2]["left"] = "Bone_L"; },
         "rows[3] (isBoneFighter).left: \"Bone_L\" is used by two rows"},
        {"an unknown group", [](json& d) { d["rows"][0]["group"] = "Z"; },
         "rows[0] (isRagdollFighter).group: no group \"Z\""},
        {"an unknown search", [](json& d) { d["groups"]["D"]["search"] = "Sword"; }, "groups.D.search: expected none"},
        {"an unknown tutorial item", [](json& d) { d["rows"][0]["tutorial"] = "bow"; },
         "rows[0] (isRagdollFighter).tutorial: expected ragdoll, sword or pistol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string error = LoadEdited(c.edit);
        EXPECT_NE(error.find("spawn_table.json: "), std::string::npos) << error;
        // The expected text only has to occur somewhere in the error, so an entry such as
        // "expected none" can be the start of a longer list of choices.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

class StandInTest : public testing_support::MatchTest {};

TEST_F(StandInTest, StandInTemplatesAreReportedPerFlagAndSide) {
    const SpawnTable t = SpawnTable::Load(TablePath());
    game::ItemTemplates item_templates;
    const engine::Template* standIn = world().templates().Find("PlaceholderItem");
    ASSERT_NE(standIn, nullptr);
    world().templates().LoadText(R"({"templates": {"RealSword": {"name": "RealSword"}}})", "swords.json",
                                 world().layers());
    for (const std::string& f : item_templates.fields()) item_templates.refs_[f] = engine::TemplateRef{f, standIn};
    item_templates.refs_["sword_L"] = engine::TemplateRef{"RealSword", world().templates().Find("RealSword")};
    const auto notes = t.StandIns(item_templates);
    EXPECT_EQ(notes.size(), 235u);
    EXPECT_NE(std::find(notes.begin(), notes.end(), "isSword spawns the stand-in PlaceholderItem for sword_R"),
              notes.end());
}

}  // namespace
