#pragma once
// The two coin reward popups of the match scenes. Each shows its offer when shown, plays a
// rewarded video from its watch button, pays when the reward is earned (at once with adverts
// off) and closes; the close button closes without a video.
//   PanelRewardCoin: the main wallet, by the stored campaign level's row of the reward table
//     and the match board's tier (numWatched 0..2, held at 2). A level without a row shows and
//     pays nothing, though the tier still moves on.
//   PanelRewardCoinEndless: the endless wallet, by the table's endless steps; `number` counts
//     the paid videos of this scene, and after the last step nothing more is paid.
// Wallets add with saturation: a total never wraps past the integer limit.
#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"

namespace game {

class CoinRewardTable;

class CoinRewardPopup : public engine::Component, public engine::ui::UiCallReceiver {
public:
    engine::Ref<engine::GameObject> txtCoin;           // the offered amount
    engine::Ref<engine::GameObject> panelNotInternet;  // the no-internet warning
    const CoinRewardTable* table = nullptr;            // the loaded table unless a test sets one

    void Awake() override;
    void OnEnable() override { ShowOffer(); }
    void WatchAds_Coin();
    void BtnExit();

protected:
    const CoinRewardTable* Table() const;
    virtual void ShowOffer() = 0;
    virtual void Pay() = 0;
    virtual const char* RewardEvent() const = 0;
};

class PanelRewardCoin : public CoinRewardPopup {
public:
    static constexpr const char* kRewardEvent = "ads_reward_show_coin";

    // The amount of the board's tier out of one row, or nothing at a tier outside 0..2.
    void SetCoin(int first, int second, int third);
    void SetCoin2(int first, int second, int third);

protected:
    void ShowOffer() override;
    void Pay() override;
    const char* RewardEvent() const override { return kRewardEvent; }
};

class PanelRewardCoinEndless : public CoinRewardPopup {
public:
    static constexpr const char* kRewardEvent = "ads_reward_show_coin_endless";

    engine::Ref<engine::GameObject> txtEndlessCoin;  // the endless balance after a payment
    int number = 0;                            // videos paid since the popup was made

protected:
    void ShowOffer() override;
    void Pay() override;
    const char* RewardEvent() const override { return kRewardEvent; }
};

}  // namespace game
