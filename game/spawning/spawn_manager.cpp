/*
 * Builds the match scene's level or map from the data tables and takes it away again. Start
 * follows one of two paths: a campaign level is tracked in listLevelObjectLevel, a free-play map
 * in mapObject. A level rebuild has two steps, removal at once and building from a timer, while
 * ResetMap swaps the map within one call.
 */
#include "game/spawning/spawn_manager.h"

#include <set>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/player_data.h"
#include "game/core/root_manager.h"

namespace game {

RB_COMPONENT(SpawnManager) { f.Field("listLevelObjectLevel", &SpawnManager::listLevelObjectLevel); }

void SpawnManager::Awake() {
    Singleton<SpawnManager>::Awake();
    // Only null pointers are filled, so a table assigned before Awake stays in use. With no tables
    // at all, levelCount() is 0 and MapFor() returns null.
    if (DataTables::Loaded()) {
        if (!dataMap) dataMap = &DataTables::Current().dataMap;
        if (!dataLevel) dataLevel = &DataTables::Current().dataLevel;
    }
}

int SpawnManager::levelCount() const { return dataLevel ? static_cast<int>(dataLevel->entities.size()) : 0; }

const engine::Template* SpawnManager::MapFor(int index) const {
    if (!dataMap || index < 0 || index >= static_cast<int>(dataMap->data.fields().size())) return nullptr;
    // The index picks a field name by its place in fields(), and that name then looks up the
    // template.
    return dataMap->data[dataMap->data.fields()[static_cast<size_t>(index)]].get();
}

void SpawnManager::SpawnAtStart() {
    RootManager* root = RootManager::Instance.get();
    if (root && root->isCampaigns) {
        SpawnEntities(PlayerData::CurrentLevel());
        return;
    }
    if (const engine::Template* map = MapFor(PlayerData::SelectedMap())) mapObject.reset(Spawn_Map(*map));
}

void SpawnManager::SpawnEntities(int index) {
    if (index < 0 || index >= levelCount()) {
        // A stored level the list does not hold (an old or edited store): said once, built never.
        static std::set<int> said;
        if (said.insert(index).second)
            engine::LogWarning("campaign: the stored level index ", index, " is not one of the ", levelCount(),
                               " levels; no level is built");
        return;
    }
    const engine::Template* level = dataLevel->entities[static_cast<size_t>(index)].get();
    if (!level) return;
    engine::GameObject& obj = world().Instantiate(*level, engine::Vec3{}, engine::Vec3{});
    obj.transform().SetParent(&transform(), true);
    listLevelObjectLevel.emplace_back(&obj);
}

engine::GameObject* SpawnManager::Spawn_Map(const engine::Template& map) {
    return &world().Instantiate(map, engine::Vec3{}, engine::Vec3{});
}

void SpawnManager::RemoveToppingPrefabs() {
    for (auto& o : listLevelObjectLevel)
        if (o) world().Destroy(o.get());
    listLevelObjectLevel.clear();
}

void SpawnManager::ScheduleRebuild(float delay) {
    // The builder's only timer is the rebuild, so dropping every pending call drops just that.
    CancelInvoke();
    // The stored level is read when the timer fires, not here, so a change made to it during the
    // delay decides what is built.
    Invoke([this] { SpawnResetLevel(); }, delay);
}

void SpawnManager::ResetLevel() {
    RemoveToppingPrefabs();
    ScheduleRebuild(kResetDelay);
}

void SpawnManager::NextLevel() {
    if (GameController* board = GameController::Instance.get()) board->numWatched = 0;
    RemoveToppingPrefabs();
    ScheduleRebuild(kNextLevelDelay);
}

void SpawnManager::SpawnResetLevel() { SpawnEntities(PlayerData::CurrentLevel()); }

void SpawnManager::ResetMap() {
    const engine::Template* map = MapFor(PlayerData::SelectedMap());
    // Checked before anything is destroyed: an index with no map leaves the present map standing.
    if (!map) return;
    if (mapObject) world().Destroy(mapObject.get());
    mapObject.reset(Spawn_Map(*map));
}

}  // namespace game
