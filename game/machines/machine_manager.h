#pragma once
// A war machine that acts by itself once its side's battle starts: one component for every kind,
// `itemTypeMachine` picks the behaviour. From its creation it keeps one enemy in view (the first
// object bearing its enemies' tag `str`); its battle start launches the kind's repeating routine:
// the fire routines of the shooting kinds (machine_fire.cpp), which drive the machine toward the
// enemy on its wheel joints while nothing is in range (machine_drive.cpp), and the straight
// moves of the drone and the robot bomb. It has hit points; below 0 it is destroyed: every timer
// and routine ends, its wheels fall away, the wreck effect is attached and the object goes 3 s
// later. The board counts it as a fighter of its side; its removal takes one off that count.
//
// The wheel joints sit on the machine's own object, in the order the template lists them:
// `wheelL` is the first, `wheelR` the second, `wheel_Tank` all of them.
#include <string>
#include <vector>

#include "engine/anim/animation_events.h"
#include "engine/audio/audio_clip_ref.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/physics/joint.h"
#include "engine/physics/layer_mask.h"
#include "game/bodyparts/touch_damage.h"
#include "game/core/board_unit.h"
#include "game/weapons/magic/nearest_enemy.h"

namespace engine {
class Animator;
class AudioSource;
class ClipPlayer;
class WheelJoint2D;
}  // namespace engine

namespace game {

enum class MachineItemType { Trap, LandMine, Ballista, Trebuchet, Cannon, RocketCart, Tank, Dragon, BattleRobot, Drone, RobotBomb };

// The repeating routine a kind's battle start launches: first call and period, each either a
// fixed number of seconds or the machine's own `time` (a negative value stands for `time`).
struct MachineTimer {
    bool any = false;
    float first = 0, period = 0;
};
MachineTimer TimerOf(MachineItemType kind);
// Which drive routine a wheeled kind starts while its enemy is out of range.
enum class MachineDrive { None, OneWheel, TwoWheels, AllWheels };
MachineDrive DriveOf(MachineItemType kind);

class MachineManager : public engine::Component,
                       public IMachineDamage,
                       public BoardUnit,
                       public engine::AnimationEventReceiver {
public:
    // --- template values ---
    MachineItemType itemTypeMachine = MachineItemType::Trap;
    bool isStop = false;  // kept for the templates; no behaviour reads it
    engine::TemplateRef bullet_L, bullet_R;
    bool isLeft = false;
    engine::Ref<engine::GameObject> point, volleyPoint2, volleyPoint3, volleyPoint4, pSpawn;
    int Damage = 0;  // kept for the templates; no behaviour reads it
    float time = 0;
    engine::Ref<engine::GameObject> arrow;
    std::string str;  // the tag its enemies bear
    float speed = 0;
    engine::Ref<engine::GameObject> effect;  // the muzzle flash, shown around shots
    engine::TemplateRef blast;               // with isCannon: copied at `point` for 1 s on each shot sound
    engine::Ref<engine::Animator> anim;
    std::string fireState = "fire";  // the animator state a shot or throw plays
    float farValue = 0;
    float health = 0;
    engine::Ref<engine::AudioSource> audioShoot;
    engine::AudioClipRef soundMove, soundShoot;
    bool isCannon = false;
    engine::Ref<engine::ClipPlayer> animRobot;
    std::string walkClip = "walk";
    bool isTower = false;  // a ballista that keeps its place; endless mode sets it too
    engine::LayerMask layerPoint_L{0}, layerPoint_R{0};
    float blastRadius = 0;
    engine::Ref<engine::GameObject> arrow1, arrow2, arrow3, arrow4;
    engine::LayerMask layerPoint{0};
    engine::Ref<engine::GameObject> trebuchetStone;
    engine::TemplateRef Effect;  // the wreck, attached when destroyed

    // --- run-time state ---
    engine::Ref<engine::WheelJoint2D> wheelL, wheelR;
    std::vector<engine::Ref<engine::WheelJoint2D>> wheel_Tank;
    int numberRocketCart = 0;
    engine::Ref<engine::GameObject> Enemy;
    EnemySearch enemies;  // enemyList and closestStabIndex
    int i = 0;
    int numBullet = 0;
    engine::Ref<engine::GameObject> target;
    engine::JointMotor2D jointMotor{};
    float distCheckGun = 0;
    bool isDie = false;

    static constexpr float kFinderFirst = 0.1f, kFinderPeriod = 0.5f;
    static constexpr float kRemoveAfter = 3;
    static constexpr float kEffectLife = 1;
    static constexpr float kDriveSpeed = 100, kDriveTorque = 10000;
    static constexpr float kDriveCheck = 0.5f;
    static constexpr float kNearbyRadius = 110;
    static constexpr float kRobotPace = 8;
    static constexpr int kRocketCartVolleys = 6, kBattleRobotBurst = 9;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void Battle();
    void TakeDamage(int amount) override;
    bool IsLeftSide() const override { return isLeft; }
    void Spawn_Topping(const engine::TemplateRef& t);
    void SpawnEffect(const engine::TemplateRef& t, engine::Vec3 at);
    void AudioShoot();
    void AudioPanShoot();
    void AudioPanMove();
    // The trebuchet's release, called by its throw animation.
    void ActionAnim();

    // The enemy finder and the nearest-enemy search every routine begins with: the nearest
    // enemy's aim point, or null when the search found none (the list is checked every time,
    // as tags change while the battle runs).
    void FindEnemy();
    engine::Transform* FindNearestEnemy();
    // Whether the nearest enemy's aim point lies strictly within `farValue`.
    bool NearestInRange();

    // One call of the kind's repeating routine (the fire routine, or the drone's or robot's move).
    void RunRoutine();
    void FireBallista();
    void FireRocketCart();
    void FireTrebuchet();
    void FireCannon();
    void FireTank();
    void FireBattleRobot();
    void MoveDrone();
    void MoveRobot();
    bool CheckNearby() const;
    engine::GameObject* PickBallistaTarget();

    // Starts the kind's drive routine unless one already runs: one mover per machine.
    void StartDrive();
    bool driving() const;

    // Copies the side's projectile at a spawn point, turned as the point; with a speed, it flies
    // along the point's right axis (against it for a left machine).
    engine::GameObject* Launch(const engine::GameObject* at, const float* withSpeed);

private:
    void DestroyMachine();
    bool InRangeElseDrive(bool mayDrive = true);
    void StartRoutineTimer(float first);
    void StartFinder();
    void ApplyMotor(MachineDrive which);
    engine::Routine Drive(MachineDrive which);
    engine::Routine ShowAfter(engine::GameObject* what, bool show, float delay);
    engine::Routine AnimOffAfter(float delay, engine::GameObject* reload);
    void Hide(engine::Ref<engine::GameObject>& o) const;
    void Show(engine::Ref<engine::GameObject>& o) const;
    void FireRocketCartArrow(int n);
    void ShotOfTank();
    void PlayFire();
    bool Registered() const;
    engine::RoutineHandle drive_ = 0;
    bool registered_ = false;
    bool reported_ = false;
};

}  // namespace game

namespace engine {
template <>
struct EnumNames<game::MachineItemType> {
    using K = game::MachineItemType;
    static constexpr std::pair<std::string_view, K> values[] = {
        {"Trap", K::Trap},           {"LandMine", K::LandMine}, {"Ballista", K::Ballista},
        {"Trebuchet", K::Trebuchet}, {"Cannon", K::Cannon},       {"RocketCart", K::RocketCart},
        {"Tank", K::Tank},       {"Dragon", K::Dragon},     {"BattleRobot", K::BattleRobot},
        {"Drone", K::Drone},         {"RobotBomb", K::RobotBomb}};
};
}  // namespace engine
