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

    NewWorld();
    Restart();
    game::SetUpGame(world(), testing_support::DataDir(), testing_support::LoadedGameData());
    game::RunSummary second = game::Summarize(world());
    bool stored = false;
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
            nlohmann::json doc = nlohmann::json::parse(std::ifstream(copy.File(c.file)));
            doc["templates"].erase(c.onlyTemplate);
            std::ofstream(copy.File(c.file)) << doc.dump();
        } else {
            std::filesystem::remove(copy.File(c.file));
        }
        if (c.fifo) { ASSERT_EQ(::mkfifo(copy.File(c.file).c_str(), 0600), 0); }
        NewWorld();
        try {
            game::SetUpGame(world(), copy.path.string());
            ADD_FAILURE() << "started";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
}

}  // namespace
