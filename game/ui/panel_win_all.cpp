#include "game/ui/panel_win_all.h"

#include <algorithm>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"
#include "game/spawning/spawn_manager.h"
#include "game/ui/panel_gameplay.h"

namespace game {

RB_COMPONENT(PanelWinAll) {
    f.Field("Time", &PanelWinAll::Time, engine::range::Duration(3600));
    f.Field("isLeftWin", &PanelWinAll::isLeftWin);
    f.Field("txtFreePlay", &PanelWinAll::txtFreePlay);
    f.Field("txtCampaign", &PanelWinAll::txtCampaign);
    f.Field("gamePlay", &PanelWinAll::gamePlay);
}

void PanelWinAll::Awake() {
    uiCalls().On("Btn_NextLevel", [this] { Btn_NextLevel(); });
    uiCalls().On("HidePanel", [this] { HidePanel(); });
}

void PanelWinAll::OnEnable() {
    const RootManager* root = RootManager::Instance.get();
    const bool campaign = root && root->isCampaigns;
    // A hide left from an earlier showing never cuts this one short.
    CancelInvoke();
    if (!campaign) HideAfter(static_cast<float>(Time));
    if (root && root->isEndless && endlessShown) endlessShown(isLeftWin);
    if (isLeftWin) {
        if (txtFreePlay) txtFreePlay->SetActive(!campaign);
        if (txtCampaign) txtCampaign->SetActive(campaign);
        if (campaign) StoreWin();
    }
}

void PanelWinAll::Start() {
    if (GameController* board = GameController::Instance.get()) board->CompleteHint();
}

int PanelWinAll::UnlockedAfterWin(int won, int unlocked, int levels) {
    if (levels <= 0) return unlocked;
    const int kept = std::clamp(unlocked, 0, levels);
    // A stored level the list does not hold was never built, so never won.
    if (won < 0 || won >= levels) return kept;
    return std::max(kept, won + 1);
}

int PanelWinAll::LevelAfter(int current, int levels) {
    if (levels <= 0) return current;
    return std::min(std::clamp(current, 0, levels - 1) + 1, levels - 1);
}

int PanelWinAll::LevelCount() {
    const SpawnManager* builder = SpawnManager::Instance.get();
    return builder ? builder->levelCount() : 0;
}

void PanelWinAll::StoreWin() const {
    const int unlocked = UnlockedAfterWin(PlayerData::GetCurrentLevel(), PlayerData::GetUnlockedLevel(), LevelCount());
    if (unlocked != PlayerData::GetUnlockedLevel()) PlayerData::SetUnlockedLevel(unlocked);
}

void PanelWinAll::Btn_NextLevel() {
    // The win was stored when the panel showed; here the current level only moves on.
    if (const int levels = LevelCount(); levels > 0)
        PlayerData::SetCurrentLevel(LevelAfter(PlayerData::GetCurrentLevel(), levels));
    if (PanelGameplay* bar = gamePlay.get()) bar->NextLevel();
}

}  // namespace game
