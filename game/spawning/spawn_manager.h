#pragma once
// The playfield builder of the match scene. When the scene starts it builds one template: in
// the campaign the level being played (a child of the builder, tracked so that a reset or the
// next level can take it away), otherwise the map chosen on the home screen (map1 .. map7).
// It spawns no fighters or items and registers nothing with the match board.
#include <vector>

#include "engine/core/ref.h"
#include "game/core/singleton.h"

namespace engine {
class Template;
}

namespace game {

struct DataMap;
struct DataLevel;

class SpawnManager : public Singleton<SpawnManager> {
public:
    // The loaded tables unless a test sets its own.
    const DataMap* dataMap = nullptr;
    const DataLevel* dataLevel = nullptr;
    std::vector<engine::Ref<engine::GameObject>> listLevelObjectLevel;
    engine::Ref<engine::GameObject> mapObject;  // the map built at start, rebuilt by ResetMap

    static constexpr float kResetDelay = 0.5f;
    static constexpr float kNextLevelDelay = 0.2f;

    void Awake() override;
    void Start() override { SpawnAtStart(); }

    void SpawnAtStart();
    // Builds campaign level `index` at the origin under the builder; nothing for an index
    // outside the level list.
    void SpawnEntities(int index);
    engine::GameObject* Spawn_Map(const engine::Template& map);
    void RemoveToppingPrefabs();
    // Takes the level away and builds the stored current level again 0.5 s later (0.2 s for the
    // next level). A new rebuild replaces one still pending, so only one level ever comes back.
    void ResetLevel();
    void NextLevel();
    void SpawnResetLevel();
    // Free play: the map is built afresh, so whatever the last match moved is back in place.
    void ResetMap();

    int levelCount() const;
    // The map template of a stored map index 0..6; null for any other index.
    const engine::Template* MapFor(int index) const;

private:
    void ScheduleRebuild(float delay);
};

}  // namespace game
