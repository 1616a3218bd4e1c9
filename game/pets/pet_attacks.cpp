// What each kind does once its side's battle runs: the animals probe ahead every 2 s, walk
// while the enemy lies farther than their reach and attack nearer; the mounts and vehicles do the
// same every half second for their rider; the eagle swoops; the toilets shoot.
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/physics.h"
#include "game/fighter/character_controller.h"
#include "game/pets/pet_manager.h"
#include "game/weapons/firearms/barrel.h"

namespace game {

namespace {
// A probe's distance to what it met; a hit at the probe's own start counts as touching.
float DistanceTo(const engine::RaycastHit2D& hit, engine::Vec2 from) { return (hit.point - from).length(); }
}  // namespace

// Falls back to the pet's own position when the child is absent: with one child, Probe(0) uses it
// and Probe(1) does not.
engine::Vec2 PetManager::Probe(int child) const {
    const engine::Transform& t = transform();
    if (t.childCount() > child) return t.GetChild(child)->position().xy();
    return t.position().xy();
}

PetManager::Ahead PetManager::LookAhead(int child, float low) const {
    const engine::Vec2 p = Probe(child);
    // The ray is level and its sign gives the direction: a = -1 with i = 20 ends 20 units to the
    // left of the probe.
    const engine::RaycastHit2D hit =
        engine::Physics2D::Linecast(p, p + engine::Vec2{static_cast<float>(a * i), 0}, layer);
    if (!hit) return Ahead::Nothing;
    const float d = DistanceTo(hit, p);
    // Far is an open interval: with a low of 2, a hit at 2 is already Near and one at 2.1 is Far,
    // provided it lies below kFarProbe.
    return low < d && d < kFarProbe ? Ahead::Far : Ahead::Near;
}

void PetManager::SetRidersRiding(bool riding) {
    for (CharacterController* c : Riders()) riding ? c->RiderCharge() : c->RiderChargeEnd();
}

void PetManager::RidersFaceEnemy() {
    for (CharacterController* c : Riders()) isLeft ? c->RiderFaceForward_L() : c->RiderFaceForward_R();
}

// Nothing ahead: turn to the nearest enemy and stand.
void PetManager::LookAround() {
    FaceEnemy();
    PlayAnimation(clipIdle, true);
    StopRoutines();
}

void PetManager::WalkOn() {
    StartMover();
    PlayAnimation(clipWalk, true);
    IndexAudio = 0;
    AudioPanMove();
}

// One decision of the repeating approach: stand if nothing is ahead, walk if it is Far, attack if
// it is Near. The attack's animation events then pause and restart the repetition.
void PetManager::ApproachAnimal() {
    if (isDie) return;
    const bool kong = itemTypePet == ItemTypePet::GiantApe;
    const bool tiger = itemTypePet == ItemTypePet::Tiger;
    const Ahead ahead = LookAhead(1, WalkLowBound(itemTypePet));
    // The GiantApe's effect object is left alone here, because HandleAnimationEvent switches it
    // the opposite way from the other animals'.
    if (!kong) SetFire(false);
    if (ahead == Ahead::Nothing) {
        LookAround();
        return;
    }
    if (ahead == Ahead::Far) {
        WalkOn();
        return;
    }
    if (tiger) {
        SetFire(true);
        PlayAnimation(a == 1 ? clipAttack : clipAttackLeft, true);
        const engine::Vec2 push = TigerLunge(a);
        force = static_cast<int>(kTigerLunge);
        if (rb) rb->AddForce(push);
    } else {
        PlayAnimation(clipAttack, false);
    }
    StopRoutines();
}

engine::Vec2 PetManager::TigerLunge(int facing) {
    // Up turned 45 degrees toward the enemy: forward and up, the same either way.
    const float k = kTigerLunge * std::sin(45.0f * engine::kDeg2Rad);
    // Sine and cosine of 45 degrees are equal, so a lunge of 100 gives about (70.7, 70.7) facing
    // right and (-70.7, 70.7) facing left.
    return {facing == 1 ? k : -k, kTigerLunge * std::cos(45.0f * engine::kDeg2Rad)};
}

// The eagle sweeps a circle instead of a thin ray. A hit at kEagleFar or beyond starts neither a
// walk nor a swoop.
void PetManager::ApproachEagle() {
    if (isDie) return;
    const engine::Vec2 p = Probe(1);
    const engine::RaycastHit2D hit =
        engine::Physics2D::CircleCast(p, kEagleRadius, engine::Vec2{static_cast<float>(a), 0}, kEagleCast, layer);
    SetFire(false);
    if (!hit) {
        LookAround();
        return;
    }
    const float d = DistanceTo(hit, p);
    if (kEagleNear < d && d < kEagleFar) {
        WalkOn();
    } else if (d < kEagleNear) {
        EagleAttack();
    }
}

void PetManager::EagleAttack() {
    // One swoop at a time: close again while homing, the eagle strikes again on the way.
    if (swooping()) {
        PlayAnimation(clipSwoop, false);
        // Stops the repeated approach for now; the running swoop starts it again when it ends.
        CancelInvoke();
        return;
    }
    swoop_ = StartCoroutine(EagleSwoop(1));
}

// Shared step of the horse and elephant actions; it does nothing until the mount has been picked.
void PetManager::Mount(bool elephant, float low) {
    if (isDie || !isPicked) return;
    // MountAhead compares the distance with the one stored by its previous call, so call it once
    // per decision. A second call at once would see no progress and could turn Far into Near.
    const Ahead ahead = MountAhead(low);
    if (ahead != Ahead::Nothing) {
        if (ahead == Ahead::Far) {
            // The elephant's body is frozen whenever it stands, so its constraints must be lifted
            // before it walks.
            if (elephant && parentRb2d) parentRb2d->SetConstraints(engine::RigidbodyConstraints2D::None);
            StartMover();
            SetRidersRiding(true);
            IndexAudio = 0;
            AudioPanMove();
            PlayAnimation(clipWalk, true);
        } else {
            SetRidersRiding(false);
            PlayAnimation(clipStand, true);
            if (elephant && parentRb2d) parentRb2d->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
            StopRoutines();
        }
        if (enemies.Aim()) RidersFaceEnemy();
    } else {
        if (elephant && parentRb2d) parentRb2d->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        elephant ? FaceEnemy_Elephant() : FaceEnemy_Mount();
        PlayAnimation(clipIdle, true);
        StopRoutines();
    }
    // Checked last, after the movement step: a mount whose player is gone is destroyed whatever
    // lies ahead.
    if (!player) DestroyMachine();
}

void PetManager::Action_Horse() { Mount(false, WalkLowBound(itemTypePet)); }
void PetManager::Action_Elephant() { Mount(true, WalkLowBound(ItemTypePet::Elephants)); }

// Follows the same three cases as Mount, with clips and smoke in place of walking poses. A
// motorbike in its lunge is skipped, so this step does not disturb the lunge.
void PetManager::Drive(bool car) {
    if (isDie) return;
    // A car with index 1 counts as picked without anyone picking it.
    if (car && index == 1) isPicked = true;
    if (!isPicked || isMotorbikeLunge) return;
    const Ahead ahead = MountAhead(WalkLowBound(itemTypePet));
    if (ahead != Ahead::Nothing) {
        if (ahead == Ahead::Far) {
            StartMover();
            SetRidersRiding(true);
            IndexAudio = 0;
            PlayClip(clipDrive);
            if (car && effectSmoke) effectSmoke->SetActive(true);
        } else {
            SetRidersRiding(false);
            PlayClip(clipStop);
            if (car && effectSmoke) effectSmoke->SetActive(false);
            StopRoutines();
        }
        if (enemies.Aim()) RidersFaceEnemy();
    } else {
        FaceEnemy_Mount();
        PlayClip(clipIdle);
        StopRoutines();
    }
    if (!player) DestroyMachine();
}

void PetManager::Action_Motorbike() { Drive(false); }
void PetManager::Action_Car() { Drive(true); }

void PetManager::EndHitReaction() {
    if (isDie) return;
    if (itemTypePet == ItemTypePet::Wolf || itemTypePet == ItemTypePet::Saber || itemTypePet == ItemTypePet::Tiger)
        ApproachAnimal();
    numAttack = 0;
}

void PetManager::StartApproach() {
    InvokeRepeating([this] { itemTypePet == ItemTypePet::Eagle ? ApproachEagle() : ApproachAnimal(); }, kFirstDelay,
                    kAnimalPeriod);
}

// The hit event cancels the repeated approach so that no new decision cuts into the attack, and
// the end event starts it again. An attack clip lacking the end event would leave the animal
// without further decisions. Events arriving after death are ignored.
void PetManager::HandleAnimationEvent(const std::string& name) {
    if (isDie) return;
    const bool kong = itemTypePet == ItemTypePet::GiantApe;
    if (name == attackHitEvent) {
        IndexAudio = 1;
        AudioAttack();
        // Most animals show the effect from hit to end. The GiantApe does the reverse: its object
        // disappears as ShootUp throws the shot and returns at the end event.
        SetFire(!kong);
        if (kong) ShootUp();
        CancelInvoke();
    } else if (name == attackEndEvent) {
        SetFire(kong);
        StartApproach();
    }
}

// Fires one copy of the side's shot from each muzzle that exists. With needTarget set, an empty
// enemy list means no shot; a missing template also ends the call quietly.
void PetManager::Shoot(const std::vector<engine::GameObject*>& muzzles, bool needTarget, float speed, bool up) {
    if (needTarget && enemies.list.empty()) return;
    const engine::TemplateRef& shot = isLeft ? bulletPrefab_L : bulletPrefab_R;
    const engine::Template* t = shot.get();
    if (!t) return;
    for (engine::GameObject* m : muzzles) {
        if (!m) continue;
        const engine::Transform& at = m->transform();
        engine::GameObject& copy = world().Instantiate(*t, at.position(), t->root().euler);
        // The throw leaves along the hand as drawn, so that it follows the pet's mirror and turn.
        const engine::Vec2 along = up ? DrawnUp(at) : at.right();
        if (auto* body = copy.GetComponent<engine::Rigidbody2D>()) body->SetVelocity(along * speed);
    }
}

void PetManager::ShootUp() { Shoot({bulletSpawnPoint.get()}, false, kThrowSpeed, true); }

// The sign of the speed picks the side: the left side shoots along the muzzle's right axis and the
// right side against it.
void PetManager::ShootSingle() { Shoot({bulletSpawnPoint.get()}, true, isLeft ? kShotSpeed : -kShotSpeed, false); }

void PetManager::ShootTriple() {
    Shoot({bulletSpawnPoint.get(), bulletSpawnPoint2.get(), bulletSpawnPoint3.get()}, true,
          isLeft ? kShotSpeed : -kShotSpeed, false);
}

// Endless walk that lasts until its routine is stopped. The first step comes only after one wait.
engine::Routine PetManager::MoveAhead(float seconds) {
    co_await engine::WaitSeconds{seconds};
    while (true) {
        if (parent && !HeldByRiders()) {
            engine::Transform& t = parent->transform();
            const engine::Vec3 p = t.position();
            // Direction and speed multiply: speedMove 3 with a = -1 and a frame of 0.02 s moves x
            // by -0.06, while a negative speedMove backs away from the facing side.
            t.SetPosition({p.x + speedMove * static_cast<float>(a) * engine::Time::deltaTime(), p.y, p.z});
        }
        co_await engine::WaitSeconds{seconds};
    }
}

// Homes in on the aimed enemy for a set number of passes, then hands control back to the repeated
// approach, which it cancels at the start.
engine::Routine PetManager::EagleSwoop(float vaTimer) {
    PlayAnimation(clipSwoop, false);
    CancelInvoke();
    // Counts passes, not seconds: starting at 1 with a kSwoopSteps of 10, the body runs 9 times. A
    // start at or above the limit would skip the loop and with it the restart of the approach.
    timeWaiting_ = vaTimer;
    while (timeWaiting_ < kSwoopSteps) {
        if (enemies.list.empty()) {
            FaceEnemy();
        } else if (const engine::Transform* target = enemies.Aim()) {
            engine::Transform& t = parent->transform();
            const engine::Vec3 p = t.position();
            // The share of the remaining distance covered in this pass: a frame of 0.02 s gives 4
            // percent. The cap at 1 keeps a long frame from carrying the eagle past its target.
            const float k = std::clamp(2 * engine::Time::deltaTime(), 0.0f, 1.0f);
            const engine::Vec2 to = target->position().xy();
            t.SetPosition({p.x + (to.x - p.x) * k, p.y + (to.y - p.y) * k, 0});
        } else {
            FaceEnemy();
        }
        timeWaiting_ += 1;
        if (timeWaiting_ >= kSwoopSteps) {
            FaceEnemy();
            StartApproach();
            // The mover is stopped too, so the eagle does not drift on with its earlier walk until
            // the approach decides again.
            StopCoroutine(mover_);
            mover_ = swoop_ = 0;
            co_return;
        }
        co_await engine::WaitSeconds{kMoverWait};
    }
}

}  // namespace game
