/*
 * Registers the home and match scenes and fills a built match scene with its popups. SetUpScreens
 * loads the reward table and registers the builders; BuildMatchScene then builds the free-play
 * scene before AddMatchScreens searches it for the in-match bar. Everything added is wired from
 * that bar, through handles that stay empty when a popup is absent.
 */
#include "game/ui/screen_scenes.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/ui/hide_while_shown.h"
#include "game/core/game_controller.h"
#include "game/core/item_table.h"
#include "game/core/scene_names.h"
#include "game/spawning/free_play_scene.h"
#include "game/ui/coin_reward_table.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_reward.h"
#include "game/ui/panel_settings.h"
#include "game/ui/screen_fit.h"
#include "game/ui/screen_part.h"

namespace game {

namespace {

// Owns the table that CoinRewardTable's current pointer refers to, so it must live as long as that
// pointer is in use.
std::unique_ptr<CoinRewardTable> g_coinRewards;

// The in-match screen's own empty stand-ins for the popups give way to the real ones.
void DropStandIn(engine::World& world, engine::GameObject& screen, const char* name) {
    // Only direct children are compared, so popups nested deeper keep their names without being
    // removed.
    for (engine::Transform* child : screen.transform().children())
        if (child->gameObject().name() == name) world.Destroy(&child->gameObject());
}

// The lock lies over the button's picture, dimming it, with its badge in the picture's corner;
// the name below stays as it is.
void LockRewardedItems(engine::World& world, PanelGameplay& bar, PanelReward& popup) {
    for (const PanelGameplay::ItemButton& b : bar.itemButtons) {
        // Buttons without a row, a reward or an object get no lock.
        if (!b.row || !b.row->reward || !b.object) continue;
        engine::Transform* picture = b.object->transform().Find("Picture");
        engine::Transform* over = picture ? picture : &b.object->transform();
        engine::GameObject& icon = world.Instantiate("RewardLock", engine::Vec3{}, engine::Vec3{}, over);
        popup.LockIcon(*b.row->reward).reset(&icon);
    }
}

}  // namespace

void SetUpScreens(engine::World& world, const std::string& dataDir) {
    // Load comes first: if it throws, the earlier table stays current and no scene is registered.
    auto table = std::make_unique<CoinRewardTable>(CoinRewardTable::Load(dataDir + "/ui/coin_rewards.json"));
    CoinRewardTable::SetCurrent(table.get());
    // The assignment frees any earlier table, so the current pointer has to be moved to the new
    // one before this.
    g_coinRewards = std::move(table);
    if (!world.HasScene(kHomeScene)) world.RegisterScene(kHomeScene, BuildHomeScene);
    // Registers only over an existing scene, so without free play no match scene appears.
    if (world.HasScene(kGameplayScene)) world.RegisterScene(kGameplayScene, BuildMatchScene);
}

void BuildHomeScene(engine::World& world) {
    for (const char* t : {"RootManager", "AudioManager", "EventSystem", "HomeScreen"})
        world.Instantiate(t, engine::Vec3{});
}

void BuildMatchScene(engine::World& world) {
    BuildFreePlayScene(world);
    AddMatchScreens(world);
}

void AddMatchScreens(engine::World& world) {
    PanelGameplay* bar = world.FindObjectOfType<PanelGameplay>();
    if (!bar) {
        engine::LogWarning("match screens: the scene has no in-match bar");
        return;
    }
    engine::GameObject& screen = bar->transform().root()->gameObject();
    DropStandIn(world, screen, "SettingsPopup");
    DropStandIn(world, screen, "CoinRewardPopup");
    engine::GameObject& popups = world.Instantiate("MatchPopups", engine::Vec3{}, engine::Vec3{}, &screen.transform());

    engine::GameObject* settings = ScreenPart(popups, "SettingsPopup");
    bar->panelSetting.reset(settings);
    // The settings panel needs the way back to the bar as well as the bar's handle to it.
    if (auto* panel = settings ? settings->GetComponent<PanelSettings>() : nullptr) panel->panelGame.reset(bar);
    bar->panelCoinReward.reset(ScreenPart(popups, "CoinRewardPopup"));
    // The coin hand waits for the real popup, not the stand-in it was written against.
    if (engine::GameObject* hand = bar->handCoin.get())
        if (auto* wait = hand->GetComponent<engine::ui::HideWhileShown>()) wait->panels = {bar->panelCoinReward};
    engine::GameObject* reward = ScreenPart(popups, "RewardPopup");
    if (GameController* board = GameController::Instance.get()) board->panelReward.reset(reward);
    // Locks need both the bar's buttons and the popup that keeps the icon handles; without the
    // popup no icon is made.
    if (auto* popup = reward ? reward->GetComponent<PanelReward>() : nullptr) LockRewardedItems(world, *bar, *popup);

    // An existing ScreenFit is kept, so its template values survive and no second one competes for
    // the scaler.
    if (!screen.GetComponent<ScreenFit>()) screen.AddComponent<ScreenFit>();
    world.Instantiate("MatchBackground", engine::Vec3{});
}

}  // namespace game
