#pragma once
// The ragdoll fighter as a whole. Its root carries this component; twelve body-part objects hang
// below it, each with a rigid body, a hinge to the part above, a body part (BodyPart) that turns
// the part toward its target angle every frame, and for the torso also a fixed joint while alive.
// The fighter poses itself only by writing those target angles.
//
// Sides and facing: isPlayer_Left is the team (left = blue); isFaceR means facing +x, drawn with
// every body-part object at local scale (10, 10, 10), facing -x at (-10, 10, 10). HaveL / HaveR
// say where the nearest enemy lay at the last search. `i` is +1 when that enemy lies on the
// side's own forward side and -1 behind it, so rays toward the enemy point +i for a left fighter
// and -i for a right one.
//
// Timed work: the fighter's delayed calls and routines are cancelled all together, never one by
// one (battle start, stop steps); a dead fighter cancels all of them once.
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/clip_player.h"
#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/rigidbody.h"
#include "game/fighter/skin_table.h"

namespace engine {
class HingeJoint2D;
}

namespace game {

class BodyPart;
class RiderSeat;
struct Armor;
struct DataArmor;
struct Data_Magic;
struct ArmPose;  // a swing pose (character_attacks.cpp)

class CharacterController : public engine::Component {
public:
    // --- template: parts ---
    std::vector<engine::Ref<engine::GameObject>> body;  // the twelve body-part objects
    engine::Ref<engine::Rigidbody2D> Head, Chest, Belly, Hip;
    engine::Ref<engine::Rigidbody2D> UpHandLeft, LowerHandLeft, UpHandRight, LowerHandRight;
    engine::Ref<engine::Rigidbody2D> UpLegLeft, LowerLegLeft, UpLegRight, LowerLegRight;
    engine::Ref<engine::GameObject> LegLeft, LegRight;  // leg sprites (re-skin)

    // --- template: movement and reach ---
    float speed = 2;       // walk nudge, units per second
    float legWait = 0.5f;  // seconds between nudges
    float force = 0;       // jump push on Belly
    engine::Ref<engine::ClipPlayer> anim;
    engine::Ref<engine::FixedJoint2D> rightHandWeld, leftHandWeld, joint_Pet;

    // --- held items (pick-ups) ---
    engine::Ref<engine::GameObject> ranged, stabbing, petMounts;
    engine::Ref<engine::GameObject> pointStab_1, pointRanged_Type1;
    bool isWeapon = false;
    bool isFaceR = false;
    bool isStabbing = false;
    bool isRanger = false;
    bool isArmor = false, isShield = false, isPetMounts = false, isHeadItem = false, isBomb = false;
    bool isPlayer_Left = false;
    engine::RoutineHandle Move_L = 0, Move_R = 0;  // walk nudges made at set-up (not running)
    bool isAndroid = false, isRagdoll = false, isBamboo = false, isBone = false;  // skin
    bool isHit = false;      // a hit sound played less than 3 s ago
    bool isBleedingOut = false;  // the bleed-out of every part has started (body parts own it)
    bool isFire = false;     // burning mark of fire shots
    bool isJetPack = false, isBookMagic = false;
    engine::Ref<engine::GameObject> jetPack, bookMagic, prismSword;
    bool isTower = false;    // stationary tower gunner
    engine::Ref<engine::GameObject> spellAura;
    engine::TemplateRef sideChangeFlash;
    bool isIce = false;
    bool isBack = false;
    bool isBattle = false;   // subscribed to the side events
    engine::LayerMask layer_L = 0, layer_R = 0;  // body layers of each team
    float meleeReach = 0;       // melee reach; the enemy ray is 200 times as long
    float lowSightDrop = 0;  // how far below the hip line the enemy check's low band reaches
    float unitSightDrop = 0;  // how far below it the check still sees what is no fighter
    float weaponReach = 0;       // weapon reach
    float limitY = 0;        // vertical offset of a left fighter's weapon ray end
    float i = 1;             // forward sign
    bool isDetected = false;   // the last enemy check saw nothing
    float speed_Stabbing = 1;   // recovery to next attack, seconds
    float speed_Stabbing2 = 1;  // swing to recovery, seconds
    std::vector<engine::Ref<engine::GameObject>> playerR;  // enemies of a left fighter
    int closestIndexR = 0;
    bool HaveL = false;
    std::vector<engine::Ref<engine::GameObject>> playerL;  // enemies of a right fighter
    int closestIndexL = 0;
    bool HaveR = false;
    bool isAttack = false;   // the per-frame attack rays are armed
    float speedAnim = 0;     // walk clip speed
    engine::Ref<engine::Component> book;  // the held magic book's component
    int x = 0;
    int LayerIgnoreRaycast = 0;
    bool isDouble = false;
    bool isBroom = false, isCar = false;
    engine::Ref<engine::GameObject> Broom;
    bool isDie = false;
    bool breakHand = false;

    // --- clip names (template) ---
    std::string clipStand = "stand";
    std::string clipWalkLeft = "walkLeft", clipWalkRight = "walkRight";        // left fighter
    std::string clipWalkLeftR = "walkLeftR", clipWalkRightR = "walkRightR";    // right fighter
    std::string clipBookSuffix = "Book";  // magic-book variant: the walk clip's name + suffix

    // --- lifecycle ---
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Set-up, once, when the component starts.
    void init();

    // --- battle loop ---
    void Battle_L();
    void Battle_R();
    // Its side's battle start, when the battle is on (a fighter that joins or rejoins it).
    void BattleIfRunning();
    // The gravity scale of every body part.
    void SetBodyGravity(float scale);
    void FindEnemyStart();
    void FindEnemyRayCast_L();
    void FindEnemyRayCast_R();
    void ApproachEnemy();
    void FixFacing();
    engine::Routine WalkRoutine_L(float wait);
    engine::Routine WalkRoutine_R(float wait);
    void ThawAndResume();
    void ClearIce();
    void ResetAllBody();
    void ChangeSpeed(float amount);
    void StopMove();
    void StopMovePlayer();
    void ResetPhysics();
    // Turn to the left (true) or right and walk that way.
    void FaceCharacter(bool faceLeft);
    // Grip the held item again after a turn.
    void ResetFace_Weapon();

    // --- attacks ---
    void OnMeleeContact();
    void MeleeSwing_L();
    void MeleeSwing_R();
    void RecoverSwing_L();
    void RecoverSwing_R();
    void AimWeapon();
    void ThrowFollowThrough();
    void AudioManagerStab();
    void Jump();
    // The kicking foot carries the kick's blow tag from the kick to the end of the swing.
    void StartKick();
    void EndKick();
    bool kicking() const { return !kickTags_.empty(); }

    // --- death, reset, sounds ---
    void Die();
    void Die_Hand() { Die(); }
    void ResetPlayer();
    void HitSoundOn();
    void WaitHit();
    void OnActionSound();
    void OffActionSound();

    // --- broken limbs ---
    void Break_UpHand_L();
    void Break_UpHand_R();
    void Break_LowHand_L();
    void Break_LowHand_R();
    void Break_UpLeg_L();
    void Break_UpLeg_R();
    void Break_LowLeg_L();
    void Break_LowLeg_R();
    void ICE_Attack();

    // --- item search handlers (subscribed to the item events) ---
    void WaitStab_L();
    void WaitStab_R();
    void WaitGun_L();
    void WaitGun_R();
    void WaitPet_L();
    void WaitPet_R();
    void WaitArmor_L();
    void WaitArmor_R();
    void WaitShield_L();
    void WaitShield_R();
    void WaitHeadItem_L();
    void WaitHeadItem_R();
    void WaitBomb_L();
    void WaitBomb_R();
    // Ends every item search of this fighter (battle start); its other timers run on.
    void CancelItemSearches();
    // After a pick-up: the current searches end and all fourteen handlers run again.
    void RestartItemSearches();

    // --- pick-ups, offered by the body parts; true when the fighter took the item ---
    bool Pick_Ranged(engine::GameObject* item);
    bool Pick_Stabbing(engine::GameObject* item);
    bool Pick_Armor(engine::GameObject* item);
    bool Pick_Shield(engine::GameObject* item);
    bool Pick_HeadItem(engine::GameObject* item);
    bool Pick_Bomb(engine::GameObject* item);
    bool Pick_Mount(engine::GameObject* item);

    // --- mounts and riding (pet_riding.cpp) ---
    void MountPet(engine::GameObject* mount);
    engine::Routine RidePose(float count, engine::Ref<engine::GameObject> mount);
    // The mount runs at the enemy (rider stiff) or stands (arms and legs free).
    void RiderCharge();
    void RiderChargeEnd();
    // The side's fixed facing of a rider's head, lower legs and held items.
    void RiderFaceForward_L();
    void RiderFaceForward_R();
    // Thrown off: fights on foot again.
    void Dismount();
    // How far ahead of its hips a mounted fighter's blow lands: a gun's reach, a blade's with the
    // saddle's addition, bare fists no farther than on foot.
    float SaddleReach() const;
    static constexpr float kMountReach1 = 3, kMountReach2 = 4;
    static constexpr float kSeatSettle = 1.2f;

    // --- ranged items (ranged_pickup.cpp, ranged_grip.cpp) ---
    // Into the hands: mode 1 both hands at the weapon point, mode 2 the right hand at the hand
    // point; any other mode only puts the item on the held-item layer under the fighter.
    void GripRanged_Point(int mode, engine::GameObject* item);
    void GripHandgun(engine::GameObject* item);
    void GripLightMachineGun(engine::GameObject* item);
    // A paired gun at the end of a lower arm, pointing along it; null without a template.
    engine::GameObject* Spawn_DoubleGun(const engine::TemplateRef& piece, engine::Rigidbody2D& arm);
    void HoldSpellBook(engine::GameObject* item);
    void GripPrismRay(engine::GameObject* item);

    // --- melee weapons, shields, armour, vests and head items ---
    // (melee_pickup.cpp, shield_pickup.cpp, armour_pickup.cpp, worn_pickup.cpp, freezing.cpp)
    const DataArmor* dataArmor = nullptr;  // the pieces worn and held; the loaded tables when unset
    void GripStabbing_Point(bool oneHand, engine::GameObject* item);
    engine::Routine MeleeGripOneHand(float count, bool attach, engine::Ref<engine::GameObject> item);
    engine::Routine MeleeGripTwoHands(float count, bool attach, engine::Ref<engine::GameObject> item);
    // Copies of pieces placed at a world point and attached to a body part; null without a template.
    engine::GameObject* Spawn_Stab(const engine::TemplateRef& piece, engine::Vec3 at, engine::Rigidbody2D& arm,
                                    engine::Vec3 euler);
    engine::GameObject* Spawn_Shield(const engine::TemplateRef& piece, engine::Vec3 at, engine::Rigidbody2D& arm);
    engine::GameObject* Spawn_BodyArmor(const engine::TemplateRef& piece, engine::Vec3 at, engine::Rigidbody2D& part);
    // True when the jetpack or the broom was switched on.
    bool PutOnJetpack(engine::GameObject* item);
    bool MountBroom(engine::GameObject* item);

    // --- magic side change (magic_side_change.cpp) ---
    // A book's request: Magic_Left turns a left fighter to the right side 3 s later,
    // Magic_Right a right fighter to the left (PendingSideChange keeps the request). `book` is
    // the asking book, which withdraws it if it goes first; null for a request no book holds.
    void Magic_Left(engine::Component* book = nullptr);
    void Magic_Right(engine::Component* book = nullptr);
    // The change itself: nothing for a rider or a fighter already on the far side.
    void MagicChange_Left();
    void MagicChange_Right();
    // The side's pictures of the fighter's kind from the magic table.
    void MagicCharacter_L(const Data_Magic& magic);
    void MagicCharacter_R(const Data_Magic& magic);
    // The flash at the torso, gone 1 s later.
    void Spawn_Effect();

    // --- helpers other code uses ---
    // The body part on one of the part bodies, or null when the part is gone.
    static BodyPart* PartOf(const engine::Ref<engine::Rigidbody2D>& part);
    // Target angle of a part; does nothing when the part (or its BodyPart) is gone.
    static void SetTarget(const engine::Ref<engine::Rigidbody2D>& part, float degrees);
    static float Target(const engine::Ref<engine::Rigidbody2D>& part);
    // The twelve parts in the order death walks them.
    std::vector<engine::Ref<engine::Rigidbody2D>> AllParts() const;
    // Enemy side as the swings and aims read it: left fighter with HaveL, right without HaveR.
    bool EnemyOnLeftForAim() const { return isPlayer_Left ? HaveL : !HaveR; }
    // Direction of every ray toward the enemy: +i for a left fighter, -i for a right one.
    float RayDirection() const { return isPlayer_Left ? i : -i; }
    // The skin flags, tested robot, bamboo, human, skeleton.
    std::optional<FighterSkin> skin() const;
    // The skin's walk clip speed at set-up; 0 with no skin flag.
    float SkinWalkSpeed() const;
    // The tag of each team's fighters, and the enemy team's.
    static const char* FighterTag(bool left);
    const char* EnemyTag() const { return FighterTag(!isPlayer_Left); }
    engine::LayerMask EnemyMask() const { return isPlayer_Left ? layer_R : layer_L; }
    // The layer a side's taken mounts move to; that side's own fighters do not touch it.
    static const char* RidingLayer(bool left) { return left ? "RidingL" : "RidingR"; }

    static constexpr float kBodyScale = 10;
    static constexpr float kGravityStanding = 6;
    static constexpr float kCheckPeriod = 0.3f;
    static constexpr float kRemoveDelay = 4;
    static constexpr float kHitSoundGate = 3;
    static constexpr float kHandEnd = 0.08f;  // from a lower arm's centre to its hand, part units

private:
    void SubscribeSideEvents();
    void WithdrawFromEvents();
    void ClearItemEvents(bool left);
    void MirrorParts(bool faceLeft);
    void MirrorJetPack(bool faceLeft);
    void EnterStanding();
    void HoldRidingPose();
    void SetPartMass(const engine::Ref<engine::Rigidbody2D>& part, float kg);
    void Battle(bool left);
    void EnemyCheck(bool left);
    // Where the enemy check sees an enemy body ahead: on its hip line, or else below it in the
    // band down to the knee line.
    struct Sight {
        bool hip = false, low = false;
    };
    Sight EnemyAhead() const;
    // Standing on an enemy it cannot strike, or under one with none ahead: pushed off
    // (standing_on_enemy.cpp).
    void StepOffEnemy(Sight sight);
    bool StandsOnEnemy() const;
    bool EnemyOnHead() const;
    engine::LayerMask EnemyBodyMask() const;  // the enemy's bodies and its taken mounts
    engine::Routine WalkNudge(float wait, float direction);
    void StartWalkNudge(bool leftward);
    void PlayWalkClip(const std::string& clip, float clipSpeed);
    float WalkClipSpeed(bool quicker) const;
    static constexpr float kWalkClipBoost = 0.02f;
    const std::string& WalkClip(bool enemyLeft) const;
    bool WalkClipPlaying() const;
    void MeleeSwing(bool recoverLeft);
    bool MeleeRayHits() const;
    void PoseRange(const engine::Ref<engine::Rigidbody2D>& part, int lo, int hi, bool write = true);
    void PoseArms(const ArmPose& pose);
    void BarePose(bool enemyRight, bool enemyLeft);
    void RecoverSwing(bool left);
    void BreakLimb(const engine::Ref<engine::Rigidbody2D>& part);
    void BreakArm(const engine::Ref<engine::Rigidbody2D>& part, bool right);

    // What the fighter needs of the items it holds (character_held_items.cpp).
    enum class RangedClass { None, Pistol, Thrown, Bow, Other };
    RangedClass HeldRangedClass() const;
    bool HeldMeleeIsUngripped() const;
    void StartHeldGun();
    void StopHeldGun();
    void StopHeldGunForGood();
    void SetHeldGunDirection(int direction);
    void PlayHeldMeleeSwing();
    void DisarmHeldMelee();
    void GripHeldItem();
    void GripHeldRanged();
    // A paired gun of the armour table, or none when the table lacks it.
    const engine::TemplateRef* PairedGunPiece(const char* field) const;
    void TakePairedGuns(engine::GameObject* item, const char* leftArmPiece, const char* rightArmPiece);
    bool BookHasTargets() const;
    void MagicChange(bool toLeft);
    void MagicCharacter(const Data_Magic& magic, bool left);
    void SwapSideMarks(bool toLeft);

    // Pick-ups of melee items, shields, armour, vests and head items (their own files).
    void FinishPickUp(bool melee);
    void GripHeldMelee();
    const Armor* ArmorPieces() const;
    engine::RoutineHandle meleeGrip_ = 0;

    // The kicking foot's objects and the tags they had before the kick.
    std::vector<std::pair<engine::Ref<engine::GameObject>, std::string>> kickTags_;
    bool reportedRemoval_ = false;
    // What taking a mount changed, given back when the fighter is thrown off.
    float speedBeforeMount_ = 0;
    bool mountReachAdded_ = false;
    void SetTorsoWelded(bool welded);
    // The seat of the mount this fighter sits on, if any.
    RiderSeat* MountSeat() const;
    // A seated rider's part held still rides on its seat (RiderSeat::Hold); off a seat the part
    // is only constrained. LetFromSeat gives it back as it was, then sets `after`.
    using PartBody = engine::Ref<engine::Rigidbody2D> CharacterController::*;
    void HoldOnSeat(PartBody part, engine::RigidbodyConstraints2D constraints);
    void LetFromSeat(PartBody part, engine::RigidbodyConstraints2D after);
    // The 3 s hit-sound gate runs on its own clock, so cancelling the fighter's calls never
    // leaves it shut.
    bool hitGatePending_ = false;
    double hitGateDue_ = 0;
};

}  // namespace game
