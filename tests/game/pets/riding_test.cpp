// Riding: taking a mount, the riding pose by mount and side, the car's two seats, the stiff
// limbs a second after seating, the mount's turn, and the fall when the mount dies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <set>

#include "engine/physics/hinge_joint.h"
#include "game/bodyparts/part_tags.h"
#include "game/fighter/rider_seat.h"
#include "game/pets/pet_fixture.h"
#include "game/ui/spinners.h"
#include "game/weapons/firearms/barrel.h"

namespace pet_test {
namespace {

using engine::RigidbodyConstraints2D;

class RidingTest : public PetTest {
protected:
    // The fighter starts six units behind the mount on its own side: with the mount at 0, a left
    // rider stands at -6 and a right one at 6. A refused mount fails the expectation, yet the
    // fighter is still returned, so the test runs on with it unmounted.
    CharacterController& Rider(PetManager& mount, bool left = true) {
        CharacterController& c = Fighter(left, 0, X(mount) + (left ? -6.0f : 6.0f));
        EXPECT_TRUE(c.Pick_Mount(&mount.gameObject()));
        return c;
    }
    static float Target(const engine::Ref<engine::Rigidbody2D>& part) { return CharacterController::Target(part); }
    int RidingLayer(bool left) { return world().layers().NameToLayer(left ? "RidingL" : "RidingR"); }
};

// One row of the pose table, holding the joint targets of a seated rider. upLeg is compared in
// every row and for both legs, so it must be a real number; the other three may be left out.
struct Pose {
    const char* kind;
    bool left;
    float upLeg, lowLeg, arms, hip;  // NaN: not set by the pose
};

class RidingPoseTest : public RidingTest, public testing::WithParamInterface<Pose> {};

TEST_P(RidingPoseTest, TheRiderTakesItsMountsPoseForItsSide) {
    const Pose& p = GetParam();
    PetManager& mount = Pet(p.kind, p.left, 0);
    CharacterController& c = Rider(mount, p.left);
    // Pick_Mount only claims the mount as far as this test relies on it; the pose, the facing and
    // the seat are read after this short run, which gives the seating time to finish.
    Run(0.2f);
    EXPECT_TRUE(c.isPetMounts);
    EXPECT_EQ(c.isFaceR, p.left);  // the side's facing, set again once seated
    EXPECT_FLOAT_EQ(Target(c.UpLegLeft), p.upLeg);
    EXPECT_FLOAT_EQ(Target(c.UpLegRight), p.upLeg);
    // NaN is unequal to everything, itself included, so a missing value has to be found with
    // isnan; comparing with kNone would never match.
    if (!std::isnan(p.lowLeg)) { EXPECT_FLOAT_EQ(Target(c.LowerLegLeft), p.lowLeg); }
    if (!std::isnan(p.arms)) { EXPECT_FLOAT_EQ(Target(c.UpHandLeft), p.arms); }
    if (!std::isnan(p.hip)) { EXPECT_FLOAT_EQ(Target(c.Hip), p.hip); }
    // Facing is carried by the sign of the x scale: a left rider's chest must be at 10, a right
    // rider's at -10.
    const float side = p.left ? 1.0f : -1.0f;
    EXPECT_FLOAT_EQ(c.Chest->transform().localScale().x, 10 * side);
    // The rider hangs from the seat and its hips sit on it.
    EXPECT_EQ(c.transform().parent(), &mount.frontSeat->transform());
    // Only x and y are compared, so a difference in depth does not count, and half a unit of slack
    // is allowed between hips and seat.
    EXPECT_LT((c.Hip->transform().position().xy() - mount.frontSeat->transform().position().xy()).length(), 0.5f);
}

// Zero would not do as the empty mark, because it would be checked as a target of 0.
constexpr float kNone = std::numeric_limits<float>::quiet_NaN();
// Rows for the two sides mirror each other by sign: the left motorbike's 40, 60 and -20 become
// -40, -60 and 20 on the right. A change to one side's pose needs the opposite sign in the other
// row.
INSTANTIATE_TEST_SUITE_P(Mounts, RidingPoseTest,
                         testing::Values(Pose{"horse", true, 40, kNone, kNone, kNone},
                                         Pose{"horse", false, -40, kNone, kNone, kNone},
                                         Pose{"camel", true, 40, kNone, kNone, kNone},
                                         Pose{"elephant", false, -40, kNone, kNone, kNone},
                                         Pose{"motorbike", true, 40, kNone, 60, -20},
                                         Pose{"motorbike", false, -40, kNone, -60, 20},
                                         Pose{"car", true, 130, 40, 60, kNone},
                                         Pose{"car", false, -130, -40, -60, kNone}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, so a second row with the
                             // same kind and side would clash here.
                             return std::string(info.param.kind) + (info.param.left ? "_left" : "_right");
                         });

TEST_F(RidingTest, TheCarSeatsTwoRidersInOrderAndTheFirstLeavesTheSecondSeatFree) {
    PetManager& car = Pet("car", true, 0);
    // Kept from before anyone mounts, so that the check after the first rider compares with the
    // car's own layer and not with one already changed.
    const int mountLayer = car.gameObject().layer();
    CharacterController& first = Rider(car);
    EXPECT_EQ(car.index, 1);
    // index counts the seats given out, and isPicked turns true only when the last one goes: after
    // the first rider the car stands at 1 and false, after the second at 2 and true.
    EXPECT_FALSE(car.isPicked);
    Run(0.2f);
    EXPECT_EQ(car.gameObject().tag(), game::PartTags::For(true).pet);
    EXPECT_EQ(car.gameObject().layer(), mountLayer) << "still open to a second rider";
    EXPECT_EQ(first.transform().parent(), &car.frontSeat->transform());

    CharacterController& second = Rider(car);
    EXPECT_EQ(car.index, 2);
    EXPECT_TRUE(car.isPicked);
    // The layer changes within the second Pick_Mount call, with no frame run in between; parent
    // and seat tag are checked only after the run below.
    EXPECT_EQ(car.gameObject().layer(), RidingLayer(true));
    EXPECT_EQ(second.LayerIgnoreRaycast, RidingLayer(true));
    Run(0.2f);
    EXPECT_EQ(second.transform().parent(), &car.backSeat->transform());
    EXPECT_EQ(car.backSeat->tag(), game::PartTags::For(true).petTaken);
    EXPECT_TRUE(first.isCar);
    EXPECT_TRUE(second.isCar);
    // A third finds no seat.
    CharacterController& third = Fighter(true, 0, -12);
    // Both seats are taken by now, so the pick must be refused. Rider() cannot be used for this
    // fighter because it expects the pick to succeed.
    EXPECT_FALSE(third.Pick_Mount(&car.gameObject()));
}

// One mount kind and whether its riders' upper legs are locked along with their arms.
struct Freeze {
    const char* kind;
    bool legsFrozen;
};
class RiderFreezeTest : public RidingTest, public testing::WithParamInterface<Freeze> {};

TEST_P(RiderFreezeTest, TheRidersLimbsStiffenASecondAndAFifthAfterSeating) {
    PetManager& mount = Pet(GetParam().kind, true, 0);
    CharacterController& c = Rider(mount);
    // The two runs bracket the moment of stiffening: the arms must still be loose 1.0 second after
    // the pick and locked at 1.4, which leaves 0.2 seconds on either side of 1.2.
    Run(1.0f);
    EXPECT_NE(c.UpHandLeft->constraints, RigidbodyConstraints2D::FreezeAll);
    Run(0.4f);
    EXPECT_EQ(c.UpHandLeft->constraints, RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(c.LowerHandRight->constraints, RigidbodyConstraints2D::FreezeAll);
    // Comparing two truth values checks both ways in one line: the car's rider must have locked
    // legs, and the horse's and motorbike's riders must not.
    EXPECT_EQ(c.UpLegLeft->constraints == RigidbodyConstraints2D::FreezeAll, GetParam().legsFrozen);
}

INSTANTIATE_TEST_SUITE_P(Mounts, RiderFreezeTest,
                         testing::Values(Freeze{"horse", false}, Freeze{"motorbike", false}, Freeze{"car", true}),
                         [](const auto& info) { return std::string(info.param.kind); });

// A taken mount goes to its side's riding layer: its own side's fighters, its rider among
// them, touch it no more, while the other side's fighters, blades and shots still do.
TEST_F(RidingTest, ATakenMountLeavesItsSidesTouchButNotTheEnemys) {
    PetManager& horse = Pet("horse", false, 0);
    const engine::Layers& layers = world().layers();
    Rider(horse, false);
    // Read straight after the pick with no frame run, so a one-seat mount has to change layer as
    // soon as it is taken.
    const int riding = horse.gameObject().layer();
    ASSERT_EQ(riding, RidingLayer(false));
    for (const char* own : {"PlayerR", "WeaponR", "ShotR"}) EXPECT_FALSE(layers.Collides(riding, layers.NameToLayer(own))) << own;
    for (const char* enemy : {"PlayerL", "WeaponL", "ShotL"}) EXPECT_TRUE(layers.Collides(riding, layers.NameToLayer(enemy))) << enemy;
}

TEST_F(RidingTest, RunningStiffensTheRiderAndStoppingFreesItsArmsAndLegs) {
    PetManager& horse = Pet("horse", true, 0);
    CharacterController& c = Rider(horse);
    // Runs past the stiffening at about 1.2 seconds, so that it cannot fire later and overwrite
    // the constraints that the charge sets.
    Run(1.5f);
    // The charge holds each part differently: the head is locked fully, the upper legs may turn
    // but not move, and the upper arms may move but not turn.
    c.RiderCharge();
    EXPECT_EQ(c.Head->constraints, RigidbodyConstraints2D::FreezeAll);
    EXPECT_EQ(c.UpLegLeft->constraints, RigidbodyConstraints2D::FreezePosition);
    EXPECT_EQ(c.UpHandLeft->constraints, RigidbodyConstraints2D::FreezeRotation);
    c.RiderChargeEnd();
    EXPECT_EQ(c.UpHandLeft->constraints, RigidbodyConstraints2D::None);
    EXPECT_EQ(c.LowerHandRight->constraints, RigidbodyConstraints2D::None) << "the fists strike again";
    EXPECT_EQ(c.LowerLegRight->constraints, RigidbodyConstraints2D::None);
    // Ending the charge frees the limbs only; the head of a rider still in the saddle stays
    // locked.
    EXPECT_EQ(c.Head->constraints, RigidbodyConstraints2D::FreezeAll);
}

TEST_F(RidingTest, AMountTurnsToItsEnemyAndTheRiderKeepsItsSidesFacing) {
    PetManager& horse = Pet("horse", true, 0);
    CharacterController& c = Rider(horse);
    Run(0.3f);
    // Put behind the left side's horse, which would otherwise have no reason to turn round.
    Fighter(false, 0, -20);
    horse.FaceEnemy_Mount();
    EXPECT_EQ(horse.a, -1);
    EXPECT_FLOAT_EQ(horse.parent->transform().localScale().x, 1);
    // The rider's own sign stays that of the left side, +10, although the enemy is now behind it.
    EXPECT_FLOAT_EQ(c.Head->transform().localScale().x, 10);
}

// What the running mount holds still rides on its seat: a mount thrown up by a blow and
// falling back (as one bought in the air does) carries the whole rider, not its hips alone.
struct Carried {
    const char* kind;
    bool left;
};
class CarriedRiderTest : public RidingTest, public testing::WithParamInterface<Carried> {};

// The mount is thrown upward in the middle of a charge, and the rider's parts are compared with
// the hips in every frame of the flight.
TEST_P(CarriedRiderTest, AMountThatFallsWhileRunningCarriesItsWholeRider) {
    const Carried& p = GetParam();
    PetManager& mount = Pet(p.kind, p.left, 0);
    CharacterController& c = Rider(mount, p.left);
    Run(1.5f);
    c.RiderCharge();
    // Kinematic bodies are not moved by forces or gravity, so while they are held something has to
    // carry them along with the seat; the rest of the test checks that this happens.
    for (const auto* part : {&c.Head, &c.Chest, &c.UpLegLeft, &c.LowerHandRight})
        EXPECT_TRUE((*part)->isKinematic()) << "held on the seat";
    // Distance to the hips stays the same when the whole rider moves as one, so rising and falling
    // do not count, while a part left behind shows up at once.
    auto apart = [&](const engine::Ref<engine::Rigidbody2D>& part) {
        return (part->position() - c.Hip->position()).length();
    };
    // Measured before the throw, as the seated shape that each later frame is compared with.
    const float head = apart(c.Head), chest = apart(c.Chest), hand = apart(c.LowerHandRight);
    mount.parentRb2d->SetVelocity({0, 25});
    float worst = 0;
    // The largest drift over all frames is kept, because a part that lagged in the air and caught
    // up after landing would pass a check made only at the end.
    for (int f = 0; f < 150; ++f) {
        world().Frame(kFrame);
        worst = std::max({worst, std::abs(apart(c.Head) - head), std::abs(apart(c.Chest) - chest),
                          std::abs(apart(c.LowerHandRight) - hand)});
    }
    EXPECT_LT(worst, 0.5f) << "the head, torso and arms keep their places about the hips";
    // The end of the charge has to hand the parts back to the physics, or the limbs would stay
    // fixed to the seat.
    c.RiderChargeEnd();
    EXPECT_FALSE(c.LowerHandRight->isKinematic()) << "the fists strike again";
    EXPECT_FALSE(c.UpLegLeft->isKinematic());
}

INSTANTIATE_TEST_SUITE_P(Mounts, CarriedRiderTest,
                         testing::Values(Carried{"horse", true}, Carried{"horse", false}, Carried{"camel", true},
                                         Carried{"elephant", false}, Carried{"motorbike", true}, Carried{"car", false}),
                         [](const auto& info) {
                             return std::string(info.param.kind) + (info.param.left ? "_left" : "_right");
                         });

// A wolf accepts the pick like any mount but carries nobody: the fighter gets no parent and stands
// with speed 0 until the wolf's death gives it its speed back.
TEST_F(RidingTest, AnAnimalIsOnlyClaimedItsOwnerStandsAndIsFreedWhenItDies) {
    PetManager& wolf = Pet("wolf", true, 0);
    CharacterController& c = Rider(wolf);
    const float speed = c.speed;
    EXPECT_EQ(wolf.player.get(), &c);
    EXPECT_EQ(c.transform().parent(), nullptr);
    EXPECT_EQ(c.speed, 0);
    // The checks follow with no frame run, so the release has to happen inside this call.
    wolf.DestroyMachine();
    EXPECT_FALSE(c.isPetMounts);
    EXPECT_NE(c.speed, 0);
    (void)speed;
}

TEST_F(RidingTest, TheMountsDeathThrowsTheRiderOffAndItFightsOnWithItsOwnWalkAndReach) {
    PetManager& horse = Pet("horse", true, 0);
    CharacterController& c = Fighter(true, 0, -6);
    // Taken before mounting, since the pick itself adds 3 to the melee reach and 4 to the weapon
    // reach. That is why this test places its fighter by hand instead of calling Rider(), which
    // mounts at once.
    const float speed = c.speed, reach1 = c.meleeReach, reach2 = c.weaponReach;
    ASSERT_TRUE(c.Pick_Mount(&horse.gameObject()));
    EXPECT_FLOAT_EQ(c.meleeReach, reach1 + 3);
    EXPECT_FLOAT_EQ(c.weaponReach, reach2 + 4);
    Fighter(false, 0, 30);
    Run(1.5f);
    Battle();
    Run(0.2f);
    // Everything up to the IsInvoking check is read without another frame: parent, physics,
    // constraints, speed and both reaches must be restored within this call.
    horse.DestroyMachine();
    EXPECT_FALSE(c.isPetMounts);
    EXPECT_EQ(c.transform().parent(), nullptr);
    EXPECT_FALSE(c.Hip->isKinematic());
    EXPECT_EQ(c.UpHandLeft->constraints, RigidbodyConstraints2D::None);
    EXPECT_FLOAT_EQ(c.speed, speed);
    EXPECT_FLOAT_EQ(c.meleeReach, reach1);
    EXPECT_FLOAT_EQ(c.weaponReach, reach2);
    EXPECT_TRUE(c.IsInvoking()) << "back in its side's battle";
    // It walks to the enemy it saw from the saddle.
    const float from = c.Hip->position().x;
    Run(3);
    EXPECT_GT(c.Hip->position().x, from + 2);
    // A second mount adds the reach once more, not twice over.
    PetManager& camel = Pet("camel", true, 20);
    ASSERT_TRUE(c.Pick_Mount(&camel.gameObject()));
    // Had the first mount's bonus been left in place, the reach would now be 6 above the start
    // instead of 3.
    EXPECT_FLOAT_EQ(c.meleeReach, reach1 + 3);
}

TEST_F(RidingTest, ACarThatDiesThrowsOffBothRiders) {
    PetManager& car = Pet("car", true, 0);
    CharacterController& first = Rider(car);
    // The first rider is given time to settle in the front seat before the second takes the back
    // one, so the car dies with both seats really filled.
    Run(0.2f);
    CharacterController& second = Rider(car);
    Run(0.2f);
    car.DestroyMachine();
    Run(0.05f);
    EXPECT_FALSE(first.isPetMounts);
    EXPECT_FALSE(second.isPetMounts);
    EXPECT_EQ(first.transform().parent(), nullptr);
    EXPECT_EQ(second.transform().parent(), nullptr);
}

TEST_F(RidingTest, AMountAndItsRiderCountAsTwoAndTheMountsDeathTakesOffOne) {
    PetManager& horse = Pet("horse", true, 0);
    Rider(horse);  // placed fighters are registered already
    Pet("wolf", false, 40);
    // Pet() adds one for the horse and the fighter adds one for itself. The horse's death may take
    // off only its own, which leaves 1 for the thrown rider.
    EXPECT_EQ(board->value_Left, 2);
    horse.DestroyMachine();
    Run(1.5f);
    EXPECT_EQ(board->value_Left, 1);
}

// A weapon of the rider's side dropped just behind a seated rider: on a horse it lies as its
// side draws it, pointing toward the enemy, so it reaches back over the rider on either side; in
// the car it comes to rest on the car behind the driver, which hands it on. Either way the rider
// takes it, the rifle points and fires toward the enemy, the sword is held.
struct DroppedWeapon {
    const char* mount;
    const char* item;
    bool left;
};
class RiderWeaponTest : public RidingTest, public testing::WithParamInterface<DroppedWeapon> {};

TEST_P(RiderWeaponTest, ASeatedRiderTakesAWeaponDroppedBehindItAndTurnsItOnTheEnemy) {
    const DroppedWeapon& p = GetParam();
    // Multiplying by this sign turns each side's way into positive numbers, so the same
    // comparisons serve both sides.
    const float forward = p.left ? 1.0f : -1.0f;
    PetManager& mount = Pet(p.mount, p.left, 0);
    CharacterController& c = Rider(mount, p.left);
    Run(0.5f);
    // Where a tap 2 units behind the mount's own place drops it.
    const engine::Vec2 hips = c.Hip->position();
    // With the mount at 0, the left side's weapon falls from height 8 at x -2 and the right side's
    // at x 2.
    engine::GameObject& weapon = Item(std::string(p.item) + (p.left ? "_L" : "_R"), {X(mount) - 2 * forward, 8});
    ASSERT_TRUE(RunUntil([&] { return c.isWeapon; }, 2.0f)) << "the rider takes the weapon";
    EXPECT_TRUE(c.ranged.get() == &weapon || c.stabbing.get() == &weapon);
    // The sword rows end here, having shown that the weapon is held; the rest is about aim and
    // shots.
    if (c.ranged.get() != &weapon) return;
    CharacterController& foe = Fighter(!p.left, 0, hips.x + 25 * forward);
    Run(1.5f);
    EXPECT_GT(game::DrawnRight(weapon.transform()).x * forward, 0.5f) << "the rifle points at the enemy";
    // Read before the battle starts, so the last check shows that the shots did harm and did not
    // merely fly the right way.
    const float health = TotalHealth(foe);
    Battle();
    const std::string shot = std::string("RifleShot_") + (p.left ? "L" : "R");
    // Each shot as it first shows, before it meets anything (a regrip may send one straight
    // up or down, as on foot).
    std::set<const engine::GameObject*> seen;
    // The set lets each shot count once, at its first sight, however many frames it lives.
    int toward = 0, away = 0;
    for (int f = 0; f < 300; ++f) {
        world().Frame(kFrame);
        for (const auto& o : world().objects())
            if (o->name() == shot && !o->destroyMarked() && seen.insert(o.get()).second) {
                // A right side's shot at -40 becomes 40 here. Sideways speeds between -1 and 1
                // count neither way, which keeps nearly vertical shots out of both totals.
                const float vx = o->GetComponent<engine::Rigidbody2D>()->velocity().x * forward;
                toward += vx > 1 ? 1 : 0;
                away += vx < -1 ? 1 : 0;
            }
    }
    EXPECT_GT(toward, 0) << "it fires";
    EXPECT_EQ(away, 0);
    EXPECT_LT(TotalHealth(foe), health);
}

// The item search a fighter began before it mounted: its finder, a second later, leaves the
// seated rider as it sits, facing its side's way, even with a free gun lying behind it.
class RiderFacingTest : public RidingTest, public testing::WithParamInterface<bool> {};

TEST_P(RiderFacingTest, AFinderTimedBeforeMountingLeavesTheRiderFacingItsSidesWay) {
    const bool left = GetParam();
    const float forward = left ? 1.0f : -1.0f;
    PetManager& horse = Pet("horse", left, 0);
    CharacterController& c = Rider(horse, left);
    Item(std::string("Rifle") + (left ? "_L" : "_R"), {X(horse) - 10 * forward, 2});
    // Long enough for the finder started with the fighter to fire while it sits in the saddle.
    Run(1.5f);
    // The world scale is read, not the local one, so a flip inherited from the seat or the mount
    // would be noticed too.
    EXPECT_GT(c.Chest->transform().lossyScale().x * forward, 0);
    EXPECT_GT(c.Head->transform().lossyScale().x * forward, 0);
}

INSTANTIATE_TEST_SUITE_P(Sides, RiderFacingTest, testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "left" : "right"); });

INSTANTIATE_TEST_SUITE_P(Weapons, RiderWeaponTest,
                         testing::Values(DroppedWeapon{"horse", "Rifle", true}, DroppedWeapon{"horse", "Rifle", false},
                                         DroppedWeapon{"horse", "sword", true}, DroppedWeapon{"horse", "sword", false},
                                         DroppedWeapon{"car", "Rifle", true}, DroppedWeapon{"car", "Rifle", false},
                                         DroppedWeapon{"car", "sword", true}, DroppedWeapon{"car", "sword", false}),
                         [](const auto& info) {
                             return std::string(info.param.mount) + "_" + info.param.item +
                                    (info.param.left ? "_left" : "_right");
                         });

TEST_F(RidingTest, AMountWhoseRiderIsGoneDiesAtItsNextStep) {
    PetManager& horse = Pet("horse", true, 0);
    CharacterController& c = Rider(horse);
    Fighter(false, 0, 30);
    Run(0.3f);
    world().Destroy(&c.gameObject());
    Run(0.05f);
    // No battle has been started, so the horse's step is called by hand once the destroyed rider
    // has had time to go.
    horse.Action_Horse();
    EXPECT_TRUE(horse.isDie);
}

struct Reaction {
    const char* kind;
};
class HitReactionTest : public RidingTest, public testing::WithParamInterface<Reaction> {};

// Two hits half a second apart: one reaction, ended a second after the first hit; both cost.
TEST_P(HitReactionTest, TwoQuickHitsMakeOneReaction) {
    // The first hit is at 0 and the second at 0.5; the count is read at 0.95 and 1.05. A second
    // hit that restarted the second would keep the count at 1 until 1.5 and fail the last reading.
    PetManager& mount = Pet(GetParam().kind, true, 0);
    PetHitBox& box = *Box(mount);
    const int hp = box.health;
    gm->isBattle = true;
    box.TakeDamage(10);
    EXPECT_EQ(box.numAttack, 1);
    // An assertion, because the next line reads through this pointer and would crash if no
    // reaction were playing.
    ASSERT_TRUE(mount.anim->GetCurrent(1));
    EXPECT_EQ(mount.anim->GetCurrent(1)->animation, box.clipHit);
    Run(0.5f);
    box.TakeDamage(10);
    Run(0.45f);
    EXPECT_EQ(box.numAttack, 1);
    Run(0.1f);
    EXPECT_EQ(box.numAttack, 0);
    EXPECT_EQ(box.health, hp - 20);
}

INSTANTIATE_TEST_SUITE_P(Mounts, HitReactionTest, testing::Values(Reaction{"horse"}, Reaction{"camel"}, Reaction{"elephant"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(RidingTest, ADeadMountsPendingReactionNeitherMovesItNorPosesItsReleasedRider) {
    PetManager& horse = Pet("horse", true, 0);
    CharacterController& c = Rider(horse);
    Fighter(false, 0, 30);
    Run(1.5f);
    gm->isBattle = true;
    PetHitBox& box = *Box(horse);
    box.TakeDamage(1);
    // The health is read after the first hit, so this one takes one point more than is left and
    // kills, while the first hit's reaction is still pending.
    box.TakeDamage(box.health + 1);
    ASSERT_TRUE(horse.isDie);
    c.RiderChargeEnd();
    const float x = X(horse);
    // A Ref turns empty when its object is destroyed, so the assertion after the run shows that
    // the horse is still there to be read.
    engine::Ref<PetManager> kept(&horse);
    Run(0.9f);
    ASSERT_TRUE(kept);
    EXPECT_FALSE(horse.moving());
    EXPECT_FLOAT_EQ(X(horse), x);
    // Brings the time since the hit to 1.1 seconds, past the end of the pending reaction, which
    // must not lock the released rider's head.
    Run(0.2f);
    EXPECT_NE(c.Head->constraints, RigidbodyConstraints2D::FreezeAll) << "not stiffened again by a running mount";
}

TEST_F(RidingTest, TheMotorbikesLungeBacksOffForASecondThenDrivesOnAtThree) {
    PetManager& bike = Pet("motorbike", true, 0);
    PetHitBox& box = *Box(bike);
    box.Attack();
    EXPECT_TRUE(bike.isMotorbikeLunge);
    EXPECT_FLOAT_EQ(bike.speedMove, -2);
    EXPECT_EQ(box.wheel_F->speed, 100);
    // The checks at 0.95 and 1.05 seconds bracket the switch from backing off at -2 to driving on
    // at 3. The wheels turn against the sign of the move: 100 while reversing, -300 going forward.
    Run(0.95f);
    EXPECT_TRUE(bike.isMotorbikeLunge);
    Run(0.1f);
    EXPECT_FALSE(bike.isMotorbikeLunge);
    EXPECT_FLOAT_EQ(bike.speedMove, 3);
    EXPECT_EQ(box.wheel_A->speed, -300);
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {
TEST_F(RidingTest, ClearingASideTakesTheMountAndItsRiderOffOnceEach) {
    PetManager& horse = Pet("horse", true, 0);
    Rider(horse);
    Pet("wolf", false, 40);
    Run(0.3f);
    ASSERT_EQ(board->value_Left, 2);
    // The loop walks the board's own list, so it relies on Destroy leaving that list unchanged
    // until the frames that follow. Empty entries are skipped.
    for (const auto& o : board->listObject_Left)
        if (o) world().Destroy(o.get());
    Run(0.2f);
    // Two units, two removals: a rider taken off once with its mount and again for itself would be
    // counted twice.
    EXPECT_EQ(board->value_Left, 0);
}
}  // namespace
}  // namespace pet_test
