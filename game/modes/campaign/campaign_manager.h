#pragma once
// The campaign component of a level template. When the level's copy takes its first frame it
// replaces the coin balance with the level's budget, shows it, and half a second later builds
// the red side from the level table: every equipment entry at its spawn point, then, unless the
// red side already holds 10 units, every unit entry. The copies are recorded on the match
// board's right side (units counted, equipment only listed), so clearing the right side takes
// the whole red side away.
//
// The copy being removed (reset, next level) cancels a build still pending.
#include <vector>

#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "game/core/singleton.h"

namespace engine {
class Template;
}

namespace game {

struct DataItemTemplates;
struct CampaignLevels;
struct CampaignLevel;
class GameManager;

class CampaignManager : public Singleton<CampaignManager> {
public:
    int level = 0;  // the level index this template builds, 0..29
    const DataItemTemplates* dataItemTemplates = nullptr;  // the loaded tables unless a test sets its own
    const CampaignLevels* levels = nullptr;
    std::vector<engine::Vec3> pointSpawn;  // relative to the level copy, which stands at the origin
    int coin = 0;                          // the level's coin budget
    engine::TemplateRef effect_Spawn;
    float effectSeconds = 1.0f;

    static constexpr float kBuildDelay = 0.5f;
    // The build places no unit once the red side holds more than this many.
    static constexpr int kRightUnitLimit = 9;

    void Start() override;  // the first frame: budget, coin label, the build scheduled

    void BuildCampaignLevel();
    // One level's build procedure: equipment, the limit test, the fighter mark, the units.
    void Build(const CampaignLevel& lineUp);
    engine::GameObject* SpawnEntities(const engine::Template& t, engine::Vec3 position);
    void Spawn_Effect(engine::Vec3 position);

    // The world position of spawn point `i`; the level copy's own place when there is no such
    // point (the table's load check keeps that from happening with the shipped data).
    engine::Vec3 PointPosition(int i) const;

    // The fighter, machine and pet flags that make a spawned copy count as a unit.
    static void ClearKindFlags(GameManager& gm);
    static bool AnyKindFlag(const GameManager& gm);

protected:
    void Init() override;
};

}  // namespace game
