#pragma once
// The one component of every pet, mount and vehicle. Its kind picks what it does from its
// side's battle start: the animals walk (or fly) at the nearest enemy and attack with an effect
// that carries the fire trigger or with a thrown shot, the mounts and vehicles carry their
// rider to the enemy and stop there so that the rider fights, the toilets stand and shoot.
//
// Layout of a template: the root (`parent`, with the body `parentRb2d`, the enemy-search tag of
// its side and an aim point as its second child) holds this component's object, which carries
// the side's mount tag and a trigger that the side's fighters touch to take it. This object's
// first child is the mounts' and vehicles' probe point, its second the animals' probe point.
//
// The pet counts as one fighter of its side on the match board when whoever placed it registered
// it (the endless shop's mounts ride with a counted fighter and are not). Its removal reports
// once, whatever removed it; the board takes off only what it counted.
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/audio/audio_clip_ref.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/touch_damage.h"
#include "game/fighter/item_search.h"
#include "game/weapons/magic/nearest_enemy.h"
#include "game/weapons/thrown/arrow_rocket_cart.h"

namespace game {

class CharacterController;

enum class ItemTypePet : int32_t {
    Dragon = 0,
    Horse = 1,
    Camel = 2,
    Wolf = 3,
    Elephants = 4,
    Saber = 5,
    Eagle = 6,
    GiantApe = 7,
    SingleToilet = 8,
    TripleToilet = 9,
    Motorbike = 10,
    Tiger = 11,
    Car = 12,
};

}  // namespace game

template <>
struct engine::EnumNames<game::ItemTypePet> {
    static constexpr std::pair<std::string_view, game::ItemTypePet> values[] = {
        {"Dragon", game::ItemTypePet::Dragon},       {"Horse", game::ItemTypePet::Horse},
        {"Camel", game::ItemTypePet::Camel},         {"Wolf", game::ItemTypePet::Wolf},
        {"Elephants", game::ItemTypePet::Elephants}, {"Saber", game::ItemTypePet::Saber},
        {"Eagle", game::ItemTypePet::Eagle},         {"GiantApe", game::ItemTypePet::GiantApe},
        {"SingleToilet", game::ItemTypePet::SingleToilet},   {"TripleToilet", game::ItemTypePet::TripleToilet},
        {"Motorbike", game::ItemTypePet::Motorbike},       {"Tiger", game::ItemTypePet::Tiger},
        {"Car", game::ItemTypePet::Car}};
};

namespace game {

// The kinds a fighter sits on, and the ones among them that drive.
bool IsRidden(ItemTypePet kind);
bool IsVehicle(ItemTypePet kind);

class PetManager : public engine::Component, public IPetDamage, public ISearchableItem, public IArrowAnchor {
public:
    // --- template ---
    ItemTypePet itemTypePet = ItemTypePet::Wolf;
    bool isLeft = false;
    float speedMove = 0;
    std::string attackHitEvent = "hit";   // the attack clip's hit event
    std::string attackEndEvent = "end";  // and its end event
    engine::Ref<engine::GameObject> effect_Fire;  // the attack effect (animals)
    engine::TemplateRef effect_Explode;           // the death blast (vehicles, toilets)
    int health = 0;
    engine::Ref<engine::SkeletonAnimation> anim;  // the skeleton of every animal and mount
    engine::Ref<engine::ClipPlayer> animBody;   // the vehicles' and toilets' clip player
    engine::Ref<engine::GameObject> parent;       // the root
    engine::Ref<engine::GameObject> frontSeat, backSeat;  // seats
    engine::Ref<engine::GameObject> arrowAnchor;        // where arrows that stick into the pet attach
    engine::Ref<engine::Rigidbody2D> parentRb2d;
    engine::Ref<engine::GameObject> bulletSpawnPoint, bulletSpawnPoint2, bulletSpawnPoint3;
    engine::TemplateRef bulletPrefab_L, bulletPrefab_R;
    engine::Ref<engine::GameObject> effectSmoke;
    engine::Ref<engine::Rigidbody2D> rb;  // the Tiger's lunging body
    int i = 0;                            // probe length
    int a = 1;                            // facing: +1 toward larger x
    engine::LayerMask layer = 0;          // what the probes see
    engine::Ref<engine::AudioSource> audioShoot;
    engine::AudioClipRef soundIdle, soundMove, soundShoot, soundDie;
    // Clip names on the skeleton or the clip player.
    std::string clipIdle = "idle", clipWalk = "walk", clipAttack = "attack", clipAttackLeft = "attack";
    std::string clipHit = "hit", clipDie = "die", clipStand = "stand", clipSwoop = "swoop";
    std::string clipStart = "start", clipDeath = "death", clipDrive = "drive", clipStop = "stop";

    // --- run time ---
    bool isPicked = false;
    engine::Ref<CharacterController> player;  // the (last) rider or owner
    int index = 0;                            // riders seated
    bool isMotorbikeLunge = false;
    bool isDie = false;
    int numAttack = 0;
    int force = 0;
    int IndexAudio = 10;
    EnemySearch enemies;  // enemyList and closestStabIndex

    // Battle timing.
    static constexpr float kFirstDelay = 0.1f, kAnimalPeriod = 2, kMountPeriod = 0.5f;
    static constexpr float kShotDelay = 1, kShotPeriod = 0.6f;
    static constexpr float kHitReaction = 1, kRemoveDelay = 1, kEffectLife = 1;
    static constexpr float kMoverWait = 0.01f, kFarProbe = 600;
    static constexpr float kEagleRadius = 100, kEagleCast = 10, kEagleNear = 65, kEagleFar = 10000;
    static constexpr int kSwoopSteps = 600;
    // Shots: the toilets' along their muzzles, the ape's throw along its hand's up axis.
    static constexpr float kShotSpeed = 100, kThrowSpeed = 50;

    void Awake() override;
    void OnDestroy() override;

    // IPetDamage.
    void TakeDamage(int damage) override;
    bool IsLeftSide() const override { return isLeft; }
    // ISearchableItem: a taken pet is no longer offered to the side's fighters.
    bool IsPicked() const override { return isPicked; }
    // IArrowAnchor: arrows that stick into the pet ride along with its bone.
    engine::GameObject* ArrowAnchor() const override { return arrowAnchor ? arrowAnchor.get() : parent.get(); }

    void Battle();
    void FaceEnemy();
    void FaceEnemy_Mount();
    void FaceEnemy_Elephant();
    void DestroyMachine();
    void DestroyEagle();

    void AudioIdle();
    void AudioPanMove();
    void AudioAttack();
    void AudioDie();
    void Spawn_Topping(const engine::TemplateRef& effect);

    // Attacks (pet_attacks.cpp).
    void Action_Horse();
    void Action_Elephant();
    void Action_Motorbike();
    void Action_Car();
    void ApproachAnimal();  // Dragon, Wolf, Saber, GiantApe, Tiger
    void ApproachEagle();
    void EagleAttack();
    void EndHitReaction();
    void HandleAnimationEvent(const std::string& name);
    void ShootUp();
    void ShootSingle();
    void ShootTriple();
    void PlayToiletClip(const std::string& clip);
    engine::Routine MoveAhead(float seconds);
    engine::Routine EagleSwoop(float vaTimer);

    // Every rider seated on the pet, the last one first.
    std::vector<CharacterController*> Riders() const;
    // Only those on its seats, living: an animal's owner and a rider that died are on none.
    std::vector<CharacterController*> SeatedRiders() const;
    // The probe's lower bound of the kind: walking goes on while the hit lies farther.
    static float WalkLowBound(ItemTypePet kind);
    bool moving() const { return mover_ != 0 && IsCoroutineRunning(mover_); }
    bool swooping() const { return swoop_ != 0 && IsCoroutineRunning(swoop_); }
    // Starts the walk, unless one already runs: one mover per pet.
    void StartMover();
    // The Tiger's lunge toward its facing (+1 right): forward and up, the two sides mirrored.
    static engine::Vec2 TigerLunge(int facing);
    static constexpr float kTigerLunge = 150000;

private:
    void StartApproach();
    void LookAround();
    void WalkOn();
    void PlayAnimation(const std::string& clip, bool loop);
    void RestartAnimation(const std::string& clip);
    void PlayClip(const std::string& clip);
    void SetFire(bool on);
    void StopRoutines();
    void FreezeBody();
    void ReleaseRiders();
    void FinishToiletDeath();
    void Mount(bool elephant, float low);
    void Drive(bool car);
    void Shoot(const std::vector<engine::GameObject*>& muzzles, bool needTarget, float speed, bool up);
    engine::Vec2 Probe(int child) const;
    // What the probe from child `child` meets straight ahead: nothing, an enemy to go on to
    // (farther than `low`, within reach), or one near enough to stop for.
    enum class Ahead { Nothing, Far, Near };
    Ahead LookAhead(int child, float low) const;
    // The mounts' and vehicles' look ahead (mount_approach.cpp): their own probe, unless a rider
    // sees a rider of the other side first at its own height; then the mount goes on until the
    // rider can strike it.
    Ahead MountAhead(float low);
    // Near or Far with the distance to the nearest enemy rider seen (`nearest`, when asked).
    Ahead RidersView(float* nearest = nullptr) const;
    // A mount closing on an enemy rider holds still once its rider can strike, between the
    // approach steps that would carry it past.
    bool HeldByRiders() const;
    // The riders start or stop their riding pose's walk; they turn to the enemy the pet found.
    void SetRidersRiding(bool riding);
    void RidersFaceEnemy();
    // A mount or vehicle turns to the nearest enemy, its riders with it.
    void FaceNearestWithRiders(bool flipRoot);
    void Face(bool enemyLeft, bool flipRoot);
    bool PlaySound(const engine::AudioClipRef& clip);

    engine::RoutineHandle mover_ = 0, swoop_ = 0;
    float rootScale_ = 1;
    bool reported_ = false;
    float timeWaiting_ = 0;
    // How far the riders' enemy lay at the last approach step while closing in.
    float closing_ = std::numeric_limits<float>::max();
    static constexpr float kClosingProgress = 0.05f;
};

}  // namespace game
