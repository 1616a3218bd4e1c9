/*
 * Runs an endless match: it waits for blue's first unit, sends red waves, and handles shop
 * purchases and reinforcement tiers. Awake fills in the data, Start calls InitEndless, and a
 * repeating check then turns into the repeating WaveStep once the board's left side has a unit.
 * Purchases create the copy first and charge second; both steps read the price from
 * GameManager::coinCurrent, so it must be set before Shop runs. The board's left and right records
 * are shared by all spawning, and `listPeople` supplies the fighters that equipment is fitted to.
 */
#include "game/modes/endless/endless_manager.h"

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/audio_manager.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "game/ui/panel_steps.h"
#include "game/fighter/character_controller.h"
#include "game/machines/machine_manager.h"
#include "game/spawning/spawn_effect.h"
#include "game/modes/endless/endless_settings.h"
#include "game/modes/endless/endless_shop.h"
#include "game/modes/endless/endless_waves.h"
#include "game/modes/endless/panel_progress_endless.h"
#include "game/modes/endless/tower_manager.h"

namespace game {

RB_COMPONENT(EndlessManager) {
    f.Field("txtCoin", &EndlessManager::txtCoin);
    f.Field("txtCoinArmor", &EndlessManager::txtCoinArmor);
    f.Field("btnArmor", &EndlessManager::btnArmor);
    f.Field("health", &EndlessManager::health, engine::range::Between(0, 1e9));
    f.Field("leftTower", &EndlessManager::leftTower);
    f.Field("rightTower", &EndlessManager::rightTower);
    f.Field("hand", &EndlessManager::hand);
    f.Field("notCharacter", &EndlessManager::notCharacter);
    f.Field("notEquipment", &EndlessManager::notEquipment);
    f.Field("effect_Spawn", &EndlessManager::effect_Spawn);
}

namespace {

// A warning hides itself: each showing schedules its own hide on the warning, so the manager's
// cancelling of its own timers never leaves a warning on screen.
class WarningHide : public engine::Component {
public:
    void HideIn(float seconds) {
        Invoke([this] { gameObject().SetActive(false); }, seconds);
    }
};

GameController* Board() { return GameController::Instance.get(); }

// A tower machine keeps its place: the war machine's own "isTower" switch.
void HoldMachinePlace(engine::GameObject& machine) {
    if (auto* m = machine.GetComponent<MachineManager>()) m->isTower = true;
}

}  // namespace

// Values already present win over the loaded data, and a `health` of 0 means take the tower health
// from the settings. `settings` must be resolved before the point lists, which are copied from it.
void EndlessManager::Awake() {
    // Everything the endless mode creates fights from the moment it is made.
    if (GameManager* gm = GameManager::Instance.get()) gm->isBattle = true;
    if (DataTables::Loaded() && !dataItemTemplates) dataItemTemplates = &DataTables::Current().dataItemTemplates.data;
    if (!shop) shop = EndlessShop::Current();
    if (!waves) waves = EndlessWaves::Current();
    if (!settings) settings = &EndlessSettings::Current();
    if (pointLeft.empty()) pointLeft = settings->pointLeft;
    if (pointRight.empty()) pointRight = settings->pointRight;
    if (pointLeftReward.empty()) pointLeftReward = settings->pointReward;
    if (health == 0) health = settings->towerHealth;
    uiCalls().On("Reward1", [this] { Reward1(); });
    // The handler keeps a pointer to the row, so the shop's rows must stay in place for as long as
    // the calls can arrive.
    if (shop)
        for (const ShopRow& row : shop->rows()) uiCalls().On(row.op, [this, r = &row] { Shop(*r); });
}

void EndlessManager::Start() {
    // The hand hint is shown on the first visit only; the stored mark is set as soon as it
    // appears, not when the player acts on it.
    if (PlayerData::EndlessHandShown() != 0) {
        SetShown(hand, false);
    } else {
        SetShown(hand, true);
        PlayerData::SetEndlessHandShown(1);
    }
    InitEndless();
}

void EndlessManager::InitEndless() {
    if (TowerManager* t = leftTower.get()) t->Heal();
    if (TowerManager* t = rightTower.get()) t->Heal();
    TowerManager::matchOver = false;
    numberReward_ = 1;
    wave = 0;
    waveReached = 0;
    fallen = Fallen::None;
    running_ = false;
    // Clears timers of the previous match first; otherwise an old wave timer would keep running
    // beside the new battle check.
    CancelInvoke();
    InvokeRepeating([this] { StartEndlessBattle(); }, settings->battleCheckFirst, settings->battleCheckPeriod);
    if (PanelProgressEndless* panel = PanelProgressEndless::Instance.get()) panel->ResetEndless();
    else PlayerData::SetEndlessCoins(settings->startCoins);
}

void EndlessManager::StartEndlessBattle() {
    if (GameManager* gm = GameManager::Instance.get()) gm->isBattle = true;
    const GameController* board = Board();
    // Until the left side holds a unit this returns early and the repeating check simply tries
    // again.
    if (!board || board->value_Left < 1) return;
    SetShown(hand, false);
    // Ends the battle check that led here before the wave timer starts, so the start is not
    // repeated during the match. The wave timer has no initial delay.
    CancelInvoke();
    running_ = true;
    if (GameController* b = Board()) b->BattleStarted();
    InvokeRepeating([this] { WaveStep(); }, 0, settings->wavePeriod);
}

// Leaves `waveReached` alone, so the best wave of the match can still be read after stopping;
// InitEndless is what resets it.
void EndlessManager::StopGame() {
    numberReward_ = 1;
    wave = 0;
    running_ = false;
    CancelInvoke();
}

// An exact balance is enough, and without a game manager the price counts as 0.
bool EndlessManager::Covers() const {
    const GameManager* gm = GameManager::Instance.get();
    return PlayerData::EndlessCoins() >= (gm ? gm->coinCurrent : 0);
}

// Repeats the balance test because callers run it even when nothing was created. With 50 coins and
// a price of 80, the spawn returned null, and this shows the limit panel and leaves the 50
// untouched; with 80 coins the balance drops to 0.
void EndlessManager::BuyCoin() {
    const GameManager* gm = GameManager::Instance.get();
    const int price = gm ? gm->coinCurrent : 0;
    const int balance = PlayerData::EndlessCoins();
    if (balance < price) {
        if (GameController* board = Board()) SetShown(board->panelLimitCoin, true);
        return;
    }
    // A price below 0 would credit the wallet; the wallet only ever falls by a purchase.
    PlayerData::SetEndlessCoins(balance - std::max(price, 0));
    SetText(txtCoin.get(), std::to_string(PlayerData::EndlessCoins()));
}

// Makes the copy and its effect but records nothing; each caller has to put the copy on the right
// side of the board.
engine::GameObject* EndlessManager::Create(const engine::Template& t, engine::Vec3 at) {
    engine::GameObject& copy = world().Instantiate(t, at, engine::Vec3{});
    Spawn_Effect(at);
    return &copy;
}

// Equipment is recorded on its side of the board, so clearing a side removes it too.
void EndlessManager::RecordObject(bool left, engine::GameObject* obj) {
    if (GameController* board = Board()) left ? board->AddObject_Left(obj, 1) : board->AddObject_Right(obj, 1);
}

engine::GameObject* EndlessManager::SpawnEntitiesObj(const engine::Template& t, engine::Vec3 at) {
    if (!Covers()) return nullptr;
    engine::GameObject* copy = Create(t, at);
    RecordObject(true, copy);
    return copy;
}

// Returns null without creating anything when the balance is short. The charge itself is left to
// BuyCoin.
engine::GameObject* EndlessManager::SpawnEntitiesPeople(const engine::Template& t, engine::Vec3 at) {
    if (!Covers()) return nullptr;
    engine::GameObject* copy = Create(t, at);
    if (GameController* board = Board()) board->AddUnit_Left(copy, 1);
    // Append only: pending purchases refer to fighters by their position in this list, so removing
    // or reordering entries would tie them to someone else.
    listPeople.emplace_back(copy);
    return copy;
}

// Red's copies cost nothing, so there is no balance test. `registered` decides between a counted
// unit and an object that is only recorded.
engine::GameObject* EndlessManager::SpawnEntitiesEnemy(const engine::Template& t, engine::Vec3 at, bool registered) {
    engine::GameObject* copy = Create(t, at);
    if (registered) {
        if (GameController* board = Board()) board->AddUnit_Right(copy, 1);
    } else {
        RecordObject(false, copy);
    }
    return copy;
}

// Makes a reinforcement without a balance test, since Reward1 has already taken the tier's price.
// Guards and tower machines count as units, anything else is recorded as an object. `fighter` and
// `tower` must not both be true, or the copy would be added to the units twice; Reward1 derives
// them from one value, so at most one is set.
engine::GameObject* EndlessManager::SpawnEntitiesPlayer(const engine::Template& t, engine::Vec3 at, bool fighter,
                                                        bool tower) {
    engine::GameObject* copy = Create(t, at);
    GameController* board = Board();
    if (fighter) {
        if (auto* c = copy->GetComponent<CharacterController>()) c->StopMovePlayer();
        if (board) board->AddUnit_Left(copy, 1);
    }
    if (tower) {
        HoldMachinePlace(*copy);
        if (board) board->AddUnit_Left(copy, 1);
    }
    if (!fighter && !tower) RecordObject(true, copy);
    return copy;
}

void EndlessManager::Spawn_Effect(engine::Vec3 at) { ShowSpawnEffect(world(), effect_Spawn, at, settings->effectSeconds); }

void EndlessManager::ShowWarning(engine::GameObject* warning) {
    if (!warning) return;
    warning->SetActive(true);
    WarningHide* hide = warning->GetComponent<WarningHide>();
    // The hiding component is added at the first showing and found again at later ones.
    if (!hide) hide = warning->AddComponent<WarningHide>();
    hide->HideIn(settings->warningSeconds);
}

void EndlessManager::ShowNoCharacterWarning() {
    const GameController* board = Board();
    // Stays silent while the board counts at least one character; without a board the warning is
    // shown.
    if (board && board->numCharacter != 0) return;
    ShowWarning(notCharacter.get());
}

void EndlessManager::ShowNoEquipmentWarning() { ShowWarning(notEquipment.get()); }

const engine::Template* EndlessManager::TemplateOf(const std::string& field) const {
    if (!dataItemTemplates || !dataItemTemplates->Has(field)) return nullptr;
    return (*dataItemTemplates)[field].get();
}

// `numberReward_` counts tiers from 1, so 1 reads tiers[0]. A number outside the list gives 0.
int EndlessManager::NextTierPrice() const {
    const int k = numberReward_;
    if (k < 1 || k > static_cast<int>(settings->tiers.size())) return 0;
    return settings->tiers[static_cast<size_t>(k - 1)].price;
}

void EndlessManager::Reward1() {
    const int k = numberReward_;
    const int tiers = static_cast<int>(settings->tiers.size());
    if (k < 1 || k > tiers) return;
    const ReinforcementTier& tier = settings->tiers[static_cast<size_t>(k - 1)];
    const int balance = PlayerData::EndlessCoins();
    if (balance < tier.price) {
        if (GameController* board = Board()) SetShown(board->panelLimitCoin, true);
        return;
    }
    PlayerData::SetEndlessCoins(balance - tier.price);
    SetText(txtCoin.get(), std::to_string(PlayerData::EndlessCoins()));
    // `k` counts from 1, so as an index it already names the following tier: after buying tier 1,
    // tiers[1] supplies the price of the second. After the last tier there is no next price and
    // the button is hidden instead.
    if (k < tiers) SetText(txtCoinArmor.get(), std::to_string(settings->tiers[static_cast<size_t>(k)].price));
    else SetShown(btnArmor, false);
    // Out-of-range points are refused when the settings load; a scene's own shorter list
    // creates nothing rather than reading past it.
    if (static_cast<size_t>(k - 1) < pointLeftReward.size()) {
        const engine::Vec3 at = pointLeftReward[static_cast<size_t>(k - 1)];
        for (const ReinforcementSpawn& s : tier.spawns) {
            const engine::Template* t = TemplateOf(s.templateName);
            if (!t) continue;
            // A spawn that is neither guard nor tower machine passes false twice and ends up as
            // recorded equipment.
            SpawnEntitiesPlayer(*t, at, s.as == ReinforcementSpawn::As::Guard,
                                s.as == ReinforcementSpawn::As::TowerMachine);
        }
    }
    if (k < tiers) ++numberReward_;
}

void EndlessManager::WaveStep() {
    const GameController* board = Board();
    if (!board || !waves || waves->count() == 0) return;
    // Holds the next wave back while too many red units remain; the timer keeps running and asks
    // again next period.
    if (board->value_Right > settings->waveWhenRightAtMost) return;
    wave = waves->Next(wave, settings->waveCycleFrom);
    // Kept as a maximum because `wave` can fall when the cycle restarts: going from wave 20 back
    // to 15 leaves this at 20.
    waveReached = std::max(waveReached, wave);
    const std::vector<WaveEntry>* entries = waves->Wave(wave);
    if (!entries) return;
    for (const WaveEntry& e : *entries) {
        const engine::Template* t = TemplateOf(e.templateName);
        // The point is tested here as well because a scene may bring its own `pointRight`, shorter
        // than the list the wave file was checked against. A bad entry is skipped and the rest of
        // the wave still comes.
        if (!t || e.point < 0 || e.point >= static_cast<int>(pointRight.size())) continue;
        SpawnEntitiesEnemy(*t, pointRight[static_cast<size_t>(e.point)], e.unit);
    }
}

float EndlessManager::Draw(const ShopOffset& o) {
    if (!o.used()) return 0;
    // The integer range leaves out its upper end, hence the + 1: lo 1 and hi 3 draw 1, 2 or 3.
    if (o.whole) return static_cast<float>(engine::Rand().Range(static_cast<int>(o.lo), static_cast<int>(o.hi) + 1));
    return engine::Rand().Range(o.lo, o.hi);
}

// True means only that the row exists; the purchase itself may still be turned down.
bool EndlessManager::Shop(const std::string& op) {
    const ShopRow* row = shop ? shop->FindOp(op) : nullptr;
    if (!row) return false;
    Shop(*row);
    return true;
}

// Takes one of two routes after the lock test: a row with a spawn point places its copy at a
// random left point, while the others look for a fighter in `listPeople` and place the copy at
// that fighter's chest. Both finish with BuyCoin, which also tells the player when the coins were
// short.
void EndlessManager::Shop(const ShopRow& row) {
    GameController* board = Board();
    // A locked item is not bought: the request is noted on the board and the reward panel opens,
    // before anything is created or charged.
    if (row.reward && board && board->lock(*row.reward)) {
        board->pressed(*row.reward) = true;
        board->lastAsked = *row.reward;
        SetShown(board->panelReward, true);
        return;
    }
    const engine::Template* t = TemplateOf(row.templateName);
    if (!t) return;
    if (row.place == ShopPlace::SpawnPoint) {
        // An empty point list buys nothing rather than reading past it.
        if (pointLeft.empty()) return;
        // The upper end is excluded, so the draw is a valid index for the list, which was just
        // found not to be empty.
        const int i = engine::Rand().Range(0, static_cast<int>(pointLeft.size()));
        SpawnEntitiesPeople(*t, pointLeft[static_cast<size_t>(i)]);
        BuyCoin();
        return;
    }

    // This kind of row warns before the scan and then carries on, whereas AfterFruitlessScan below
    // warns only when no fighter was chosen.
    if (row.noCharacter == ShopWarn::BeforeScan) ShowNoCharacterWarning();
    const double now = world().clock().time;
    // Drops reservations whose item is gone or whose time has run out, so they no longer mark a
    // fighter in the roster built next.
    std::erase_if(pending_, [&](const Pending& p) { return !p.item || p.until <= now; });
    // Same length and order as `listPeople`, so a chosen roster index can be used there directly.
    // Slots whose object is gone keep their default entry instead of being removed.
    std::vector<RosterEntry> roster(listPeople.size());
    for (size_t i = 0; i < listPeople.size(); ++i) {
        engine::GameObject* o = listPeople[i].get();
        if (!o) continue;
        const CharacterController* c = o->GetComponent<CharacterController>();
        if (!c) {
            roster[i].kind = RosterEntry::Kind::NoFighter;
            continue;
        }
        roster[i].kind = RosterEntry::Kind::Fighter;
        roster[i].flags = FlagsOf(*c);
        // An item bought moments ago may not show in the fighter's own flags yet. Marking the
        // fighter as pending for the same test lets the scan take that purchase into account.
        if (row.test != ShopTest::Any)
            for (const Pending& p : pending_)
                if (p.fighter == i && p.test == static_cast<int>(row.test)) roster[i].flags.pending = true;
    }
    const ScanResult scan = ChooseFighter(roster, row);
    if (scan.warnNoEquipment) ShowNoEquipmentWarning();
    if (!scan.chosen) {
        if (row.noCharacter == ShopWarn::AfterFruitlessScan) ShowNoCharacterWarning();
        return;
    }
    // Used without a null test, so the scan must choose only entries marked as Fighter above.
    const CharacterController* c = listPeople[*scan.chosen]->GetComponent<CharacterController>();
    // With no chest there is no place for the item, so the purchase ends here without a charge.
    if (!c->Chest) return;
    engine::Vec3 at = c->Chest->transform().position();
    at.x += Draw(row.dx);
    at.y += Draw(row.dy);
    engine::GameObject* copy = row.asUnit ? SpawnEntitiesPeople(*t, at) : SpawnEntitiesObj(*t, at);
    // Null means the coins were short, and then no reservation is made. The index stays right even
    // if SpawnEntitiesPeople has just appended the copy, since earlier positions do not move.
    if (copy && row.test != ShopTest::Any)
        pending_.push_back({*scan.chosen, static_cast<int>(row.test), engine::Ref<engine::GameObject>(copy), now + kPendingSeconds});
    // Called even when `copy` is null, because this is the step that shows the limit panel.
    BuyCoin();
}

}  // namespace game
