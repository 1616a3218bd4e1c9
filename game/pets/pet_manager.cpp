/*
 * Runs a pet from placement to removal: Awake prepares the body, clips and sounds and signs up for
 * its side's battle start, and Battle then books the repeating steps that make its kind move, turn
 * or shoot. Damage below zero health leads to DestroyMachine, while the eagle's hit box calls
 * DestroyEagle; both stop all routines and booked calls, and isDie keeps either from running
 * twice. OnDestroy is the last stop for any removal, where remaining riders are let go and the
 * match board is told once. Facing is kept in `a`, set from the nearest enemy found by the shared
 * search in `enemies`.
 */
#include "game/pets/pet_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "game/core/data_ranges.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/player_data.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/rider_seat.h"

namespace game {

// The template's settings alone are registered; run-time state such as isDie, player and reported_
// starts from its initializers in the class.
RB_COMPONENT(PetManager) {
    namespace r = engine::range;
    f.Field("itemTypePet", &PetManager::itemTypePet);
    f.Field("isLeft", &PetManager::isLeft);
    f.Field("speedMove", &PetManager::speedMove, r::Between(-100, 100));
    f.Field("attackHitEvent", &PetManager::attackHitEvent);
    f.Field("attackEndEvent", &PetManager::attackEndEvent);
    f.Field("effect_Fire", &PetManager::effect_Fire);
    f.Field("effect_Explode", &PetManager::effect_Explode);
    f.Field("health", &PetManager::health, r::Between(0, 1000000));
    f.Field("anim", &PetManager::anim);
    f.Field("animBody", &PetManager::animBody);
    f.Field("parent", &PetManager::parent);
    f.Field("frontSeat", &PetManager::frontSeat);
    f.Field("backSeat", &PetManager::backSeat);
    f.Field("arrowAnchor", &PetManager::arrowAnchor);
    f.Field("parentRb2d", &PetManager::parentRb2d);
    f.Field("bulletSpawnPoint", &PetManager::bulletSpawnPoint);
    f.Field("bulletSpawnPoint2", &PetManager::bulletSpawnPoint2);
    f.Field("bulletSpawnPoint3", &PetManager::bulletSpawnPoint3);
    f.Field("bulletPrefab_L", &PetManager::bulletPrefab_L);
    f.Field("bulletPrefab_R", &PetManager::bulletPrefab_R);
    f.Field("effectSmoke", &PetManager::effectSmoke);
    f.Field("rb", &PetManager::rb);
    f.Field("i", &PetManager::i, r::Between(0, 1000));
    f.Field("a", &PetManager::a, r::Between(-1, 1));
    f.Field("layer", &PetManager::layer);
    f.Field("audioShoot", &PetManager::audioShoot);
    f.Field("soundIdle", &PetManager::soundIdle);
    f.Field("soundMove", &PetManager::soundMove);
    f.Field("soundShoot", &PetManager::soundShoot);
    f.Field("soundDie", &PetManager::soundDie);
    f.Field("clipIdle", &PetManager::clipIdle);
    f.Field("clipWalk", &PetManager::clipWalk);
    f.Field("clipAttack", &PetManager::clipAttack);
    f.Field("clipAttackLeft", &PetManager::clipAttackLeft);
    f.Field("clipHit", &PetManager::clipHit);
    f.Field("clipDie", &PetManager::clipDie);
    f.Field("clipStand", &PetManager::clipStand);
    f.Field("clipSwoop", &PetManager::clipSwoop);
    f.Field("clipStart", &PetManager::clipStart);
    f.Field("clipDeath", &PetManager::clipDeath);
    f.Field("clipDrive", &PetManager::clipDrive);
    f.Field("clipStop", &PetManager::clipStop);
}

// Includes the vehicles, so code meant for the animal mounts alone must also rule out IsVehicle,
// as Awake does for the idle sound.
bool IsRidden(ItemTypePet k) {
    return k == ItemTypePet::Horse || k == ItemTypePet::Camel || k == ItemTypePet::Elephants || IsVehicle(k);
}
bool IsVehicle(ItemTypePet k) { return k == ItemTypePet::Motorbike || k == ItemTypePet::Car; }

namespace {
bool IsToilet(ItemTypePet k) { return k == ItemTypePet::SingleToilet || k == ItemTypePet::TripleToilet; }
// The kinds that flinch in PetManager::TakeDamage. The horse, camel and elephant flinch through
// PetHitBox instead.
bool ReactsToHits(ItemTypePet k) {
    return k == ItemTypePet::Wolf || k == ItemTypePet::Saber || k == ItemTypePet::Tiger;
}
bool HasSkeletonEvents(ItemTypePet k) {
    return k == ItemTypePet::Dragon || k == ItemTypePet::Eagle || k == ItemTypePet::GiantApe || ReactsToHits(k);
}
}  // namespace

// Distance at which walking gives way to stopping: with the Wolf's 6, an enemy 10 away is walked
// toward and one 5 away is near enough. The horse, camel and vehicles share the default of 4.
float PetManager::WalkLowBound(ItemTypePet k) {
    switch (k) {
        case ItemTypePet::Dragon: return 18;
        case ItemTypePet::Wolf: return 6;
        case ItemTypePet::Saber: return 7;
        case ItemTypePet::GiantApe: return 30;
        case ItemTypePet::Tiger: return 20;
        case ItemTypePet::Elephants: return 8;
        case ItemTypePet::Eagle: return kEagleNear;
        default: return 4;
    }
}

void PetManager::Awake() {
    // Later code uses `parent` without a check, so it must be filled before anything else here.
    if (!parent) parent = &gameObject();
    // The size without its sign, as a template may be stored mirrored: -0.5 gives 0.5. Face puts
    // this one number on all three axes, and the fallback to 1 keeps it from flattening the root.
    rootScale_ = std::abs(parent->transform().localScale().x);
    if (rootScale_ == 0) rootScale_ = 1;
    if (parentRb2d) parentRb2d->SetConstraints(engine::RigidbodyConstraints2D::FreezeRotation);
    // Replaces the rotation-only lock just set: the eagle's body is held in place entirely until
    // DestroyEagle lifts the lock.
    if (itemTypePet == ItemTypePet::Eagle && parentRb2d)
        parentRb2d->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);

    if (anim && HasSkeletonEvents(itemTypePet))
        anim->OnEvent(this, [this](engine::TrackEntry&, const engine::AnimationEvent& e) { HandleAnimationEvent(e.function); });
    if (IsRidden(itemTypePet) && !IsVehicle(itemTypePet)) AudioIdle();
    if (IsToilet(itemTypePet)) {
        PlayToiletClip(clipStart);
        // A toilet that dies within these two seconds keeps its death clip, because DestroyMachine
        // cancels this call.
        Invoke([this] { PlayToiletClip(clipIdle); }, 2);
    } else if (IsVehicle(itemTypePet)) {
        PlayClip(clipIdle);
    } else {
        RestartAnimation(clipIdle);
    }

    // isLeft picks the list joined here and the one left in OnDestroy, so it must not change in
    // between.
    GameManager* gm = GameManager::Instance.get();
    if (!gm) return;
    (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Battle(); });
    // A pet placed while the battle is on has missed the start signal and starts itself.
    if (gm->isBattle) Battle();
}

void PetManager::OnDestroy() {
    // A pet removed before the battle starts is not called by it.
    if (GameManager* gm = GameManager::Instance.get()) (isLeft ? gm->m_StartAction_L : gm->m_StartAction_R).RemoveOwner(this);
    // A pet that died has already been through its death path; one removed alive must still let
    // its riders go before it vanishes.
    if (!isDie) ReleaseRiders();
    if (reported_) return;
    reported_ = true;
    // The placer registered the template's root (`parent`), which this object hangs below.
    engine::GameObject* placed = parent ? parent.get() : &gameObject();
    if (GameController* board = GameController::Instance.get())
        isLeft ? board->minus_Left(placed, 1) : board->minus_Right(placed, 1);
}

void PetManager::Battle() {
    if (isDie) return;
    // The inner lambda copies `op`, since it goes on being called long after this function has
    // returned.
    auto repeat = [this](void (PetManager::*op)(), float first, float period) {
        InvokeRepeating([this, op] { (this->*op)(); }, first, period);
    };
    switch (itemTypePet) {
        case ItemTypePet::Dragon:
        case ItemTypePet::Wolf:
        case ItemTypePet::Saber:
        case ItemTypePet::Tiger:
        case ItemTypePet::GiantApe: repeat(&PetManager::ApproachAnimal, kFirstDelay, kAnimalPeriod); break;
        case ItemTypePet::Horse:
        case ItemTypePet::Camel: repeat(&PetManager::Action_Horse, kFirstDelay, kMountPeriod); break;
        case ItemTypePet::Elephants: repeat(&PetManager::Action_Elephant, kFirstDelay, kMountPeriod); break;
        case ItemTypePet::Motorbike: repeat(&PetManager::Action_Motorbike, kFirstDelay, kMountPeriod); break;
        case ItemTypePet::Car: repeat(&PetManager::Action_Car, kFirstDelay, kMountPeriod); break;
        case ItemTypePet::Eagle:
            // Faces the enemy at once, since the first approach step is still a tenth of a second
            // away.
            FaceEnemy();
            repeat(&PetManager::ApproachEagle, kFirstDelay, kAnimalPeriod);
            break;
        case ItemTypePet::SingleToilet:
        case ItemTypePet::TripleToilet:
            // The first turn at 0.1 s comes before the first shot at 1 s; shots then follow at 1.6
            // s, 2.2 s and so on, with a turn every 2 s.
            repeat(&PetManager::FaceEnemy, kFirstDelay, kAnimalPeriod);
            repeat(itemTypePet == ItemTypePet::SingleToilet ? &PetManager::ShootSingle : &PetManager::ShootTriple, kShotDelay,
                   kShotPeriod);
            break;
    }
}

// Records the facing in `a` and, when asked, mirrors the root. A positive x scale looks left: with
// rootScale_ 0.5 and the enemy on the right, x becomes -0.5 while y and z stay 0.5.
void PetManager::Face(bool enemyLeft, bool flipRoot) {
    a = enemyLeft ? -1 : 1;
    if (flipRoot) {
        const float s = enemyLeft ? rootScale_ : -rootScale_;
        parent->transform().SetLocalScale({s, rootScale_, rootScale_});
    }
}

// Turns this object about its vertical axis and leaves the root's scale alone. With no enemy found
// the old facing stays. An enemy at the same x counts as left; a left pet with its enemy on the
// left gets 180 degrees, with the enemy on the right 0.
void PetManager::FaceEnemy() {
    const engine::Vec3 from = parent->transform().position();
    if (!enemies.Run(world(), CharacterController::FighterTag(!isLeft), from)) return;
    const bool enemyLeft = enemies.Aim()->position().x <= from.x;
    Face(enemyLeft, false);
    // The left templates face right unturned, the right ones left.
    const bool turned = enemyLeft == isLeft;
    transform().SetLocalEulerAngles({0, turned ? 180.0f : 0.0f, 0});
}

// Vehicles are not mirrored: only `a` and their riders turn.
void PetManager::FaceEnemy_Mount() { FaceNearestWithRiders(!IsVehicle(itemTypePet)); }
void PetManager::FaceEnemy_Elephant() { FaceNearestWithRiders(true); }

// The riders turn last, toward the enemy this search has just found; without one, neither mount
// nor riders change.
void PetManager::FaceNearestWithRiders(bool flipRoot) {
    const engine::Vec3 from = parent->transform().position();
    if (!enemies.Run(world(), CharacterController::FighterTag(!isLeft), from) || !enemies.Aim()) return;
    Face(enemies.Aim()->position().x <= from.x, flipRoot);
    RidersFaceEnemy();
}

void PetManager::TakeDamage(int damage) {
    if (isDie) return;
    // The hit clip loops until EndHitReaction runs a second later. Hits in between start no second
    // reaction but still cost health.
    if (ReactsToHits(itemTypePet) && numAttack == 0) {
        PlayAnimation(clipHit, true);
        Invoke([this] { EndHitReaction(); }, kHitReaction);
        numAttack = 1;
    }
    health -= damage;
    // Death needs health below zero: 100 health outlasts two hits of 50, and the next point of
    // damage kills.
    if (health < 0) DestroyMachine();
}

// Acts on the body found on the root, not on parentRb2d. The velocity is zeroed because a
// kinematic body would otherwise keep drifting at its last speed.
void PetManager::FreezeBody() {
    if (engine::Rigidbody2D* body = parent->GetComponent<engine::Rigidbody2D>()) {
        body->SetBodyType(engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
        body->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    }
}

// Three endings: animals and mounts play their die clip and go after a second, toilets play a
// death clip and then blow up, vehicles blow up at once.
void PetManager::DestroyMachine() {
    if (isDie) return;
    const bool vehicle = IsVehicle(itemTypePet);
    if (!vehicle) AudioDie();
    StopRoutines();
    // Must come before the toilet's Invoke below, which it would otherwise cancel, leaving the
    // toilet standing for good.
    CancelInvoke();
    if (IsToilet(itemTypePet)) {
        PlayToiletClip(clipDeath);
        Invoke([this] { FinishToiletDeath(); }, kRemoveDelay);
    } else {
        world().Destroy(parent.get(), kRemoveDelay);
        if (!vehicle) PlayAnimation(clipDie, false);
    }
    // The Tiger's root body alone stays unfrozen, so any motion it has carries on during the die
    // clip.
    if (itemTypePet != ItemTypePet::Tiger) FreezeBody();
    ReleaseRiders();
    isDie = true;
    if (vehicle) {
        Spawn_Topping(effect_Explode);
        world().Destroy(parent.get());
    }
}

// The blast is spawned first, as it takes its place from this object.
void PetManager::FinishToiletDeath() {
    Spawn_Topping(effect_Explode);
    world().Destroy(parent.get());
}

// Lifts the body's locks where DestroyMachine would freeze it, so the eagle can fall during the
// second before its root is removed.
void PetManager::DestroyEagle() {
    if (isDie) return;
    AudioDie();
    StopRoutines();
    CancelInvoke();
    PlayAnimation(clipDie, false);
    world().Destroy(parent.get(), kRemoveDelay);
    if (engine::Rigidbody2D* body = parent->GetComponent<engine::Rigidbody2D>())
        body->SetConstraints(engine::RigidbodyConstraints2D::None);
    isDie = true;
}

// Back seat first, then front, then the owner, each listed once even if the owner also sits on a
// seat. The owner counts only while its petMounts still points here, since `player` may name
// someone who has moved on.
std::vector<CharacterController*> PetManager::Riders() const {
    std::vector<CharacterController*> out;
    auto add = [&out](CharacterController* c) {
        if (c && std::find(out.begin(), out.end(), c) == out.end()) out.push_back(c);
    };
    for (const engine::Ref<engine::GameObject>& seat : {backSeat, frontSeat})
        if (seat)
            if (const RiderSeat* s = seat->GetComponent<RiderSeat>()) add(s->rider());
    // An owner that is not seated (the animals are only claimed) is held by the pet all the same.
    if (CharacterController* owner = player.get())
        if (owner->isPetMounts && owner->petMounts.get() == &gameObject()) add(owner);
    return out;
}

std::vector<CharacterController*> PetManager::SeatedRiders() const {
    std::vector<CharacterController*> out;
    for (const engine::Ref<engine::GameObject>& seat : {backSeat, frontSeat})
        if (seat)
            if (const RiderSeat* s = seat->GetComponent<RiderSeat>(); s && s->riderAlive()) out.push_back(s->rider());
    return out;
}

// Riders() hands over a finished list, so a Dismount that empties a seat cannot upset the loop.
// Someone now tied to another pet is left alone.
void PetManager::ReleaseRiders() {
    // Every rider goes, the car's two alike.
    for (CharacterController* c : Riders())
        if (c->isPetMounts && c->petMounts.get() == &gameObject()) c->Dismount();
}

// Clearing mover_ lets StartMover begin anew. swoop_ keeps its old handle, which does no harm
// because swooping() also asks whether the routine still runs.
void PetManager::StopRoutines() {
    StopAllCoroutines();
    mover_ = 0;
}

void PetManager::StartMover() {
    // One mover per pet: a walk that is already on is not doubled.
    if (moving()) return;
    mover_ = StartCoroutine(MoveAhead(kMoverWait));
}

// Uses track 1, as do RestartAnimation and PetHitBox's flinch, so whichever clip is set last
// replaces the one before.
void PetManager::PlayAnimation(const std::string& clip, bool loop) {
    if (anim) anim->SetAnimation(1, clip, loop);
}

void PetManager::RestartAnimation(const std::string& clip) {
    if (!anim) return;
    anim->Initialize();
    anim->SetAnimation(1, clip, true);
    anim->SetToSetupPose();
}

void PetManager::PlayClip(const std::string& clip) {
    if (animBody) animBody->Play(clip);
}

// Rewinds first so that each clip begins at its start and not where the previous one stood.
void PetManager::PlayToiletClip(const std::string& clip) {
    if (!animBody) return;
    animBody->Rewind();
    animBody->Play(clip);
}

void PetManager::SetFire(bool on) {
    if (effect_Fire) effect_Fire->SetActive(on);
}

// True only when playback was started; false without a source or with sound switched off. The pet
// has a single source, so a new sound takes the place of the one playing.
bool PetManager::PlaySound(const engine::AudioClipRef& clip) {
    engine::AudioSource* source = audioShoot.get();
    if (!source || !PlayerData::SoundOn()) return false;
    source->SetClip(clip);
    source->Play();
    return true;
}

void PetManager::AudioIdle() { PlaySound(soundIdle); }
void PetManager::AudioDie() { PlaySound(soundDie); }

// IndexAudio is a one-time request: 0 asks for the move sound, 1 for the shot, and 10 means none.
// It is used up even if sound is off, so a caller must set it again for each sound.
void PetManager::AudioPanMove() {
    if (IndexAudio != 0) return;
    PlaySound(soundMove);
    IndexAudio = 10;
}

void PetManager::AudioAttack() {
    if (IndexAudio != 1) return;
    PlaySound(soundShoot);
    IndexAudio = 10;
}

// An unset template spawns nothing. The effect is not attached to the pet, so it plays out its
// second after the pet is gone, and it keeps the template's own rotation whichever way the pet
// faced.
void PetManager::Spawn_Topping(const engine::TemplateRef& effect) {
    const engine::Template* t = effect.get();
    if (!t) return;
    engine::GameObject& o = world().Instantiate(*t, transform().position(), t->root().euler);
    world().Destroy(&o, kEffectLife);
}

}  // namespace game
