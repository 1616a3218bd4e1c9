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
    f.Field("isGreen", &PanelWinAll::isGreen);
    f.Field("txtSan", &PanelWinAll::txtSan);
    f.Field("txtCam", &PanelWinAll::txtCam);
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
    if (root && root->isEndless && endlessShown) endlessShown(isGreen);
    if (isGreen) {
        if (txtSan) txtSan->SetActive(!campaign);
        if (txtCam) txtCam->SetActive(campaign);
    }
}

void PanelWinAll::Start() {
    if (GameController* board = GameController::Instance.get()) board->CompleteHint();
}

PanelWinAll::Progress PanelWinAll::AfterWin(int current, int unlocked, int levels) {
    if (levels <= 0) return {current, unlocked};
    const int last = levels - 1;
    const int won = std::clamp(current, 0, last);
    const int next = std::min(won + 1, last);
    return {next, std::clamp(std::max(unlocked, next), 0, last)};
}

void PanelWinAll::Btn_NextLevel() {
    const SpawnManager* builder = SpawnManager::Instance.get();
    const int levels = builder ? builder->levelCount() : 0;
    if (levels > 0) {
        const Progress p = AfterWin(PlayerData::GetCurrentLevel(), PlayerData::GetUnlockedLevel(), levels);
        PlayerData::SetCurrentLevel(p.current);
        if (p.unlocked != PlayerData::GetUnlockedLevel()) PlayerData::SetUnlockedLevel(p.unlocked);
    }
    if (PanelGameplay* bar = gamePlay.get()) bar->NextLevel();
}

}  // namespace game
