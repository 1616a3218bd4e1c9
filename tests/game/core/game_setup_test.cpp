// The start-up: the start scene holds the managers, and stored values carry over to a new run.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "game/core/player_data.h"
#include "game/game_setup.h"
#include "match_fixture.h"
#include "support/temp_folder.h"

namespace {

// Starts the whole game on a world through SetUpGame and checks what comes up or which error stops
// it. The first test starts twice over one preferences file, to see stored values come back. The
// others copy the data folder to a temporary place, damage one file there and expect a
// runtime_error that names the spot, so the real data stays untouched.
class StartUpTest : public testing_support::GameStateTest {};

TEST_F(StartUpTest, TheStartSceneHoldsTheManagersAndStoredValuesCarryOver) {
    game::SetUpGame(world(), testing_support::DataDir(), testing_support::LoadedGameData());
    world().Advance(0.5f);
    game::RunSummary first = game::Summarize(world());
    bool managers = false;
    for (const auto& l : first.lines)
        managers |= l == "managers: RootManager GameManager GameController AudioManager";
    EXPECT_TRUE(managers);
    game::PlayerData::SetCoins(321);
    game::PlayerData::SetSoundOn(false);

    // The old world goes before its store is replaced. Restart builds the new store from the file
    // before the old one is destroyed, so the coins and the sound setting must be on disk by then;
    // a save in the old store's destructor would come too late.
    NewWorld();
    Restart();
    game::SetUpGame(world(), testing_support::DataDir(), testing_support::LoadedGameData());
    game::RunSummary second = game::Summarize(world());
    bool stored = false;
    // Both values must stand on the same summary line; a hit on any line is kept by the |=.
    for (const auto& l : second.lines) stored |= l.find("sound=off") != std::string::npos && l.find("coins=321") != std::string::npos;
    EXPECT_TRUE(stored);
    EXPECT_EQ(second.result, "mode=free scene=Start");
    EXPECT_EQ(second.match, "winner=none match_seconds=0.00 left=0 right=0 battle=never") << "no battle ran";
}

TEST_F(StartUpTest, ARequiredDataFileThatIsMissingOrNoFileStopsTheStartNamingIt) {
    struct Case {
        const char* file;
        bool fifo;  // put a FIFO in its place (reading it would wait forever)
        const char* message;
        // Left null, the whole file is removed. When set, the file stays valid JSON and lacks just
        // this one template.
        const char* onlyTemplate = nullptr;  // take only this template out of the file
    };
    const Case cases[] = {
        {"sounds.json", false, "sounds.json: the sound file is missing"},
        {"layers.json", false, "layers.json: this required data file is missing"},
        {"layers.json", true, "layers.json: this required data file is not a regular file"},
        // Without these the start passed, and the first match (or the endless tab's PLAY) failed.
        {"templates/gameplay_screen.json", false, "templates/gameplay_screen.json: this required template file is missing"},
        {"templates/endless.json", false, "templates/endless.json: this required template file is missing"},
        // Named itself, not by the first template that refers into it.
        {"templates/melee.json", false, "templates/melee.json: this required template file is missing"},
        {"templates/screens.json", true, "templates/screens.json: this required template file is not a regular file"},
        {"templates/gameplay_screen.json", false,
         "templates/gameplay_screen.json: no template \"EventSystem\", which the game builds by name", "EventSystem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        TempFolder copy;
        std::filesystem::copy(testing_support::DataDir(), copy.path, std::filesystem::copy_options::recursive);
        if (c.onlyTemplate) {
            // The temporary input stream is closed at the end of this statement, before the same
            // path is opened for writing and emptied. The writing stream also closes at the end of
            // its own statement, so the start finds the complete text.
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(copy.File(c.file)));
            doc["templates"].erase(c.onlyTemplate);
            std::ofstream(copy.File(c.file)) << doc.dump();
        } else {
            // Also needed for the FIFO cases: mkfifo fails when something already exists at the
            // path.
            std::filesystem::remove(copy.File(c.file));
        }
        if (c.fifo) { ASSERT_EQ(::mkfifo(copy.File(c.file).c_str(), 0600), 0); }
        // A start that threw may have left its world half built, so the next case does not reuse
        // it.
        NewWorld();
        try {
            game::SetUpGame(world(), copy.path.string());
            // Reached only when the start did not throw. The failure is recorded and the loop goes
            // on with the next case.
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace

namespace {

// A layout's padding is a number like any other: out of its range it stops the start naming
// the file, the template and the field (it was taken, and the match screen came up blank).
TEST_F(StartUpTest, ALayoutPaddingOutOfRangeStopsTheStartNamingFileTemplateAndField) {
    struct Case {
        // The numbers in a pointer count from zero: children/1/components/2 is the third component
        // of the second child.
        const char* pointer;  // a padding in templates/gameplay_screen.json
        nlohmann::json padding;
        const char* message;
    };
    // Each case spoils a different one of the four numbers, from the first to the last, so a check
    // that skipped one would show. 1e308 fits a double but not a float, 3e38 still fits a float,
    // and 1e7 is just ten times the limit, so a test for overflow alone would not be enough.
    const Case cases[] = {
        {"/templates/GameplayScreen/children/1/components/2/padding", {1e308, 0, 0, 4},
         R"(template "GameplayScreen": object "Drawer": component "StackLayout": field "padding": expected a number from -1000000 to 1000000, got 1e+308)"},
        {"/templates/GameplayScreen/children/1/children/0/components/1/padding", {8, -1e308, 6, 4},
         R"(template "GameplayScreen": object "Tabs": component "GridLayout": field "padding": expected a number from -1000000 to 1000000, got -1e+308)"},
        {"/templates/DrawerList/components/1/padding", {6, 6, 3e38, 6},
         R"(template "DrawerList": object "DrawerList": component "GridLayout": field "padding": expected a number from -1000000 to 1000000, got 3e+38)"},
        {"/templates/ItemButton/components/3/padding", {6, 6, 4, 1e7},
         R"(template "ItemButton": object "ItemButton": component "StackLayout": field "padding": expected a number from -1000000 to 1000000, got 10000000)"},
    };
    TempFolder copy;
    std::filesystem::copy(testing_support::DataDir(), copy.path, std::filesystem::copy_options::recursive);
    // One copy serves all cases, because each case rewrites this file from the original. Only one
    // padding is wrong at a time.
    const std::string file = copy.File("templates/gameplay_screen.json");
    const std::string original = testing_support::DataDir() + "/templates/gameplay_screen.json";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pointer);
        nlohmann::json doc = nlohmann::json::parse(std::ifstream(original));
        // Writing through a pointer that leads nowhere can add the missing member instead of
        // failing. This stops the test if the layout has moved and the pointer no longer meets a
        // padding.
        ASSERT_TRUE(doc.contains(nlohmann::json::json_pointer(c.pointer)));
        doc[nlohmann::json::json_pointer(c.pointer)] = c.padding;
        std::ofstream(file) << doc.dump();
        NewWorld();
        try {
            game::SetUpGame(world(), copy.path.string());
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find("templates/gameplay_screen.json: " + std::string(c.message)), std::string::npos)
                << e.what();
        }
    }
}

}  // namespace
