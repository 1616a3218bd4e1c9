// The alias table of old item and shop operation names: what it accepts at start, and that a
// stored script written with the old names plays the same match as one with the new names.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/world.h"
#include "game/core/data_file.h"
#include "game/core/item_aliases.h"
#include "game/core/scene_names.h"
#include "game/game_setup.h"
#include "game/spawning/play_script.h"
#include "game_fixture.h"
#include "loaded_game_data.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::DataDir;

// Checks the alias table at two levels: small hand-written tables go straight to ItemAliases::Load
// with short name lists, and the shipped table is used by the whole game. For the second,
// WithOldNames rewrites a script with old names, and Play runs both scripts from the same seed and
// an empty store. Play returns its report as text, so the two matches are compared as strings. A
// bad table is expected to throw a DataError that names file and field.
nlohmann::json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return nlohmann::json::parse(in);
}

// The tests depend on these exact entries: "Melee_Hammer" is refused because it is not here, and
// another name could change the expected lists of closest names.
const std::vector<std::string> kItems = {"Melee_Axe", "Melee_Sword", "Fighter_Human"};
const std::vector<std::string> kOperations = {"Buy_Melee_Axe", "Buy_Fighter_Human"};

TEST(ItemAliasesTable, ABadEntryStopsTheReadNamingTheField) {
    struct Case {
        std::string text;
        std::string message;  // empty: the table loads
    };
    // Old names share one set across both sections, because Resolve gets a name without its
    // section: "Old" in both counts as listed twice, and an item's present name cannot be an old
    // shop operation. A key repeated within one object has to be caught while the text is read,
    // since a plain JSON parse keeps just one of the two.
    const Case cases[] = {
        {R"({"items": {"Old_Axe": "Melee_Axe"}, "shopOperations": {"Old_Buy_Axe": "Buy_Melee_Axe"}})", ""},
        {R"({"items": {"Old_Axe": "Melee_Hammer"}, "shopOperations": {}})",
         "a.json: items.Old_Axe: no drawer item is named \"Melee_Hammer\""},
        // An item's new name is no shop operation, and the other way round.
        {R"({"items": {"Old_Axe": "Buy_Melee_Axe"}, "shopOperations": {}})",
         "a.json: items.Old_Axe: no drawer item is named \"Buy_Melee_Axe\""},
        {R"({"items": {}, "shopOperations": {"Old_Buy": "Melee_Axe"}})",
         "a.json: shopOperations.Old_Buy: no shop operation is named \"Melee_Axe\""},
        {R"({"items": {"Melee_Sword": "Melee_Axe"}, "shopOperations": {}})",
         "a.json: items.Melee_Sword: \"Melee_Sword\" is a present name, not an old one"},
        {R"({"items": {}, "shopOperations": {"Melee_Axe": "Buy_Melee_Axe"}})",
         "a.json: shopOperations.Melee_Axe: \"Melee_Axe\" is a present name, not an old one"},
        {R"({"items": {"Old_Axe": "Melee_Axe", "Old_Axe": "Melee_Sword"}, "shopOperations": {}})",
         "a.json: items.Old_Axe: listed twice"},
        {R"({"items": {"Old": "Melee_Axe"}, "shopOperations": {"Old": "Buy_Melee_Axe"}})",
         "a.json: shopOperations.Old: listed twice"},
        {R"({"items": {"Old_Axe": 3}, "shopOperations": {}})", "a.json: items.Old_Axe: expected the name it now has"},
        {R"({"items": {"Old_Axe": "Melee_Axe"}})", "a.json: shopOperations: expected an object"},
        {R"({"items": {}, "shopOperations": {}, "shop": {}})", "a.json: unknown key \"shop\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TempFolder dir;
        WriteText(dir.File("a.json"), c.text);
        try {
            game::ItemAliases::Load(dir.File("a.json"), kItems, kOperations);
            // Reached only when Load returned, so it passes for the case with the empty message
            // and fails for the others.
            EXPECT_EQ(c.message, "") << "loaded";
        } catch (const game::DataError& e) {
            EXPECT_NE(c.message, "");
            // File puts the temporary folder in front of the message, so the error must hold the
            // full path of the table, not just "a.json".
            EXPECT_NE(std::string(e.what()).find(dir.File(c.message)), std::string::npos) << e.what();
        }
    }
}

TEST(ItemAliasesTable, OldNamesResolveAndTheClosestKnownNamesAreTheNewOnes) {
    TempFolder dir;
    WriteText(dir.File("a.json"),
              R"({"items": {"Stab_Axe": "Melee_Axe"}, "shopOperations": {"A_Axe": "Buy_Melee_Axe"}})");
    const game::ItemAliases a = game::ItemAliases::Load(dir.File("a.json"), kItems, kOperations);
    EXPECT_EQ(a.Resolve("Stab_Axe"), "Melee_Axe");
    EXPECT_EQ(a.Resolve("A_Axe"), "Buy_Melee_Axe");
    EXPECT_EQ(a.Resolve("Tab2"), "Tab2") << "any other control keeps its name";
    // Old and present names of both sections are known. The match is exact, so "melee_axe" in the
    // next line is not.
    for (const char* known : {"Stab_Axe", "Melee_Axe", "A_Axe", "Buy_Fighter_Human"}) EXPECT_TRUE(a.Known(known)) << known;
    for (const char* unknown : {"Tab2", "melee_axe", "Axe", ""}) EXPECT_FALSE(a.Known(unknown)) << unknown;
    struct Case {
        const char* name;
        std::vector<std::string> closest;
    };
    // Each list is compared with its order, nearest first, and holds three present names.
    // "Stab_Ax" is one letter short of the old "Stab_Axe", which stands for "Melee_Axe", so that
    // one leads. "figther_human" has two letters swapped and no capitals and still finds
    // "Fighter_Human" first.
    const Case cases[] = {
        {"Melee_Axes", {"Melee_Axe", "Buy_Melee_Axe", "Melee_Sword"}},
        // Near an old name: the name it has now is offered, once.
        {"Stab_Ax", {"Melee_Axe", "Buy_Melee_Axe", "Melee_Sword"}},
        {"figther_human", {"Fighter_Human", "Buy_Fighter_Human", "Melee_Axe"}},
        // A part after an underscore counts: "Sword" is the sword, not the short "A_Axe".
        {"sword", {"Melee_Sword", "Buy_Melee_Axe", "Melee_Axe"}},
    };
    for (const Case& c : cases) EXPECT_EQ(a.Closest(c.name), c.closest) << c.name;
}

class ItemAliasesAtStart : public testing_support::GameStateTest {
protected:
    // A fixed step keeps two runs comparable: 12 seconds are about 720 steps in both.
    static constexpr float kDt = 1.0f / 60;

    // Plays `script` from seed 1 and a first run's store through the real game set-up for
    // `seconds`; the run's report and how often a press found nothing.
    std::string Play(const nlohmann::json& script, float seconds, int& missed) {
        // The order matters. The old world goes first, then the file, and only then does Restart
        // open a store, which finds nothing to read. With Restart before the removal, the store
        // would load what the last run saved.
        NewWorld();
        std::filesystem::remove(prefsFile());
        Restart();
        // Seeded before the set-up, so random draws made during the set-up repeat as well.
        world().random().Seed(1);
        game::SetUpGame(world(), DataDir(), testing_support::LoadedGameData());
        // Starts after the set-up, so messages logged by the start itself are not in the count.
        testing_support::LogCapture log;
        game::PlayScript play(world());
        play.LoadPlay(script, "script");
        world().LoadSceneNow(play.start == game::PlayScript::Start::Home ? game::kHomeScene : game::kGameplayScene);
        // The world gets a pointer to a local object. It must be removed again before this method
        // returns, or the world would keep a dangling system.
        world().AddSystem(&play);
        world().Advance(seconds, kDt);
        world().RemoveSystem(&play);
        missed = log.Count("nothing to press");
        const game::RunSummary s = game::Summarize(world());
        // All parts of the summary go into the text, so a difference in any line makes two runs
        // unequal.
        std::string report = s.result + "\n" + s.match + "\n";
        for (const std::string& l : s.lines) report += l + "\n";
        return report;
    }
};

// Every item and shop operation the script names, written with an old name of the table.
nlohmann::json WithOldNames(nlohmann::json script, int& renamed) {
    const nlohmann::json table = ReadJson(DataDir() + "/tables/item_aliases.json");
    // The table turned round, from present name to old name. Where several old names lead to the
    // same present one, emplace keeps the first and the others are not used.
    std::map<std::string, std::string> oldName;
    for (const char* section : {"items", "shopOperations"})
        for (auto it = table[section].begin(); it != table[section].end(); ++it) oldName.emplace(it.value(), it.key());
    renamed = 0;
    // An event may have one key, both or neither. Names without an old form, such as a tab's, stay
    // as they are. With "Stab_Axe" listed for "Melee_Axe", a select of "Melee_Axe" becomes
    // "Stab_Axe" and counts as one.
    for (auto& e : script["events"])
        for (const char* key : {"select", "press"})
            if (e.contains(key))
                if (auto it = oldName.find(e[key]); it != oldName.end()) {
                    e[key] = it->second;
                    ++renamed;
                }
    return script;
}

TEST_F(ItemAliasesAtStart, AScriptWithTheOldNamesPlaysTheSameMatch) {
    struct Case {
        const char* script;
        float seconds;
    };
    // The free-play example selects items; the endless one presses the shop's operations.
    const Case cases[] = {{"/spawning/example_match.json", 12}, {"/modes/endless_example.json", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        const nlohmann::json now = ReadJson(DataDir() + c.script);
        int renamed = 0;
        const nlohmann::json old = WithOldNames(now, renamed);
        // With nothing renamed the two scripts would be equal, and the comparison below would
        // prove nothing.
        EXPECT_GE(renamed, 2);
        // Starting at -1 keeps the zero checks below from passing unless Play has set the counts.
        int missedNow = -1, missedOld = -1;
        const std::string played = Play(now, c.seconds, missedNow);
        EXPECT_EQ(Play(old, c.seconds, missedOld), played);
        // Two runs whose presses all missed would also give equal reports, so both must have found
        // every control they pressed.
        EXPECT_EQ(missedNow, 0);
        EXPECT_EQ(missedOld, 0);
    }
}

TEST_F(ItemAliasesAtStart, ABadAliasFileStopsTheStartNamingFileAndField) {
    struct Case {
        // Changes one thing in a copy of the shipped table, so the rest of it stays valid and the
        // error can only come from the edit.
        std::function<void(nlohmann::json&)> edit;
        std::string message;
    };
    const Case cases[] = {
        {[](nlohmann::json& t) { t["items"]["Old_Sword"] = "Melee_Swordd"; },
         "tables/item_aliases.json: items.Old_Sword: no drawer item is named \"Melee_Swordd\""},
        {[](nlohmann::json& t) { t["shopOperations"]["Buy_Melee_Sword"] = "Buy_Melee_Knife"; },
         "tables/item_aliases.json: shopOperations.Buy_Melee_Sword: \"Buy_Melee_Sword\" is a present name"},
        {[](nlohmann::json& t) { t.erase("items"); }, "tables/item_aliases.json: items: expected an object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder copy;
        std::filesystem::copy(DataDir(), copy.path, std::filesystem::copy_options::recursive);
        nlohmann::json table = ReadJson(copy.File("tables/item_aliases.json"));
        c.edit(table);
        std::ofstream(copy.File("tables/item_aliases.json")) << table.dump(1);
        NewWorld();
        try {
            // The loaded game data is handed over here too, yet the error must still appear, so
            // the alias table has to be read from the given folder.
            game::SetUpGame(world(), copy.path.string(), testing_support::LoadedGameData());
            ADD_FAILURE() << "started";
        } catch (const game::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    // The same start with the unchanged folder must pass. An exception here fails the test and
    // would mean that the errors above were not due to the edits.
    NewWorld();
    game::SetUpGame(world(), DataDir(), testing_support::LoadedGameData());
}

}  // namespace
