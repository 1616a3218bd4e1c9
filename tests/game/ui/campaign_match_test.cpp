// A campaign match in the real gameplay scene: the stored level is built with its budget, the
// clear-left button gives the budget back, reset rebuilds the level once, and a win moves on
// to the next level and unlocks it.
#include <gtest/gtest.h>

#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "game/modes/campaign/campaign_manager.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_win_all.h"
#include "game/ui/screen_fixture.h"

namespace {

using game::PlayerData;

class CampaignMatchTest : public testing_support::ScreenTest {
protected:
    int Budget(int level) const {
        const json_t* node = world_->templates().Expanded(tables_->campaign.levels[static_cast<size_t>(level)].builder);
        return (*node)["components"][0]["coin"].get<int>();
    }
    using json_t = nlohmann::json;
};

TEST_F(CampaignMatchTest, TheStoredLevelIsBuiltWithItsBudget) {
    PlayerData::SetCoins(5000);
    PlayerData::SetCurrentLevel(1);
    OpenScene("campaign");
    world().Advance(0.3f, kDt);
    EXPECT_EQ(PlayerData::Coins(), Budget(1)) << "the budget replaces the balance on the level's first frame";
    EXPECT_EQ(board->value_Right, 0);
    world().Advance(0.4f, kDt);
    EXPECT_EQ(board->value_Right, 5);
    EXPECT_EQ(game::GetText(board->txt_Coin.get()), std::to_string(Budget(1)));
    // spent coins come back with the clear-left button
    PlayerData::SetCoins(12);
    bar->Btn_RemoveObject_L();
    EXPECT_EQ(PlayerData::Coins(), Budget(1));
}

TEST_F(CampaignMatchTest, TwoQuickResetsBuildTheLevelOnce) {
    OpenScene("campaign");
    world().Advance(1.0f, kDt);
    ASSERT_EQ(board->value_Right, 3);
    bar->Btn_Reset();
    world().Advance(0.2f, kDt);
    bar->Btn_Reset();
    world().Advance(0.9f, kDt);
    EXPECT_EQ(board->value_Right, 0) << "the red side is back about a second after the last press";
    world().Advance(0.3f, kDt);
    EXPECT_EQ(board->value_Right, 3);
    world().Advance(2.0f, kDt);
    EXPECT_EQ(board->value_Right, 3);
}

TEST_F(CampaignMatchTest, AWinLeadsToTheNextLevelAndUnlocksIt) {
    OpenScene("campaign");
    world().Advance(1.0f, kDt);
    gm->isBattle = true;
    Screen("LeftWins")->SetActive(true);
    world().Frame(kDt);
    Screen("LeftWins")->GetComponent<game::PanelWinAll>()->Btn_NextLevel();
    EXPECT_EQ(PlayerData::CurrentLevel(), 1);
    EXPECT_EQ(PlayerData::UnlockedLevel(), 1);
    world().Advance(1.0f, kDt);
    EXPECT_EQ(board->value_Right, 5) << "level 2's red side";
    EXPECT_EQ(PlayerData::Coins(), Budget(1));
    ASSERT_NE(game::CampaignManager::Instance.get(), nullptr);
    EXPECT_EQ(game::CampaignManager::Instance->level, 1);
}

}  // namespace
