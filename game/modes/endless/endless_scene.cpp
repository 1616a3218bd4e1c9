/*
 * Loads the endless tables and registers the scene; when the scene is built, joins the match scene
 * to the endless field and screen by handing references and click handlers across. Building sets
 * the mode flags first, then creates the match scene, the field and the screen, and wires them
 * last, because the wiring looks up what the earlier steps put in the world. Resetting goes back
 * over the same objects without building any.
 */
#include "game/modes/endless/endless_scene.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "engine/ui/hide_while_shown.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/root_manager.h"
#include "game/core/scene_names.h"
#include "game/core/ui_bridge.h"
#include "game/modes/endless/endless_data.h"
#include "game/modes/endless/endless_manager.h"
#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/endless_shop.h"
#include "game/modes/endless/endless_waves.h"
#include "game/modes/endless/panel_progress_endless.h"
#include "game/modes/endless/tower_manager.h"
#include "game/spawning/field_frame.h"
#include "game/ui/panel_gameplay.h"
#include "game/ui/panel_home.h"
#include "game/ui/panel_reward.h"
#include "game/ui/panel_win_all.h"
#include "engine/ui/slider.h"
#include "game/ui/panel_reward_coin.h"
#include "game/ui/panel_steps.h"
#include "game/ui/screen_scenes.h"
#include "game/ui/screen_part.h"

namespace game {

namespace {

// These own the loaded tables; SetCurrent is handed only bare pointers to them, so a table must
// live here as long as anything reads it.
std::unique_ptr<EndlessSettings> g_settings;
std::unique_ptr<EndlessShop> g_shop;
std::unique_ptr<EndlessWaves> g_waves;

// A null object, or one without a Button, is passed over quietly, so callers can hand in a lookup
// that found nothing.
void OnClick(engine::GameObject* o, const engine::Component* owner, std::function<void()> fn) {
    if (auto* b = o ? o->GetComponent<engine::ui::Button>() : nullptr) b->onClick.Add(owner, std::move(fn));
}

// Adds the Panel component only when the object has none. Title, Caption and Replay are optional
// children found by name, and Replay calls the very component found or added here.
template <class Panel>
void MakeEndPanel(engine::GameObject* panel, const char* title, const char* caption) {
    if (!panel) return;
    Panel* p = panel->GetComponent<Panel>();
    if (!p) p = panel->AddComponent<Panel>();
    if (engine::Transform* t = panel->transform().Find("Title")) SetText(&t->gameObject(), title);
    if (engine::Transform* t = panel->transform().Find("Caption")) SetText(&t->gameObject(), caption);
    if (engine::Transform* t = panel->transform().Find("Replay")) OnClick(&t->gameObject(), p, [p] { p->BtnReplay(); });
}

// The drawer's buttons become the shop's: a press charges the item's price and runs its row.
void TurnDrawerIntoShop(PanelGameplay& bar, EndlessManager& manager) {
    const EndlessShop* shop = manager.shop;
    for (const PanelGameplay::ItemButton& b : bar.itemButtons) {
        engine::GameObject* o = b.object.get();
        if (!o || !b.row) continue;
        // With no shop table the row is null for every button, so each button that has an item row
        // gets hidden.
        const ShopRow* row = shop ? shop->ForButton(b.row->handler) : nullptr;
        if (!row) {
            o->SetActive(false);
            continue;
        }
        o->SetName(row->op);
        auto* button = o->GetComponent<engine::ui::Button>();
        if (!button) continue;
        // Any handler the drawer put on the button goes first, otherwise it would run on the same
        // press as the shop's.
        button->onClick.Clear();
        const ItemRow* item = b.row;
        EndlessManager* m = &manager;
        // The handler keeps plain pointers to the manager, the shop row and the item row, so all
        // three must stay in place as long as the button can be pressed. The item pointer is
        // copied out of b, which leaves the handler independent of the bar's itemButtons entry.
        button->onClick.Add(m, [m, row, item] {
            GameController* board = GameController::Instance.get();
            // The lock is read at the press, not at wiring, so an unlock during the match counts
            // at once. A row without a reward, or a scene without a board, counts as unlocked. A
            // lock skips only the selection; Shop gets the row either way.
            const bool locked = row->reward && board && board->lock(*row->reward);
            if (!locked)
                if (GameManager* gm = GameManager::Instance.get()) gm->SelectForShop(*item);
            m->Shop(*row);
        });
    }
}

// A few shop rows are locked by another item's video than their drawer button's own (the
// machine gun waits for the magic staff's): the lock's badge moves to the button it locks.
void MoveLockBadges(PanelGameplay& bar, const EndlessShop& shop) {
    GameController* board = GameController::Instance.get();
    auto* popup = board && board->panelReward ? board->panelReward->GetComponent<PanelReward>() : nullptr;
    if (!popup) return;
    for (const ShopRow& row : shop.rows()) {
        if (!row.reward) continue;
        // The badge is found by the row's reward and the button by the row itself. When two rows
        // name the same reward there is still one badge, and it stays with the later row's button.
        engine::GameObject* badge = popup->LockIcon(*row.reward).get();
        engine::GameObject* button = bar.ButtonFor(row.button);
        if (!badge || !button) continue;
        engine::Transform* picture = button->transform().Find("Picture");
        engine::Transform* over = picture ? picture : &button->transform();
        if (badge->transform().parent() != over) badge->transform().SetParent(over, false);
    }
}

// The match board's warnings stack with the shop's, under the bars and the wallet, where the bars
// keep them clear of the battle button; like the shop's they wait while an end panel shows.
void JoinBoardWarnings(engine::GameObject& screen, std::initializer_list<engine::GameObject*> endPanels) {
    engine::GameObject* stack = ScreenPart(screen, "Warnings");
    GameController* board = GameController::Instance.get();
    if (!stack || !board) return;
    for (engine::GameObject* w : {board->panelLimitHumanLeft.get(), board->panelLimitHumanRight.get(), board->panelLimitCoin.get()}) {
        if (!w) continue;
        w->transform().SetParent(&stack->transform(), false);
        if (auto* wait = w->GetComponent<engine::ui::HideWhileShown>())
            for (engine::GameObject* p : endPanels)
                if (p) wait->panels.emplace_back(p);
    }
}

// Expects the match scene to be built already. Without a manager on the field it returns before
// wiring anything.
void WireEndless(engine::World& world, engine::GameObject& field, engine::GameObject& screen) {
    EndlessManager* manager = field.GetComponent<EndlessManager>();
    if (!manager) return;
    manager->txtCoin.reset(ScreenPart(screen, "Wallet/Coin"));
    manager->txtCoinArmor.reset(ScreenPart(screen, "Reinforce/Price"));
    manager->btnArmor.reset(ScreenPart(screen, "Reinforce"));
    manager->hand.reset(ScreenPart(screen, "Hand"));
    // The hint points at the fighters for sale from the cell after theirs in the drawer's list,
    // where it covers neither the field (a tower's foot stands just above the drawer) nor a
    // button, and goes with the list when another tab opens.
    if (PanelGameplay* bar = world.FindObjectOfType<PanelGameplay>())
        if (engine::GameObject* list = ScreenPart(bar->transform().root()->gameObject(), "Drawer/Lists/List0"))
            if (engine::GameObject* hint = manager->hand.get()) hint->transform().SetParent(&list->transform(), false);
    manager->notCharacter.reset(ScreenPart(screen, "Warnings/NoCharacter"));
    manager->notEquipment.reset(ScreenPart(screen, "Warnings/NoEquipment"));
    // NextTierPrice gives 0 when no tier is left, and the label then falls back to the first
    // tier's price. With tiers at 100 and 250, a fresh manager shows 100. front() needs a
    // non-empty list, which EndlessSettings::Load checks.
    SetText(manager->txtCoinArmor.get(), std::to_string(manager->NextTierPrice() ? manager->NextTierPrice()
                                                                                  : manager->settings->tiers.front().price));
    OnClick(manager->btnArmor.get(), manager, [manager] { manager->Reward1(); });

    // More endless coins for a rewarded video, by the reward table's endless steps.
    if (engine::GameObject* popup = ScreenPart(screen, "CoinReward/Popup")) {
        if (auto* offer = popup->GetComponent<PanelRewardCoinEndless>()) offer->txtEndlessCoin = manager->txtCoin;
        OnClick(ScreenPart(screen, "Wallet/MoreCoins"), manager, [popup] { popup->SetActive(true); });
    }

    engine::GameObject* leftWins = ScreenPart(screen, "PanelEndLeftWins");
    engine::GameObject* rightWins = ScreenPart(screen, "PanelEndRightWins");
    MakeEndPanel<PanelEndLeftWins>(leftWins, "Blue wins!", "The red tower has fallen");
    MakeEndPanel<PanelEndRightWins>(rightWins, "Red wins!", "The blue tower has fallen");
    JoinBoardWarnings(screen, {leftWins, rightWins});
    // Each tower's hit points stand over the tower itself; both towers stay in view at every
    // window shape.
    const auto healthOf = [](TowerManager* t) { return t ? ScreenPart(t->gameObject(), "Health") : nullptr; };
    engine::GameObject* leftHealth = healthOf(manager->leftTower.get());
    engine::GameObject* rightHealth = healthOf(manager->rightTower.get());
    auto* frame = world.FindObjectOfType<FieldFrame>();
    // Both towers receive the same two end panels and the same two labels, whichever side they
    // stand on, so either one can reach the panel for either outcome.
    for (TowerManager* t : {manager->leftTower.get(), manager->rightTower.get()}) {
        if (!t) continue;
        t->panelEndLeftWins.reset(leftWins);
        t->panelEndRightWins.reset(rightWins);
        t->txtLeftTower.reset(leftHealth);
        t->txtRightTower.reset(rightHealth);
        t->effectSeconds = manager->settings->effectSeconds;
        if (frame) frame->keepInView.emplace_back(&t->gameObject());
    }
    auto* panel = screen.GetComponent<PanelProgressEndless>();
    for (const char* probe : {"ProbeLeft", "ProbeRight"})
        if (engine::GameObject* p = ScreenPart(field, probe))
            if (auto* c = p->GetComponent<CheckProgress>()) c->progress.reset(panel);

    // The endless match begins by itself: the battle button has nothing to start.
    if (GameController* board = GameController::Instance.get()) SetShown(board->btn_Battle, false);
    if (PanelGameplay* bar = world.FindObjectOfType<PanelGameplay>()) {
        if (manager->shop) MoveLockBadges(*bar, *manager->shop);
        TurnDrawerIntoShop(*bar, *manager);
    }
}

}  // namespace

void RegisterEndlessScene(engine::World& world, const std::string& dataDir) {
    const ItemTemplates* item_templates = DataTables::Loaded() ? &DataTables::Current().dataItemTemplates.data : nullptr;
    const ItemTable* items = DataTables::Loaded() ? &DataTables::Current().items : nullptr;
    // Loading comes before any global changes, so a DataError leaves the previous tables current
    // and the scene unregistered.
    EndlessData data = LoadEndlessData(dataDir + "/modes/endless", item_templates, items);
    auto settings = std::make_unique<EndlessSettings>(std::move(data.settings));
    auto shop = std::make_unique<EndlessShop>(std::move(data.shop));
    auto waves = std::make_unique<EndlessWaves>(std::move(data.waves));
    // Each new table is made current before its global takes it over. That assignment destroys the
    // table held before, so in the other order a second registration would leave the current
    // pointer on freed memory in between.
    EndlessWaves::SetCurrent(waves.get());
    g_waves = std::move(waves);
    EndlessSettings::SetCurrent(settings.get());
    EndlessShop::SetCurrent(shop.get());
    g_settings = std::move(settings);
    g_shop = std::move(shop);
    world.RegisterScene(kEndlessScene, BuildEndlessScene);
    PanelHome::endlessReady = true;
    PanelGameplay::resetEndless = [] { ResetEndlessMatch(); };
    // The losing side's slider drops to 0: leftWon true picks objRight, false picks objLeft.
    // Without a progress panel or that slider nothing happens.
    PanelWinAll::endlessShown = [](bool leftWon) {
        if (PanelProgressEndless* panel = PanelProgressEndless::Instance.get())
            if (engine::ui::Slider* s = (leftWon ? panel->objRight : panel->objLeft).get()) s->SetValue(0);
    };
}

void BuildEndlessScene(engine::World& world) {
    // The mode first, so the bar and the board set themselves up for it.
    world.Instantiate("RootManager", engine::Vec3{});
    if (RootManager* root = RootManager::Instance.get()) {
        root->isEndless = true;
        root->isCampaigns = false;
    }
    // WireEndless finds the board through Instance and the bar through FindObjectOfType, so the
    // match scene has to exist before it runs.
    BuildMatchScene(world);
    engine::GameObject& field = world.Instantiate("EndlessField", engine::Vec3{});
    engine::GameObject& screen = world.Instantiate("EndlessScreen", engine::Vec3{});
    WireEndless(world, field, screen);
}

// Nothing is instantiated here, so the references and handlers set by WireEndless stay in use. The
// end panels are hidden through each tower, which still covers both panels when one tower is
// missing.
void ResetEndlessMatch() {
    EndlessManager& m = EndlessManager::Instance();
    for (TowerManager* t : {m.leftTower.get(), m.rightTower.get()})
        if (t) {
            t->gameObject().SetActive(true);
            SetShown(t->panelEndLeftWins, false);
            SetShown(t->panelEndRightWins, false);
        }
    if (GameManager* gm = GameManager::Instance.get()) gm->isBattle = true;
    if (GameController* board = GameController::Instance.get()) {
        SetShown(board->btn_Battle, false);
        board->matchRecord = {};
    }
    m.InitEndless();
    SetShown(m.btnArmor, true);
    // Read after InitEndless, so the label shows the price the reset leaves in force, not that of
    // the tier reached before.
    SetText(m.txtCoinArmor.get(), std::to_string(m.NextTierPrice()));
}

}  // namespace game
