// The playfield builder: the level or map at the start, and the campaign's reset and next level.
#include <gtest/gtest.h>

#include "engine/core/template_library.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/spawning/spawn_manager.h"

namespace {

using game::PlayerData;
using game::SpawnManager;

// The real levels and maps are replaced by empty templates with telling names, so a test learns
// what was built by counting objects by name. A stored level n stands for "Level" n, while a
// stored map n stands for "M" n + 1.
class SpawnManagerTest : public testing_support::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        world().templates().LoadText(R"({"templates": {
            "Level0": {"name": "Level0"}, "Level1": {"name": "Level1"}, "Level2": {"name": "Level2"},
            "M1": {"name": "M1"}, "M2": {"name": "M2"}, "M3": {"name": "M3"}, "M4": {"name": "M4"},
            "M5": {"name": "M5"}, "M6": {"name": "M6"}, "M7": {"name": "M7"}}})",
                                     "builder_test.json", world().layers());
        // Some tests call SetUp again for each case while this member lives on. Without the
        // clearing the list would grow to six entries, and the stored level 3 would no longer be
        // outside it.
        levels_.entities.clear();
        for (int i = 0; i < 3; ++i) levels_.entities.push_back(Ref("Level" + std::to_string(i)));
        for (size_t i = 0; i < maps_.data.fields().size(); ++i)
            maps_.data.refs_[maps_.data.fields()[i]] = Ref("M" + std::to_string(i + 1));
    }
    // Looks the name up in the library of the present world, so the references have to be made
    // again after NewWorld.
    engine::TemplateRef Ref(const std::string& name) { return {name, world().templates().Find(name)}; }

    // The match with its builder (placed away from the origin), started.
    SpawnManager* Open(const std::string& mode) {
        OpenMatch(mode);
        auto& o = world().CreateObject("SpawnManager");
        o.transform().SetPosition(engine::Vec3{5, 5, 0});
        auto* b = o.AddComponent<SpawnManager>();
        // Both tables are set before the first frame, in which the builder starts and builds.
        b->dataMap = &maps_;
        b->dataLevel = &levels_;
        world().Frame(0.01f);
        return b;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& o : world_->objects()) n += o->name() == name;
        return n;
    }

    game::DataMap maps_;
    game::DataLevel levels_;
};

TEST_F(SpawnManagerTest, TheCampaignBuildsTheStoredLevelUnderTheBuilder) {
    PlayerData::SetCurrentLevel(1);
    SpawnManager* b = Open("campaign");
    ASSERT_EQ(b->listLevelObjectLevel.size(), 1u);
    engine::GameObject* level = b->listLevelObjectLevel[0].get();
    EXPECT_EQ(level->name(), "Level1");
    EXPECT_EQ(level->parent(), &b->gameObject());
    // The builder stands at (5, 5), so this shows that the level does not take over its parent's
    // offset.
    EXPECT_EQ(level->transform().position(), (engine::Vec3{0, 0, 0}));
    EXPECT_EQ(Count("M1"), 0);
}

TEST_F(SpawnManagerTest, AStoredLevelOutsideTheListBuildsNothing) {
    // With levels 0 to 2 in the list, -1 lies just below the range and 3 just past its end.
    for (int stored : {-1, 3, 99}) {
        SCOPED_TRACE(stored);
        NewWorld();
        SetUp();
        PlayerData::SetCurrentLevel(stored);
        SpawnManager* b = Open("campaign");
        EXPECT_TRUE(b->listLevelObjectLevel.empty());
        // A reset goes through the delayed rebuild, which has to respect the range as well; one
        // second is well past its delay.
        b->ResetLevel();
        world().Advance(1.0f, 0.01f);
        EXPECT_TRUE(b->listLevelObjectLevel.empty());
    }
}

TEST_F(SpawnManagerTest, OtherModesBuildTheSelectedMapUntracked) {
    struct Case {
        const char* mode;
        int stored;
        const char* map;  // null: none
    };
    // The seven maps have indexes 0 to 6, so 0 and 6 are the ends of the range and 7 and -1 lie
    // just outside.
    const Case cases[] = {{"free", 0, "M1"},    {"free", 6, "M7"},  {"endless", 3, "M4"},
                          {"free", 7, nullptr}, {"free", -1, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.stored);
        NewWorld();
        SetUp();
        PlayerData::SetSelectedMap(c.stored);
        SpawnManager* b = Open(c.mode);
        EXPECT_TRUE(b->listLevelObjectLevel.empty());
        // All seven names are summed, so a second map built by mistake would show too.
        int maps = 0;
        for (int i = 1; i <= 7; ++i) maps += Count("M" + std::to_string(i));
        EXPECT_EQ(maps, c.map ? 1 : 0);
        if (c.map) {
            ASSERT_NE(world().Find(c.map), nullptr);
            EXPECT_EQ(world().Find(c.map)->parent(), nullptr);
        }
        EXPECT_EQ(Count("Level0"), 0);
    }
}

TEST_F(SpawnManagerTest, ResetBuildsTheLevelAgainHalfASecondLater) {
    SpawnManager* b = Open("campaign");
    b->ResetLevel();
    // The old level is gone after one frame, long before its replacement comes.
    world().Frame(0.01f);
    EXPECT_EQ(Count("Level0"), 0);
    EXPECT_TRUE(b->listLevelObjectLevel.empty());
    // The time since the reset is now 0.48 seconds, and the next step takes it to 0.51, so the two
    // counts enclose the half second without resting on an exact frame.
    world().Advance(0.47f, 0.01f);
    EXPECT_EQ(Count("Level0"), 0);
    world().Advance(0.03f, 0.01f);
    EXPECT_EQ(Count("Level0"), 1);
    EXPECT_EQ(b->listLevelObjectLevel.size(), 1u);
}

TEST_F(SpawnManagerTest, ANewRebuildReplacesOneStillPending) {
    SpawnManager* b = Open("campaign");
    b->ResetLevel();
    // The first rebuild is still waiting at 0.2 seconds. Were both kept, they would come 0.5 and
    // 0.7 seconds after the first reset, and the second later than that would show two levels.
    world().Advance(0.2f, 0.01f);
    b->ResetLevel();
    world().Advance(1.0f, 0.01f);
    EXPECT_EQ(Count("Level0"), 1) << "two resets in a row bring back one level";

    // The same rule across the two calls: a pending reset must give way to NextLevel, or a second
    // level would appear beside Level2.
    b->ResetLevel();
    PlayerData::SetCurrentLevel(2);
    b->NextLevel();
    world().Advance(1.0f, 0.01f);
    EXPECT_EQ(Count("Level0"), 0);
    EXPECT_EQ(Count("Level2"), 1);
    EXPECT_EQ(b->listLevelObjectLevel.size(), 1u);
}

TEST_F(SpawnManagerTest, NextLevelRestartsTheCoinVideosAndBuildsTheStoredLevel) {
    SpawnManager* b = Open("campaign");
    board->numWatched = 2;
    // NextLevel builds the level that is stored and does not count up itself, so the number is set
    // before the call.
    PlayerData::SetCurrentLevel(1);
    b->NextLevel();
    EXPECT_EQ(board->numWatched, 0);
    // Nothing yet at 0.18 seconds, built by 0.21: the wait is shorter than the one after
    // ResetLevel.
    world().Advance(0.18f, 0.01f);
    EXPECT_EQ(Count("Level1"), 0);
    world().Advance(0.03f, 0.01f);
    EXPECT_EQ(Count("Level1"), 1);
    EXPECT_EQ(Count("Level0"), 0);
}

TEST_F(SpawnManagerTest, ResetMapBuildsTheMapAfresh) {
    PlayerData::SetSelectedMap(2);
    SpawnManager* b = Open("free");
    engine::GameObject* first = b->mapObject.get();
    ASSERT_NE(first, nullptr);
    b->ResetMap();
    // A single frame is enough here, unlike the delayed level rebuild. The count of one shows both
    // that the old map went and that a new one came.
    world().Frame(0.01f);
    EXPECT_EQ(Count("M3"), 1);
    EXPECT_NE(b->mapObject.get(), nullptr);
}

}  // namespace
