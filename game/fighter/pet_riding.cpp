// Taking a pet: the horse, camel, elephants, motorbike and car seat the fighter (RiderSeat
// carries its whole object on the seat), the other animals only take it as their owner, who
// then stands still. The running mount stiffens and relaxes the rider and turns its head and
// legs; when the mount dies the rider is thrown off and fights on foot, with its walk and its
// reach as they were before it mounted.
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "game/bodyparts/part_tags.h"
#include "game/core/audio_manager.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/rider_seat.h"
#include "game/pets/mount_passing.h"
#include "game/pets/mount_pickup.h"
#include "game/pets/pet_manager.h"

namespace game {

using engine::Ref;
using engine::Rigidbody2D;
using engine::RigidbodyConstraints2D;

namespace {
using C = CharacterController;
// The torso is held on the seat; the upper legs keep their limits while seated.
const RiderSeat::Pose kSaddle{RiderSeat::Carry::WholeFighter, {&C::Hip}, {&C::UpLegLeft, &C::UpLegRight}, {}};
// Every part that riding may hold on the seat.
const RiderSeat::PartBody kRiderParts[] = {
    &C::Head,        &C::Chest,          &C::Belly,     &C::Hip,          &C::UpHandLeft, &C::LowerHandLeft,
    &C::UpHandRight, &C::LowerHandRight, &C::UpLegLeft, &C::LowerLegLeft, &C::UpLegRight, &C::LowerLegRight};

void Constrain(const Ref<Rigidbody2D>& part, RigidbodyConstraints2D c) {
    if (part) part->SetConstraints(c);
}
void Limits(const Ref<Rigidbody2D>& part, bool on) {
    if (!part) return;
    if (auto* hinge = part->GetComponent<engine::HingeJoint2D>()) hinge->SetUseLimits(on);
}
void Scale(const Ref<Rigidbody2D>& part, float s) {
    if (part) part->transform().SetLocalScale({s, std::abs(s), std::abs(s)});
}
// The seat a new rider of the pet takes: the car's second rider the second seat.
engine::GameObject* SeatFor(const PetManager& pet) {
    if (pet.itemTypePet == ItemTypePet::Car && pet.index >= 2) return pet.backSeat.get();
    return pet.frontSeat.get();
}
}  // namespace

void CharacterController::SetTorsoWelded(bool welded) {
    for (const Ref<Rigidbody2D>* seg : {&Chest, &Belly, &Hip}) {
        if (!*seg) continue;
        if (auto* weld = (*seg)->GetComponent<engine::FixedJoint2D>()) weld->SetEnabled(welded);
        if (auto* hinge = (*seg)->GetComponent<engine::HingeJoint2D>()) hinge->SetEnabled(!welded);
    }
}

bool CharacterController::Pick_Mount(engine::GameObject* item) {
    if (isJetPack || isPetMounts || isDie || !item) return false;
    PetManager* pet = item->GetComponent<PetManager>();
    if (!pet || pet->isDie || pet->isPicked || pet->isLeft != isPlayer_Left) return false;
    meleeReach += kMountReach1;
    weaponReach += kMountReach2;
    mountReachAdded_ = true;
    OffActionSound();
    AudioManager& audio = AudioManager::Instance();
    audio.PlaySoundFX(audio.itemUser);
    petMounts = item;
    pet->isPicked = true;
    pet->player = this;
    if (IsRidden(pet->itemTypePet)) MountPet(item);
    isPetMounts = true;
    EnterStanding();
    // The riding clip holds still, so that no clip writes over the riding pose.
    if (anim) anim->Stop();
    ResetAllBody();
    speedBeforeMount_ = speed;
    speed = 0;
    speedAnim = 0;
    StopCoroutine(Move_L);
    StopCoroutine(Move_R);
    OffActionSound();
    return true;
}

void CharacterController::MountPet(engine::GameObject* mount) {
    PetManager* pet = mount ? mount->GetComponent<PetManager>() : nullptr;
    if (!pet) return;
    const std::optional<FighterSkin> s = skin();
    const bool bamboo = isBamboo && !isRagdoll && !isBone;
    // Light on the saddle: the heavy ragdoll would drag the mount's seat about.
    if (s) {
        for (const Ref<Rigidbody2D>* p : {&Head, &UpHandLeft, &UpHandRight, &LowerHandLeft, &LowerHandRight})
            SetPartMass(*p, 1);
        SetPartMass(Chest, bamboo ? 6.0f : 3.0f);
        SetPartMass(Belly, bamboo ? 6.0f : 3.0f);
    }
    pet->index += 1;
    if (pet->itemTypePet == ItemTypePet::Car) {
        if (pet->index == 1) pet->isPicked = false;  // its second seat is still free
        else if (pet->index == 2) pet->isPicked = true;
    }
    engine::GameObject* seatObject = SeatFor(*pet);
    if (!seatObject) return;
    // The whole fighter moves so that its hips sit on the seat.
    const engine::Vec2 seat = seatObject->transform().position().xy();
    if (Hip) {
        const engine::Vec2 hips = Hip->transform().position().xy();
        const engine::Vec3 root = transform().position();
        transform().SetPosition({root.x + seat.x - hips.x, root.y + seat.y - hips.y, root.z});
    }
    SetTorsoWelded(true);
    RiderSeat& chair = RiderSeat::On(*seatObject);
    chair.Seat(*this, kSaddle, seat);
    if (s && !bamboo) chair.SetRiderGravity(1);
    chair.onRelease = [pet = Ref<PetManager>(pet), rider = Ref<CharacterController>(this)] {
        if (pet) StopPassing(*pet, rider.get());
    };
    PassRiddenMounts(*pet);
    if (pet->parent) MountPickup::On(*pet->parent, *pet);
    // The car's first rider leaves it to be taken again, by its second rider.
    if (pet->itemTypePet != ItemTypePet::Car || pet->index == 2)
        if (const int layer = world().layers().NameToLayer(RidingLayer(isPlayer_Left)); layer >= 0) {
            LayerIgnoreRaycast = layer;
            mount->SetLayer(layer);
        }
    StartCoroutine(RidePose(78, mount));
}

engine::Routine CharacterController::RidePose(float count, Ref<engine::GameObject> mount) {
    while (true) {
        if (count >= 80) {
            co_await engine::NextFrame{};
            co_return;
        }
        PetManager* pet = mount ? mount->GetComponent<PetManager>() : nullptr;
        if (!pet || isDie) co_return;
        const float side = isPlayer_Left ? 1.0f : -1.0f;
        for (const Ref<Rigidbody2D>& part : AllParts()) Scale(part, kBodyScale * side);
        isFaceR = true;
        const float arms = 60 * side;
        switch (pet->itemTypePet) {
            case ItemTypePet::Motorbike:
                for (const Ref<Rigidbody2D>* arm : {&UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight})
                    SetTarget(*arm, arms);
                SetTarget(Hip, -20 * side);
                break;
            case ItemTypePet::Car:
                for (const Ref<Rigidbody2D>* arm : {&UpHandLeft, &LowerHandLeft, &UpHandRight, &LowerHandRight})
                    SetTarget(*arm, arms);
                for (const Ref<Rigidbody2D>* leg : {&UpLegLeft, &LowerLegLeft, &UpLegRight, &LowerLegRight})
                    Limits(*leg, false);
                SetTarget(UpLegLeft, 130 * side);
                SetTarget(UpLegRight, 130 * side);
                SetTarget(LowerLegLeft, 40 * side);
                SetTarget(LowerLegRight, 40 * side);
                isCar = true;
                break;
            default:
                SetTarget(UpLegLeft, 40 * side);
                SetTarget(UpLegRight, 40 * side);
                break;
        }
        count += 1;
        if (count >= 80) {
            // The car's first rider leaves its second seat free for another fighter; the second
            // rider marks that seat taken.
            const SideTags& tags = PartTags::For(isPlayer_Left);
            if (pet->itemTypePet == ItemTypePet::Car && pet->index == 1) mount->SetTag(tags.pet);
            else if (pet->itemTypePet == ItemTypePet::Car && pet->index == 2 && pet->backSeat)
                pet->backSeat->SetTag(tags.petTaken);
            FixFacing();
            if (Hip) {
                Hip->SetBodyType(engine::RigidbodyType2D::Kinematic);
                Hip->SetConstraints(RigidbodyConstraints2D::FreezePosition);
            }
            Invoke([this] { ResetPhysics(); }, kSeatSettle);
        }
        co_await engine::WaitSeconds{0.05f};
    }
}

RiderSeat* CharacterController::MountSeat() const {
    PetManager* pet = petMounts ? petMounts->GetComponent<PetManager>() : nullptr;
    if (!pet) return nullptr;
    for (const Ref<engine::GameObject>& seat : {pet->frontSeat, pet->backSeat})
        if (seat)
            if (RiderSeat* s = seat->GetComponent<RiderSeat>(); s && s->rider() == this) return s;
    return nullptr;
}

void CharacterController::HoldOnSeat(PartBody part, RigidbodyConstraints2D constraints) {
    if (RiderSeat* seat = MountSeat()) seat->Hold(part, constraints);
    else Constrain(this->*part, constraints);
}

void CharacterController::LetFromSeat(PartBody part, RigidbodyConstraints2D after) {
    if (RiderSeat* seat = MountSeat()) seat->Let(part);
    Constrain(this->*part, after);
}

// What the running mount holds still rides on its seat, so it goes wherever the mount goes.
void CharacterController::RiderCharge() {
    for (PartBody p : {&C::Head, &C::Chest, &C::Belly}) HoldOnSeat(p, RigidbodyConstraints2D::FreezeAll);
    for (PartBody leg : {&C::UpLegLeft, &C::LowerLegLeft, &C::UpLegRight, &C::LowerLegRight})
        HoldOnSeat(leg, RigidbodyConstraints2D::FreezePosition);
    Constrain(UpHandLeft, RigidbodyConstraints2D::FreezeRotation);
    Constrain(UpHandRight, RigidbodyConstraints2D::FreezeRotation);
    SetTorsoWelded(false);
}

// The whole arms: the lower arms stay frozen from the seating otherwise, and with them the fists.
void CharacterController::RiderChargeEnd() {
    for (PartBody p : {&C::UpHandLeft, &C::LowerHandLeft, &C::UpHandRight, &C::LowerHandRight, &C::UpLegLeft,
                       &C::LowerLegLeft, &C::UpLegRight, &C::LowerLegRight})
        LetFromSeat(p, RigidbodyConstraints2D::None);
}

void CharacterController::RiderFaceForward_L() {
    for (const Ref<Rigidbody2D>* p : {&Head, &LowerLegLeft, &LowerLegRight}) Scale(*p, kBodyScale);
    for (const Ref<engine::GameObject>* held : {&ranged, &stabbing})
        if (*held) (*held)->transform().SetLocalScale({1, 1, 1});
}

void CharacterController::RiderFaceForward_R() {
    for (const Ref<Rigidbody2D>* p : {&Head, &LowerLegLeft, &LowerLegRight}) Scale(*p, -kBodyScale);
    for (const Ref<engine::GameObject>* held : {&ranged, &stabbing})
        if (*held) (*held)->transform().SetLocalScale({-1, 1, 1});
}

float CharacterController::SaddleReach() const {
    if (isStabbing) return meleeReach;
    if (isWeapon) return weaponReach;
    return mountReachAdded_ ? meleeReach - kMountReach1 : meleeReach;
}

void CharacterController::Dismount() {
    if (!isPetMounts) return;
    isPetMounts = false;
    // A dead rider already fell off as a corpse.
    if (isDie) return;
    speedAnim = SkinWalkSpeed();
    // Walking and reach come back as they were before the mount was taken, and the enemy seen
    // from the saddle is walked to afresh.
    speed = speedBeforeMount_;
    isDetected = true;
    if (mountReachAdded_) {
        meleeReach -= kMountReach1;
        weaponReach -= kMountReach2;
        mountReachAdded_ = false;
    }
    // What the seat held goes back first, so that the rider keeps none of the riding's stiffness.
    if (RiderSeat* chair = MountSeat())
        for (RiderSeat::PartBody p : kRiderParts) chair->Let(p);
    for (const Ref<Rigidbody2D>* p : {&Chest, &Belly, &Hip})
        if (*p) {
            (*p)->SetBodyType(engine::RigidbodyType2D::Dynamic);
            (*p)->SetConstraints(RigidbodyConstraints2D::None);
        }
    SetTorsoWelded(false);
    for (const Ref<Rigidbody2D>* p : {&Chest, &Belly, &UpLegLeft, &UpLegRight}) Limits(*p, false);
    for (const Ref<Rigidbody2D>& part : AllParts()) Constrain(part, RigidbodyConstraints2D::None);
    ResetPhysics();

    // Off the seat; a seated rider rejoins the battle as the seat lets it go.
    if (RiderSeat* chair = MountSeat()) {
        chair->Release();
    } else {
        transform().SetParent(nullptr, true);
        BattleIfRunning();
    }
}

}  // namespace game
