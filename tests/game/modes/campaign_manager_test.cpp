// The campaign level builder: the budget on the first frame, the red side half a second later
// (equipment, the 10-unit limit, the units), the kind flags, and a level removed or unknown.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/template_library.h"
#include "engine/ui/label.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/ui/panel_gameplay.h"

namespace {

using game::CampaignManager;
using game::Item;
using game::PlayerData;

class CampaignManagerTest : public testing_support::MatchTest {
protected:
    void SetUp() override {
        MatchTest::SetUp();
        OpenMatch("campaign", [this] {
            coinLabel = &world().CreateObject("Coin");
            coinLabel->AddComponent<engine::ui::Label>();
            board->txt_Coin.reset(coinLabel);
            panel = &world().CreateObject("LimitRight");
            panel->SetActive(false);
            board->panelLimitHumanRight.reset(panel);
        });
    }
    // A copy of level `number`'s own template, as the playfield builder makes it.
    CampaignManager* Place(int number) {
        const std::string name = tables_->campaign.levels[static_cast<size_t>(number - 1)].builder;
        engine::GameObject& copy = world().Instantiate(name, engine::Vec3{});
        level = &copy;
        return copy.GetComponent<CampaignManager>();
    }
    // The first frame, then the build 0.5 s later.
    void Build() {
        world().Frame(0.02f);
        world().Advance(0.55f);
    }
    std::string CoinText() const { return coinLabel->GetComponent<engine::ui::Label>()->text; }
    // Every copy recorded on the right side (armour taken up is gone from the field, not the list).
    size_t RightObjects() const { return board->listObject_Right.size(); }
    // Clears the red side as the board's button does, and waits for the removals.
    void ClearRight() {
        board->RemoveObject_Right();
        world().Frame(0.02f);
        board->value_Right = 0;  // stand-in machines do not yet report their own removal
    }

    engine::GameObject* coinLabel = nullptr;
    engine::GameObject* panel = nullptr;
    engine::GameObject* level = nullptr;
};

TEST_F(CampaignManagerTest, TheFirstFrameReplacesTheBalanceWithTheBudget) {
    for (int coin : {300, 0}) {
        PlayerData::SetCoins(900);
        CampaignManager* c = Place(1);
        c->coin = coin;
        world().Frame(0.02f);
        EXPECT_EQ(PlayerData::Coins(), coin);
        EXPECT_EQ(CoinText(), std::to_string(coin));
        // the clear-left button reads the budget of the level being played
        ASSERT_TRUE(game::PanelGameplay::levelCoinBudget);
        EXPECT_EQ(game::PanelGameplay::levelCoinBudget(), coin);
        world().Destroy(level);
        world().Frame(0.02f);
    }
    EXPECT_EQ(game::PanelGameplay::levelCoinBudget(), std::nullopt);
}

TEST_F(CampaignManagerTest, LevelOneOnAnEmptyRightSide) {
    Place(1);
    world().Frame(0.02f);
    world().Advance(0.4f);
    EXPECT_EQ(board->value_Right, 0) << "nothing before the half second";
    world().Advance(0.15f);
    EXPECT_EQ(board->value_Right, 3);
    EXPECT_EQ(RightObjects(), 6u);  // three weapons, three fighters
    EXPECT_TRUE(gm->isRagdoll_Level);
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(CampaignManagerTest, TheUnitLimitIsTestedOnceBeforeTheFirstUnit) {
    const struct {
        int before, after;
        bool warned;
    } cases[] = {{9, 12, false}, {10, 10, true}};
    for (const auto& c : cases) {
        ClearRight();
        for (int i = 0; i < c.before; ++i) AddUnit(false);
        panel->SetActive(false);
        Place(1);
        Build();
        EXPECT_EQ(board->value_Right, c.after) << c.before;
        EXPECT_EQ(panel->activeSelf(), c.warned) << c.before;
        EXPECT_EQ(gm->isRagdoll_Level, !c.warned) << c.before;
        // the equipment is placed either way
        EXPECT_EQ(RightObjects(), static_cast<size_t>(c.before + 3 + (c.after - c.before))) << c.before;
        world().Destroy(level);
        world().Frame(0.02f);
    }
}

TEST_F(CampaignManagerTest, LargeLevelsCountEveryUnitEntry) {
    const struct {
        int level, units, copies;
    } cases[] = {{8, 13, 37}, {24, 16, 51}, {30, 22, 50}};
    for (const auto& c : cases) {
        ClearRight();
        Place(c.level);
        Build();
        EXPECT_EQ(board->value_Right, c.units) << "level " << c.level;
        EXPECT_EQ(RightObjects(), static_cast<size_t>(c.copies)) << "level " << c.level;
        world().Destroy(level);
        world().Frame(0.02f);
    }
}

TEST_F(CampaignManagerTest, TheBuildClearsUnitSelectionsAndLeavesItemSelections) {
    gm->flag(Item::isRagdollFighter) = true;
    gm->flag(Item::isKnife) = true;
    Place(1);
    Build();
    EXPECT_FALSE(gm->flag(Item::isRagdollFighter));
    EXPECT_TRUE(gm->flag(Item::isKnife));
    EXPECT_TRUE(gm->isRagdoll_Level);
}

TEST_F(CampaignManagerTest, ALevelRemovedBeforeItsBuildNeverBuilds) {
    Place(1);
    world().Frame(0.02f);
    world().Advance(0.2f);
    world().Destroy(level);
    world().Advance(1.0f);
    EXPECT_EQ(board->value_Right, 0);
    EXPECT_EQ(RightObjects(), 0u);
    Place(1);
    Build();
    EXPECT_EQ(board->value_Right, 3);
}

TEST_F(CampaignManagerTest, ALevelIndexOutsideTheTableBuildsNothing) {
    for (int index : {30, -1, 29}) {
        gm->flag(Item::isBoneFighter) = true;
        CampaignManager* c = Place(30);
        c->level = index;
        Build();
        EXPECT_FALSE(gm->flag(Item::isBoneFighter)) << index;  // the flags are cleared all the same
        EXPECT_EQ(board->value_Right, index == 29 ? 22 : 0) << index;
        world().Destroy(level);
        world().Frame(0.02f);
    }
}

TEST_F(CampaignManagerTest, ASecondLevelCopyRemovesItselfAndBuildsNothing) {
    Place(1);
    engine::GameObject* first = level;
    Place(2);
    Build();
    EXPECT_EQ(CampaignManager::Instance.get(), first->GetComponent<CampaignManager>());
    EXPECT_EQ(board->value_Right, 3);
}

}  // namespace
