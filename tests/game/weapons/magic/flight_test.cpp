// The jetpack and the broom in flight: the jetpack's take-off, its flight to the nearest living
// enemy and its stop when the rider dies, its rider as able on the red side as on the blue; the
// broom's sideways flight, its halt near an enemy and its turn, at the height it was mounted or,
// taken in mid-air, at a standing rider's seat.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>

#include "game/fighter/rider_seat.h"
#include "game/weapons/magic/broom.h"
#include "game/weapons/magic/jet_pack.h"
#include "game/weapons/magic/magic_fixture.h"

namespace magic_test {
namespace {

using game::Broom;
using game::JetPack;

class FlightTest : public MagicTest {
protected:
    JetPack& Jet(CharacterController& c) {
        EXPECT_TRUE(c.PutOnJetpack(nullptr));
        return *c.jetPack->GetComponent<JetPack>();
    }
    Broom& Ride(CharacterController& c) {
        EXPECT_TRUE(c.MountBroom(nullptr));
        return *c.Broom->GetComponent<Broom>();
    }
    static float Aim(const CharacterController& c) { return c.Chest->transform().position().x; }
    static engine::Vec2 Pos(const engine::Component& m) { return m.transform().position().xy(); }
};

// The enemies are not started, so they stand where they are.
TEST_F(FlightTest, TheJetpackTakesOffAfterTwoSecondsAndFliesAtTheNearestLivingEnemy) {
    CharacterController& rider = Fighter(true, 0, -10);
    JetPack& jet = Jet(rider);
    CharacterController& near = Fighter(false, 0, 6);
    CharacterController& far = Fighter(false, 1, 30);
    jet.Battle();
    Run(1.9f);
    EXPECT_FALSE(jet.flying());
    Run(0.2f);
    ASSERT_TRUE(jet.flying());
    for (const auto& part : rider.body) EXPECT_EQ(part->GetComponent<engine::Rigidbody2D>()->gravityScale, 0);
    const engine::Vec2 from = Pos(jet);
    Run(1);
    const float flown = (Pos(jet) - from).length();
    EXPECT_NEAR(flown, JetPack::kFlightSpeed, 0.3f);
    EXPECT_GT(Pos(jet).x, from.x);
    // Its target dies: the next search takes the living one.
    near.Die();
    Run(1.1f);
    EXPECT_EQ(jet.enemies.Aim(), far.transform().GetChild(1));
}

TEST_F(FlightTest, ARiderThatDiesMidFlightIsLetGoAndTheJetpackFliesNoMore) {
    CharacterController& rider = Fighter(true, 0, -10);
    JetPack& jet = Jet(rider);
    Fighter(false, 0, 10);
    jet.Battle();
    Run(2.5f);
    ASSERT_TRUE(jet.flying());
    rider.Die();
    Run(0.1f);
    for (const auto& part : rider.body) {
        EXPECT_EQ(part->transform().parent(), &rider.transform());
        EXPECT_GT(part->GetComponent<engine::Rigidbody2D>()->gravityScale, 0);
    }
    const engine::Vec2 at = Pos(jet);
    Run(1);
    EXPECT_EQ(Pos(jet), at);
    EXPECT_FALSE(jet.effect->activeSelf());
}

TEST_F(FlightTest, TheBroomFliesSidewaysToTheEnemyAndHaltsNearIt) {
    CharacterController& rider = Fighter(true, 0, -12);
    Broom& broom = Ride(rider);
    CharacterController& enemy = Fighter(false, 0, 8);
    const float height = Pos(broom).y;
    broom.Battle();
    Run(1.2f);
    ASSERT_TRUE(broom.isMove);
    EXPECT_EQ(broom.i, 1);
    const float x0 = Pos(broom).x;
    Run(1);
    EXPECT_NEAR(Pos(broom).x - x0, broom.speed, 0.5f);
    EXPECT_NEAR(Pos(broom).y, height, 1e-4);
    ASSERT_TRUE(RunUntil([&] { return !broom.isMove; }, 6));
    EXPECT_LT(std::fabs(Aim(enemy) - Pos(broom).x), broom.farValue + broom.speed);
    EXPECT_NEAR(Pos(broom).y, height, 1e-4);
}

TEST_F(FlightTest, TheBroomTurnsTowardAnEnemyBehindIt) {
    CharacterController& rider = Fighter(true, 0, -5);
    Broom& broom = Ride(rider);
    Fighter(false, 0, -30);
    broom.Battle();
    Run(1.2f);
    ASSERT_TRUE(broom.isMove);
    EXPECT_EQ(broom.i, -1);
    EXPECT_FALSE(rider.isFaceR);
    EXPECT_LT(broom.transform().localScale().x, 0);
}

TEST_F(FlightTest, ABroomRiderThatDiesFallsOffAndTheBroomStops) {
    CharacterController& rider = Fighter(true, 0, -12);
    Broom& broom = Ride(rider);
    Fighter(false, 0, 20);
    broom.Battle();
    Run(1.2f);
    rider.Die();
    Run(0.1f);
    EXPECT_EQ(rider.Belly->transform().parent(), &rider.transform());
    EXPECT_EQ(rider.UpLegLeft->bodyType, engine::RigidbodyType2D::Dynamic);
    const float x = Pos(broom).x;
    Run(1.5f);
    EXPECT_EQ(Pos(broom).x, x);
    EXPECT_FALSE(broom.gameObject().activeSelf());
}

// The jetpack turned for the red side mirrors its rider with it. Its rider's arms point where
// their pose says while the pack flies it about, and a blow pushes its chest backwards, away
// from where it faces, as on the blue side.
struct Side {
    const char* name;
    bool left;
};
void PrintTo(const Side& s, std::ostream* os) { *os << s.name; }
const auto kSides = testing::Values(Side{"Blue", true}, Side{"Red", false});
std::string SideName(const testing::TestParamInfo<Side>& info) { return info.param.name; }

class JetpackRiderSideTest : public FlightTest, public testing::WithParamInterface<Side> {
protected:
    bool left() const { return GetParam().left; }
    float toEnemy() const { return left() ? 1.0f : -1.0f; }
};

TEST_P(JetpackRiderSideTest, ItsPunchingArmReachesTowardItsEnemyInFlight) {
    CharacterController& rider = Fighter(left(), 0, -12 * toEnemy());
    JetPack& jet = Jet(rider);
    Fighter(!left(), 0, 30 * toEnemy());  // far off: the pack flies all through the test
    jet.Battle();
    Run(2.5f);
    ASSERT_TRUE(jet.flying());
    // The punch of the fighter's table, toward the enemy's side.
    CharacterController::SetTarget(rider.UpHandRight, 100 * toEnemy());
    CharacterController::SetTarget(rider.LowerHandRight, 115 * toEnemy());
    Run(0.5f);
    EXPECT_GT((At(rider.LowerHandRight) - At(rider.Chest)).x * toEnemy(), 1.5f) << "the fist is out toward the enemy";
    EXPECT_NEAR(rider.UpHandRight->rotation(), 100 * toEnemy(), 10);
}

TEST_P(JetpackRiderSideTest, ABlowPushesItsChestBackwards) {
    CharacterController& rider = Fighter(left(), 0, -12 * toEnemy());
    Jet(rider);
    Run(0.2f);
    const float before = rider.Chest->velocity().x;
    Part(rider.Chest).TakeDamage_Stab(30, 5000);
    Run(0.05f);  // a physics step or two
    EXPECT_LT((rider.Chest->velocity().x - before) * toEnemy(), -0.1f) << "pushed away from where it faces";
}

INSTANTIATE_TEST_SUITE_P(Sides, JetpackRiderSideTest, kSides, SideName);

// A broom taken in mid-air (its rider dropped onto it from above) sinks to the seat of a rider
// standing on the ground and flies level from there, so its rider and its enemies meet.
class MidAirBroomTest : public FlightTest, public testing::WithParamInterface<Side> {};

TEST_P(MidAirBroomTest, SinksToAStandingRidersSeatAndFliesLevelThere) {
    const bool left = GetParam().left;
    const float toEnemy = left ? 1.0f : -1.0f;
    CharacterController& rider = Place(game::FighterTemplate(0, left), -15 * toEnemy, 6);
    Broom& broom = Ride(rider);
    ASSERT_GT(Pos(broom).y, broom.seatHeight + 4) << "taken high in the air";
    CharacterController& enemy = Fighter(!left, 0, 25 * toEnemy);
    broom.Battle();
    Run(3);
    EXPECT_NEAR(Pos(broom).y, broom.seatHeight, 0.05f);
    EXPECT_NEAR(rider.Hip->position().y, enemy.Hip->position().y, 1) << "the rider's hips come level with its enemy's";
    const engine::Vec2 at = Pos(broom);
    Run(1);
    EXPECT_GT((Pos(broom).x - at.x) * toEnemy, broom.speed / 2) << "on toward the enemy";
    EXPECT_NEAR(Pos(broom).y, broom.seatHeight, 0.05f) << "level";
}

INSTANTIATE_TEST_SUITE_P(Sides, MidAirBroomTest, kSides, SideName);

// Wherever the flying mount goes, its rider goes with it: through the flight and a blow that
// flings the rider's parts, the torso stays at the mount and the head with the torso.
struct Mount {
    const char* name;
    bool jetpack;
};
class RiderStaysOnItsMountTest : public FlightTest, public testing::WithParamInterface<Mount> {};

TEST_P(RiderStaysOnItsMountTest, ThroughAFlightAndABlow) {
    CharacterController& rider = Fighter(true, 0, -15);
    engine::Component* mount = GetParam().jetpack ? static_cast<engine::Component*>(&Jet(rider)) : &Ride(rider);
    Fighter(false, 0, 40);  // out of reach through the test
    Battle();
    auto apart = [&] { return (rider.Belly->position() - Pos(*mount)).length(); };
    const float seated = apart();
    float worst = 0;
    auto watch = [&](float seconds) {
        for (float t = 0; t < seconds; t += kFrame) {
            world().Frame(kFrame);
            worst = std::max(worst, apart() - seated);
        }
    };
    watch(3);
    for (const auto& part : rider.AllParts()) part->AddForce({-60 * part->mass, 40 * part->mass}, engine::ForceMode2D::Impulse);
    watch(3);
    EXPECT_GT((Pos(*mount) - engine::Vec2{-15, 0}).length(), 3) << "it flew";
    EXPECT_LT(worst, 1.5f) << "the torso left its mount";
    EXPECT_LT((rider.Head->position() - rider.Belly->position()).length(), 3) << "the ragdoll stays whole";
}

INSTANTIATE_TEST_SUITE_P(Mounts, RiderStaysOnItsMountTest,
                         testing::Values(Mount{"jetpack", true}, Mount{"broom", false}),
                         [](const auto& info) { return std::string(info.param.name); });

// A flying rider against three fighters on foot, as a player would set it: it reaches them and
// the match ends with a winner. A broom may be taken in mid-air, by a rider dropped onto it.
enum class Weapon { None, Sword, Rifle };
struct Flier {
    const char* name;
    bool jetpack;
    Weapon weapon;
    bool midAir, left;
};
class FlyingRiderMatchTest : public FlightTest, public testing::WithParamInterface<Flier> {};

TEST_P(FlyingRiderMatchTest, EndsWithAWinner) {
    const Flier& f = GetParam();
    const float toEnemy = f.left ? 1.0f : -1.0f;
    const std::string side = f.left ? "L" : "R";
    CharacterController& rider = f.midAir ? Place(game::FighterTemplate(0, f.left), -15 * toEnemy, 6)
                                          : Fighter(f.left, 0, -15 * toEnemy);
    if (f.weapon == Weapon::Sword) {
        ASSERT_TRUE(rider.Pick_Stabbing(&Item("sword_" + side, {-15 * toEnemy, 6})));
    }
    if (f.weapon == Weapon::Rifle) {
        ASSERT_TRUE(rider.Pick_Ranged(&Item("Rifle_" + side, {-15 * toEnemy, 6})));
    }
    f.jetpack ? (void)Jet(rider) : (void)Ride(rider);
    for (float x : {10.0f, 16.0f, 22.0f}) Fighter(!f.left, 0, x * toEnemy);
    Run(1);
    Battle();
    EXPECT_TRUE(RunUntil([&] { return board->value_Left == 0 || board->value_Right == 0; }, 60))
        << board->value_Left << " to " << board->value_Right;
}

INSTANTIATE_TEST_SUITE_P(
    Fliers, FlyingRiderMatchTest,
    testing::Values(Flier{"jetpack", true, Weapon::None, false, true},
                    Flier{"jetpack_red", true, Weapon::None, false, false},
                    Flier{"jetpack_sword", true, Weapon::Sword, false, true},
                    Flier{"broom_sword", false, Weapon::Sword, false, true},
                    Flier{"broom_sword_red", false, Weapon::Sword, false, false},
                    Flier{"midair_broom_sword_blue", false, Weapon::Sword, true, true},
                    Flier{"midair_broom_sword_red", false, Weapon::Sword, true, false},
                    Flier{"midair_broom_rifle_blue", false, Weapon::Rifle, true, true},
                    Flier{"midair_broom_rifle_red", false, Weapon::Rifle, true, false}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace magic_test
