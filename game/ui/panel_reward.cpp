#include "game/ui/panel_reward.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/item_table.h"
#include "game/core/ui_bridge.h"
#include "game/ui/panel_steps.h"
#include "game/ui/rewarded_offer.h"

namespace game {

namespace {

using LockField = engine::Ref<engine::GameObject> PanelReward::*;

// In the order of kRewardItems.
constexpr std::array<LockField, kRewardItemCount> kLockFields = {
    &PanelReward::lockLight_Red, &PanelReward::lockLight_Blue, &PanelReward::lockTesla,
    &PanelReward::lockStar,     &PanelReward::lockDragon,    &PanelReward::lockStaff,
    &PanelReward::lockMagic,    &PanelReward::lockLaser,      &PanelReward::lockAuto12,
    &PanelReward::lockPower,    &PanelReward::lockBattleRobot,
};

}  // namespace

RB_COMPONENT(PanelReward) {
    for (size_t i = 0; i < kRewardItemCount; ++i) f.Field(std::string(kRewardItems[i].overlay), kLockFields[i]);
    f.Field("panelNotInternet", &PanelReward::panelNotInternet);
    f.Field("txtItem", &PanelReward::txtItem);
}

void PanelReward::Awake() {
    uiCalls().On("WatchVideo", [this] { WatchVideo(); });
    uiCalls().On("Btn_OffPopup", [this] { Btn_OffPopup(); });
}

void PanelReward::OnEnable() {
    const GameController* board = GameController::Instance.get();
    if (!board || !board->lastAsked || !txtItem || !DataTables::Loaded()) return;
    const DataTables& tables = DataTables::Current();
    for (const ItemRow& row : tables.items.rows())
        if (row.reward == board->lastAsked) SetText(txtItem.get(), tables.dataText.text.Text(row.nameField));
}

engine::Ref<engine::GameObject>& PanelReward::LockIcon(RewardItem item) { return this->*kLockFields[Index(item)]; }

void PanelReward::WatchVideo() {
    WatchRewardedVideo(*this, panelNotInternet, [this] { Pay(); }, kUnlockEvent);
}

void PanelReward::Pay() {
    UnlockPressed();
    Hide();
}

void PanelReward::Btn_OffPopup() {
    Hide();
    if (GameController* board = GameController::Instance.get()) board->ResetPress_ItemVideo();
}

void PanelReward::UnlockPressed() {
    GameController* board = GameController::Instance.get();
    if (!board) return;
    for (const RewardItemInfo& info : kRewardItems) {
        if (!board->pressed(info.item)) continue;
        SetShown(LockIcon(info.item), false);
        board->lock(info.item) = false;
    }
    board->pressMarks.fill(false);
}

void PanelReward::Hide() { gameObject().SetActive(false); }

}  // namespace game
