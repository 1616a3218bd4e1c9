#pragma once
// The reward popups of a match on the game's own data: the match board, the audio manager, the
// popups as the gameplay screen gets them, an advert manager and the analytics front on the
// stand-in clients (rewarded videos are watched to the end unless a test says otherwise).
#include <string>

#include "engine/core/template_library.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/layer_setup.h"
#include "game/core/match_fixture.h"
#include "game/services/ads_fixture.h"
#include "game/services/analytics/analytics_front.h"
#include "game/ui/coin_reward_table.h"
#include "game/ui/panel_reward.h"
#include "game/ui/panel_reward_coin.h"

namespace testing_support {

struct PopupTest : AdsFixture {
    std::unique_ptr<game::DataTables> tables;
    game::CoinRewardTable coins;
    game::GameController* board = nullptr;
    game::GameManager* gm = nullptr;
    engine::GameObject* popups = nullptr;
    engine::GameObject* noInternet = nullptr;
    game::PanelReward* unlock = nullptr;
    game::PanelRewardCoin* coinPopup = nullptr;

    void SetUp() override {
        UseGameData(world);
        tables = CopyGameTables();
        game::DataTables::SetCurrent(tables.get());
        coins = game::CoinRewardTable::Load(DataDir() + "/ui/coin_rewards.json");
        game::CoinRewardTable::SetCurrent(&coins);
        world.Instantiate("MatchBoard", engine::Vec3{});
        world.Instantiate("AudioManager", engine::Vec3{});
        popups = &world.Instantiate("MatchPopups", engine::Vec3{});
        noInternet = &popups->transform().Find("NoInternet")->gameObject();
        unlock = popups->GetComponentInChildren<game::PanelReward>(true);
        coinPopup = popups->GetComponentInChildren<game::PanelRewardCoin>(true);
        board = game::GameController::Instance.get();
        gm = game::GameManager::Instance.get();
        board->panelReward.reset(&unlock->gameObject());
        for (const game::RewardItemInfo& r : game::kRewardItems)
            unlock->LockIcon(r.item).reset(&world.CreateObject(std::string(r.overlay)));
        world.CreateObject("AnalyticsFront").AddComponent<game::AnalyticsFront>();
        StartAds();
    }
    void TearDown() override {
        game::CoinRewardTable::SetCurrent(nullptr);
        game::DataTables::SetCurrent(nullptr);
    }

    // A locked item's button: opens the unlock popup and marks the item.
    void Press(const char* handler) { ASSERT_TRUE(gm->PressItem(handler, nullptr)) << handler; }
    // Long enough for a rewarded video to play out or for the wait for one to give up.
    void PlayOut() { Run(game::AdsManager::kRewardWaitSeconds + 1.0f); }
    int EventCount(const std::string& name) const {
        int n = 0;
        for (const std::string& e : EventNames()) n += e == name;
        return n;
    }
};

}  // namespace testing_support
