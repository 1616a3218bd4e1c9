// The singleton bases and the root manager that carries the mode across scenes.
#include <gtest/gtest.h>

#include "engine/core/platform.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game_fixture.h"

namespace {

using game::RootManager;

// Small probe components show how the two singleton bases treat a second copy, and two registered
// scenes show the RootManager doing the same across loads. Instance is set as soon as a component
// is added, while the removal of a copy is checked only after a frame has run. The tests therefore
// read Instance at once but step the world before they look for destroyed objects.
class Probe : public game::Singleton<Probe> {
public:
    int inits = 0;
    void Init() override { ++inits; }
};

// Adds nothing, so the look-up and the name of the created object come from the base alone.
class LazyProbe : public game::SingletonMonoBehavior<LazyProbe> {};

class SingletonTest : public testing_support::GameStateTest {};

TEST_F(SingletonTest, FirstToWakeRegistersAndACopyRemovesItself) {
    auto* first = world().CreateObject("a").AddComponent<Probe>();
    auto& copyObj = world().CreateObject("b");
    auto* copy = copyObj.AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance.get(), first);
    EXPECT_EQ(first->inits, 1);
    EXPECT_EQ(copy->inits, 0);
    // The Ref turns empty once its object is destroyed, so it can be tested where a plain pointer
    // would dangle.
    engine::Ref<engine::GameObject> copyRef(&copyObj);
    world().Frame(0.02f);
    EXPECT_FALSE(copyRef);
    EXPECT_EQ(Probe::Instance.get(), first) << "a removed copy leaves Instance alone";

    // With the registered one gone Instance must be empty again, or the next to wake would take
    // itself for a copy.
    engine::Destroy(&first->gameObject());
    world().Frame(0.02f);
    EXPECT_FALSE(Probe::Instance);
    auto* next = world().CreateObject("c").AddComponent<Probe>();
    EXPECT_EQ(Probe::Instance.get(), next);
}

TEST_F(SingletonTest, LazyLookUpFindsOrCreatesOneObject) {
    // No LazyProbe exists yet, so this call creates the object and names it after the class.
    LazyProbe& made = LazyProbe::Instance();
    EXPECT_EQ(made.gameObject().name(), "LazyProbe");
    EXPECT_EQ(&LazyProbe::Instance(), &made);
    auto& late = world().CreateObject("late");
    engine::Ref<engine::GameObject> lateRef(&late);
    late.AddComponent<LazyProbe>();
    world().Frame(0.02f);
    EXPECT_FALSE(lateRef) << "a copy waking after the look-up removes itself";
    EXPECT_EQ(&LazyProbe::Instance(), &made);
}

class RootManagerTest : public testing_support::GameStateTest {
protected:
    void SetUp() override {
        // Each load of "first" makes another RootManager, while "other" makes nothing, so a root
        // found there can only have survived the load.
        world().RegisterScene("first", [](engine::World& w) { w.CreateObject("Root").AddComponent<RootManager>(); });
        world().RegisterScene("other", [](engine::World&) {});
    }
};

TEST_F(RootManagerTest, SurvivesSceneLoadsAndACopyInTheFirstSceneRemovesItself) {
    world().LoadSceneNow("first");
    RootManager* root = RootManager::Instance.get();
    ASSERT_NE(root, nullptr);
    // Marks this root: a fresh copy taking its place would not have the flag set.
    root->isCampaigns = true;
    world().LoadScene("other");
    world().Frame(0.02f);
    EXPECT_EQ(RootManager::Instance.get(), root);
    world().LoadScene("first");
    world().Frame(0.02f);
    // One frame for the requested load, one more for the copy it brought to be gone before the
    // count.
    world().Frame(0.02f);
    EXPECT_EQ(RootManager::Instance.get(), root);
    EXPECT_EQ(world().FindObjectsOfType<RootManager>().size(), 1u);
    EXPECT_TRUE(root->isCampaigns);
    EXPECT_FALSE(root->isEndless);
}

TEST_F(RootManagerTest, VersionIsReadAtStartWithoutTheBuildSuffix) {
    // Platform::Current() outlives the test, so the old version is put back at the end.
    std::string saved = engine::Platform::Current().version;
    // The suffix stands in the middle and at the end, so the expected 2.3.4 shows that both are
    // cut.
    engine::Platform::Current().version = "2.3-release.4-release";
    world().LoadSceneNow("first");
    RootManager* root = RootManager::Instance.get();
    // Before its first frame the root still has its initial version; the platform's is read when
    // it starts.
    EXPECT_EQ(root->version, "0.1");
    world().Frame(0.02f);
    EXPECT_EQ(root->version, "2.3.4");
    EXPECT_FALSE(root->InNewVersion);
    engine::Platform::Current().version = saved;
}

TEST_F(RootManagerTest, ResetDataClearsProgressOnly) {
    world().LoadSceneNow("first");
    using game::PlayerData;
    PlayerData::SetCoins(50);
    PlayerData::SetTutorialDone(1);
    PlayerData::SetCurrentLevel(4);
    PlayerData::SetUnlockedLevel(5);
    PlayerData::SetProgressReserve(3);
    // From here on come the values the reset must keep. Sound is set off because a fresh install
    // reads on, so a wiped value would show.
    PlayerData::SetSoundOn(false);
    PlayerData::SetSelectedMap(2);
    PlayerData::SetEndlessCoins(900);
    RootManager::Instance->ResetData();
    // Reading after a restart shows that the reset reached the stored values and not just those in
    // memory.
    Restart();
    EXPECT_EQ(PlayerData::Coins(), 0);
    EXPECT_EQ(PlayerData::TutorialDone(), 0);
    EXPECT_EQ(PlayerData::CurrentLevel(), 0);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 0);
    EXPECT_EQ(PlayerData::ProgressReserve(), 0);
    EXPECT_FALSE(PlayerData::SoundOn());
    EXPECT_EQ(PlayerData::SelectedMap(), 2);
    EXPECT_EQ(PlayerData::EndlessCoins(), 900);
}

}  // namespace
