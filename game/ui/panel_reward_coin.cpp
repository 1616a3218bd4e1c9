#include "game/ui/panel_reward_coin.h"

#include <array>
#include <limits>
#include <optional>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "game/ui/coin_reward_table.h"
#include "game/ui/rewarded_offer.h"

namespace game {

RB_COMPONENT(PanelRewardCoin) {
    f.Field<engine::Ref<engine::GameObject>>("txtCoin", &PanelRewardCoin::txtCoin);
    f.Field<engine::Ref<engine::GameObject>>("panelNotInternet", &PanelRewardCoin::panelNotInternet);
}
RB_COMPONENT(PanelRewardCoinEndless) {
    f.Field<engine::Ref<engine::GameObject>>("txtCoin", &PanelRewardCoinEndless::txtCoin);
    f.Field("txtEndlessCoin", &PanelRewardCoinEndless::txtEndlessCoin);
    f.Field<engine::Ref<engine::GameObject>>("panelNotInternet", &PanelRewardCoinEndless::panelNotInternet);
    f.Field("number", &PanelRewardCoinEndless::number, engine::range::kNonNegative);
}

namespace {

// The board's tier, when it names a column of a row.
std::optional<int> Tier() {
    const GameController* board = GameController::Instance.get();
    if (!board || board->numWatched < 0 || board->numWatched >= CoinRewardTable::kTiers) return std::nullopt;
    return board->numWatched;
}

std::optional<CoinRewardTable::Row> LevelRow(const CoinRewardTable* table) {
    if (!table) return std::nullopt;
    return table->RowFor(PlayerData::CurrentLevel());
}

}  // namespace

void CoinRewardPopup::Awake() {
    uiCalls().On("WatchAds_Coin", [this] { WatchAds_Coin(); });
    uiCalls().On("BtnExit", [this] { BtnExit(); });
}

const CoinRewardTable* CoinRewardPopup::Table() const { return table ? table : CoinRewardTable::Current(); }

void CoinRewardPopup::WatchAds_Coin() { WatchRewardedVideo(*this, panelNotInternet, [this] { Pay(); }, RewardEvent()); }

void CoinRewardPopup::BtnExit() { gameObject().SetActive(false); }

void PanelRewardCoin::SetCoin(int first, int second, int third) {
    const std::optional<int> tier = Tier();
    if (!tier) return;
    const std::array<int, CoinRewardTable::kTiers> amounts{first, second, third};
    const CoinRewardTable* t = Table();
    SetText(txtCoin.get(), (t ? t->tierLabels[*tier] : std::string()) + std::to_string(amounts[*tier]));
}

void PanelRewardCoin::SetCoin2(int first, int second, int third) {
    if (const std::optional<int> tier = Tier()) {
        const std::array<int, CoinRewardTable::kTiers> amounts{first, second, third};
        PlayerData::AddCoins(amounts[*tier]);
    }
    if (GameController* board = GameController::Instance.get()) board->UpdateCoin();
}

void PanelRewardCoin::ShowOffer() {
    if (const auto row = LevelRow(Table())) SetCoin((*row)[0], (*row)[1], (*row)[2]);
}

void PanelRewardCoin::Pay() {
    if (const auto row = LevelRow(Table())) SetCoin2((*row)[0], (*row)[1], (*row)[2]);
    if (GameController* board = GameController::Instance.get()) board->CountWatchedVideo();
    gameObject().SetActive(false);
}

void PanelRewardCoinEndless::ShowOffer() {
    const CoinRewardTable* t = Table();
    if (const std::optional<int> step = t ? t->EndlessStep(number) : std::nullopt)
        SetText(txtCoin.get(), std::to_string(*step));
}

void PanelRewardCoinEndless::Pay() {
    const CoinRewardTable* t = Table();
    if (const std::optional<int> step = t ? t->EndlessStep(number) : std::nullopt) {
        PlayerData::AddEndlessCoins(*step);
        SetText(txtEndlessCoin.get(), std::to_string(PlayerData::EndlessCoins()));
    }
    if (number < std::numeric_limits<int>::max()) ++number;
    gameObject().SetActive(false);
}

}  // namespace game
