/*
 * Sets the coin budget of a campaign level and places its red side from the level table. Start
 * schedules BuildCampaignLevel, which clears the kind flags, looks up the line-up and hands it to
 * Build. Build and SpawnEntities communicate through those flags on the game manager: while none
 * is set a copy is recorded as an object, and once one is set it is recorded as a unit. That is
 * why equipment must be placed before the flag is raised and units after it.
 */
#include "game/modes/campaign/campaign_manager.h"

#include <set>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/audio_manager.h"
#include "game/spawning/spawn_effect.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/ui/panel_gameplay.h"

namespace game {

// The range of `level` is wider than the table, so a template with an index outside it still
// loads; BuildCampaignLevel then reports the index and builds nothing.
RB_COMPONENT(CampaignManager) {
    f.Field("level", &CampaignManager::level, engine::range::Between(-1000, 1000));
    f.Field("pointSpawn", &CampaignManager::pointSpawn);
    f.Field("coin", &CampaignManager::coin, engine::range::kNonNegative);
    f.Field("effect_Spawn", &CampaignManager::effect_Spawn);
    f.Field("effectSeconds", &CampaignManager::effectSeconds, engine::range::Duration(60));
}

namespace {

// The fighter, war-machine and pet selections (isRagdoll_Level is the game manager's own).
constexpr Item kKindFlags[] = {
    Item::isRagdollFighter,    Item::isAndroidFighter,     Item::isBambooFighter,      Item::isBoneFighter,
    Item::isBallista,       Item::isTrebuchet,        Item::isCannon,          Item::isRocketCart,
    Item::isTank,         Item::isBattleRobot,      Item::isDrone,          Item::isRobotBomb,
    Item::isDragon,         Item::isHorse,           Item::isCamel,          Item::isWolf,
    Item::isElephants,      Item::isSaber,           Item::isEagle,          Item::isGiantApe,
    Item::isTiger,          Item::isMotorbike,          Item::isCar,            Item::isToiletRagdoll,
    Item::isToiletAndroid,  Item::isTripleToiletRagdoll, Item::isSinkRagdoll,  Item::isSinkAndroid,
    Item::isBinRagdoll, Item::isBinAndroid,
};

// Said once per index, however often the level is rebuilt.
void ReportBadLevel(int index) {
    // Static, so the record outlives each level copy and is shared by all of them.
    static std::set<int> said;
    if (said.insert(index).second)
        engine::LogWarning("campaign: no level with index ", index, " (levels are 0 to 29); nothing is built");
}

}  // namespace

// Fills only pointers that are still null, so tables assigned beforehand are kept.
void CampaignManager::Init() {
    if (DataTables::Loaded()) {
        if (!dataItemTemplates) dataItemTemplates = &DataTables::Current().dataItemTemplates;
        if (!levels) levels = &DataTables::Current().campaign;
    }
    // The clear-left button puts the budget of the level being played back.
    PanelGameplay::levelCoinBudget = []() -> std::optional<int> {
        if (const CampaignManager* c = Instance.get()) return c->coin;
        return std::nullopt;
    };
}

void CampaignManager::Start() {
    if (Instance.get() != this) return;  // a second level copy is on its way out
    Invoke([this] { BuildCampaignLevel(); }, kBuildDelay);
    PlayerData::SetCoins(coin);
    if (GameController* board = GameController::Instance.get()) board->UpdateCoin();
}

void CampaignManager::ClearKindFlags(GameManager& gm) {
    gm.isRagdoll_Level = false;
    for (Item i : kKindFlags) gm.flag(i) = false;
}

bool CampaignManager::AnyKindFlag(const GameManager& gm) {
    if (gm.isRagdoll_Level) return true;
    for (Item i : kKindFlags)
        if (gm.flag(i)) return true;
    return false;
}

void CampaignManager::BuildCampaignLevel() {
    // A flag left over from an earlier selection would make SpawnEntities count the equipment as
    // units.
    if (GameManager* gm = GameManager::Instance.get()) ClearKindFlags(*gm);
    const CampaignLevel* lineUp = levels ? levels->At(level) : nullptr;
    if (!lineUp) {
        ReportBadLevel(level);
        return;
    }
    Build(*lineUp);
}

void CampaignManager::Build(const CampaignLevel& lineUp) {
    // Without the item table no name can be resolved, so nothing is placed and the flags stay
    // cleared.
    if (!dataItemTemplates) return;
    const auto spawn = [&](const SpawnEntry& e) {
        // A name the table lacks, or one with an empty slot, skips that entry alone; the rest of
        // the line-up is still placed.
        if (!dataItemTemplates->data.Has(e.templateName)) return;
        if (const engine::Template* t = dataItemTemplates->data[e.templateName].get()) SpawnEntities(*t, PointPosition(e.point));
    };
    for (const SpawnEntry& e : lineUp.lineUp.equipment) spawn(e);
    GameController* board = GameController::Instance.get();
    // Tested once, between equipment and units, and not again per unit. A count of 9 lets the
    // whole unit list through, while 10 shows the limit panel and places none of it.
    if (board && board->value_Right > kRightUnitLimit) {
        if (board->panelLimitHumanRight) board->panelLimitHumanRight->SetActive(true);
        return;
    }
    // Must precede the unit loop: this is the flag AnyKindFlag finds when SpawnEntities decides
    // how to record a copy.
    if (GameManager* gm = GameManager::Instance.get()) gm->isRagdoll_Level = true;
    for (const SpawnEntry& e : lineUp.lineUp.units) spawn(e);
}

// Adds the offset to the level copy's position without applying its rotation or scale. With the
// copy at (2, 0, 0), a point of (3, 0, 1) becomes (5, 0, 1).
engine::Vec3 CampaignManager::PointPosition(int i) const {
    const engine::Vec3 origin = transform().position();
    if (i < 0 || i >= static_cast<int>(pointSpawn.size())) return origin;
    const engine::Vec3& p = pointSpawn[static_cast<size_t>(i)];
    return {origin.x + p.x, origin.y + p.y, origin.z + p.z};
}

engine::GameObject* CampaignManager::SpawnEntities(const engine::Template& t, engine::Vec3 position) {
    engine::GameObject& copy = world().Instantiate(t, position, engine::Vec3{});
    Spawn_Effect(position);
    const GameManager* gm = GameManager::Instance.get();
    if (GameController* board = GameController::Instance.get()) {
        // Without a game manager there are no flags to read, so the copy is recorded as an object.
        if (gm && AnyKindFlag(*gm)) board->AddUnit_Right(&copy, 1);
        else board->AddObject_Right(&copy, 1);
    }
    return &copy;
}

void CampaignManager::Spawn_Effect(engine::Vec3 position) { ShowSpawnEffect(world(), effect_Spawn, position, effectSeconds); }

}  // namespace game
