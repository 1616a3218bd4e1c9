#pragma once
// The endless match's spine: sets a match up when the endless scene starts, begins it by itself
// once the left side has a unit, runs the wave step, holds the roster of units bought in the
// shop, debits every purchase from the endless wallet and creates every copy the mode puts on
// the field with its spawn effect. The shop rows (EndlessShop) and the reinforcement tiers and
// waves (EndlessSettings, EndlessWaves) are data; this runs them.
//
// Its own timers are only the battle check and the wave step: cancelling them never touches a
// warning's hide (kept by the warning itself) or a spawn effect's removal (the world's).
#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/ui/ui_call.h"
#include "game/core/singleton.h"

namespace game {

struct ItemTemplates;
struct ShopRow;
class EndlessShop;
struct EndlessSettings;
class EndlessWaves;
class TowerManager;

class EndlessManager : public SingletonMonoBehavior<EndlessManager>, public engine::ui::UiCallReceiver {
public:
    engine::Ref<engine::GameObject> txtCoin, txtCoinArmor, btnArmor;
    const ItemTemplates* dataItemTemplates = nullptr;
    std::vector<engine::Ref<engine::GameObject>> listPeople;  // the roster, in purchase order
    int health = 0;  // each tower's hit points when it is healed
    engine::Ref<TowerManager> leftTower, rightTower;
    engine::Ref<engine::GameObject> hand, notCharacter, notEquipment;
    int wave = 0;  // the wave created last; 0 after a reset
    engine::TemplateRef effect_Spawn;
    // The tables it runs; the loaded ones unless a test sets its own.
    const EndlessShop* shop = nullptr;
    const EndlessSettings* settings = nullptr;
    const EndlessWaves* waves = nullptr;

    // For the run's report: the highest wave reached since the last set-up, and which tower fell.
    int waveReached = 0;
    enum class Fallen { None, Left, Right } fallen = Fallen::None;

    void Awake() override;
    void Start() override;

    void InitEndless();
    void StopGame();
    void BuyCoin();
    engine::GameObject* SpawnEntitiesObj(const engine::Template& t, engine::Vec3 at);
    engine::GameObject* SpawnEntitiesPeople(const engine::Template& t, engine::Vec3 at);
    engine::GameObject* SpawnEntitiesEnemy(const engine::Template& t, engine::Vec3 at, bool registered);
    engine::GameObject* SpawnEntitiesPlayer(const engine::Template& t, engine::Vec3 at, bool fighter, bool tower);
    void Spawn_Effect(engine::Vec3 at);
    void Reward1();
    void WaveStep();  // the wave step

    // One shop operation by its name ("Buy_Melee_Knife"); false when no row has it.
    bool Shop(const std::string& op);
    void Shop(const ShopRow& row);

    int numberReward() const { return numberReward_; }
    bool running() const { return running_; }
    // What the next press of the reinforcement button costs; 0 after the last tier.
    int NextTierPrice() const;

    // Points the shop, the waves and the reinforcements use; the settings' unless set.
    std::vector<engine::Vec3> pointLeft, pointRight, pointLeftReward;

private:
    void StartEndlessBattle();
    void ShowNoCharacterWarning();
    void ShowNoEquipmentWarning();
    void ShowWarning(engine::GameObject* warning);
    const engine::Template* TemplateOf(const std::string& field) const;
    bool Covers() const;
    engine::GameObject* Create(const engine::Template& t, engine::Vec3 at);
    void RecordObject(bool left, engine::GameObject* obj);
    float Draw(const struct ShopOffset& o);

    int numberReward_ = 0;
    bool running_ = false;
    // An item bought for a fighter and not taken up yet, by roster index.
    struct Pending {
        size_t fighter;
        int test;
        engine::Ref<engine::GameObject> item;
        double until;  // given up after a while: an item that rolled away blocks nobody
    };
    static constexpr double kPendingSeconds = 5;
    std::vector<Pending> pending_;
};

}  // namespace game
