// The drone's contact damage: receivers hit in their fixed order with a draw each, which hits
// remove the striker, the knock-back rule (armour lowers only that hit's force), draws within
// their bounds, and the rocket's effect.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/machines/drone_contact_damage.h"
#include "game/machines/machine_fixture.h"

namespace machines_test {
namespace {

using game::DroneContactDamage;
using weapons_test::MachineReceiver;
using weapons_test::PartReceiver;
using weapons_test::PetReceiver;
using weapons_test::PetZoneReceiver;
using weapons_test::TowerReceiver;

TEST(DroneHitForce, ArmourAndTheRoll) {
    struct Row {
        int force;
        bool armoured;
        int roll;
        int handed;
    };
    const Row rows[] = {
        {5000, false, 0, 5000}, {5000, false, 2, 5000}, {5000, false, 1, 0}, {5000, true, 3, 0},
        {5000, true, 0, 2000},  {1000, true, 2, -2000},  // below 3000 goes negative, unclamped
    };
    for (const Row& r : rows) EXPECT_EQ(DroneContactDamage::HitForce(r.force, r.armoured, r.roll), r.handed);
}

class DroneDamage : public MachineTest {
protected:
    DroneContactDamage& Striker(int lo, int hi) {
        engine::GameObject& o = world().CreateObject("striker");
        auto* d = o.AddComponent<DroneContactDamage>();
        d->damage_Min = lo;
        d->damage_Max = hi;
        d->force = 4000;
        return *d;
    }
    engine::GameObject& Target() { return world().CreateObject("touched"); }
};

TEST_F(DroneDamage, EachReceiverFoundIsHitOnceAndAllButATowerRemoveTheStriker) {
    struct Row {
        const char* what;
        bool tower, part, machine, pet, zone;
        bool strikerStays;
    };
    const Row rows[] = {
        {"tower", true, false, false, false, false, true},
        {"body part", false, true, false, false, false, false},
        {"machine", false, false, true, false, false, false},
        {"pet", false, false, false, true, false, false},
        {"pet and its hit box", false, false, false, true, true, false},
        {"everything", true, true, true, true, true, false},
        {"nothing", false, false, false, false, false, true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        DroneContactDamage& d = Striker(30, 31);
        engine::GameObject& t = Target();
        auto* tower = r.tower ? t.AddComponent<TowerReceiver>() : nullptr;
        auto* part = r.part ? t.AddComponent<PartReceiver>() : nullptr;
        auto* machine = r.machine ? t.AddComponent<MachineReceiver>() : nullptr;
        auto* pet = r.pet ? t.AddComponent<PetReceiver>() : nullptr;
        auto* zone = r.zone ? t.AddComponent<PetZoneReceiver>() : nullptr;
        engine::Ref<engine::GameObject> striker(&d.gameObject());
        d.OnCollisionEnter2D(Touching(t));
        if (tower) { EXPECT_EQ(tower->hits, std::vector<int>{30}); }
        if (part) { ASSERT_EQ(part->hits.size(), 1u); }
        if (part) { EXPECT_EQ(part->hits[0].damage, 30); }
        if (machine) { EXPECT_EQ(machine->hits, std::vector<int>{30}); }
        if (pet) { EXPECT_EQ(pet->hits, std::vector<int>{30}); }
        if (zone) { EXPECT_EQ(zone->hits, std::vector<int>{30}); }
        EXPECT_EQ(!striker->destroyMarked(), r.strikerStays);
        world().Destroy(&t);
        Run(kFrame);
    }
}

// Receivers that write their kind to one shared log, to see the order of the hits.
std::vector<std::string> order;
template <class I>
struct Logged : engine::Component, I {
    const char* kind = "";
    void TakeDamage(int) override { order.push_back(kind); }
    bool IsLeftSide() const override { return false; }
};
struct LoggedPart : engine::Component, game::IBodyPartDamage {
    void TakeDamage(int, int) override { order.push_back("part"); }
    void TakeDamage_Stab(int, int) override {}
    void TakeDamage_Armor(int) override {}
    void TakeDamage_Shield(int) override {}
};

TEST_F(DroneDamage, ReceiversAreHitInTheirFixedOrder) {
    order.clear();
    DroneContactDamage& d = Striker(1, 1);
    engine::GameObject& t = Target();
    // Added in another order than the one they are hit in.
    t.AddComponent<Logged<game::IPetBodyDamage>>()->kind = "pet body";
    t.AddComponent<Logged<game::IMachineDamage>>()->kind = "machine";
    t.AddComponent<LoggedPart>();
    t.AddComponent<Logged<game::IPetDamage>>()->kind = "pet";
    t.AddComponent<Logged<game::ITowerDamage>>()->kind = "tower";
    d.OnCollisionEnter2D(Touching(t));
    EXPECT_EQ(order, (std::vector<std::string>{"tower", "part", "machine", "pet", "pet body"}));
}

TEST_F(DroneDamage, ATowerIsHitAgainOnEveryNewContact) {
    DroneContactDamage& d = Striker(10, 10);
    engine::GameObject& t = Target();
    auto* tower = t.AddComponent<TowerReceiver>();
    for (int k = 0; k < 3; ++k) d.OnCollisionEnter2D(Touching(t));
    EXPECT_EQ(tower->hits, (std::vector<int>{10, 10, 10}));
}

TEST_F(DroneDamage, DrawsStayWithinTheirBoundsTheUpperExcluded) {
    DroneContactDamage& d = Striker(5, 8);
    engine::GameObject& t = Target();
    auto* tower = t.AddComponent<TowerReceiver>();
    for (int k = 0; k < 200; ++k) d.OnCollisionEnter2D(Touching(t));
    bool sawLow = false;
    for (int h : tower->hits) {
        EXPECT_GE(h, 5);
        EXPECT_LT(h, 8);
        sawLow = sawLow || h == 5;
    }
    EXPECT_TRUE(sawLow);
}

TEST_F(DroneDamage, AnArmouredFightersHitKeepsTheStrikersForce) {
    game::CharacterController& c = Place(0, false, 10);
    c.isArmor = true;
    Run(0.1f);
    DroneContactDamage& d = Striker(1, 1);
    d.OnCollisionEnter2D(Touching(c.Chest->gameObject()));
    EXPECT_EQ(d.force, 4000);  // the armour's loss belonged to that hit alone
}

// The drone of the bar carries its damage on its parts, two rockets and the electric edge: a
// rocket leaves its effect where it struck and only that rocket is spent.
TEST_F(DroneDamage, ARocketLeavesItsEffectWhereItStruckAndOnlyTheRocketIsSpent) {
    MachineManager& m = Machine("drone_L", 0, false);
    Run(0.1f);
    EXPECT_FALSE(m.GetComponent<DroneContactDamage>()) << "the hull itself strikes nothing";
    const auto strikers = m.gameObject().GetComponentsInChildren<DroneContactDamage>(true);
    ASSERT_EQ(strikers.size(), 3u);
    DroneContactDamage* rocket = nullptr;
    for (DroneContactDamage* d : strikers)
        if (d->isRocket) rocket = d;
    ASSERT_TRUE(rocket && rocket->effectRock);
    engine::GameObject& t = Target();
    t.AddComponent<MachineReceiver>();
    const size_t before = world().objectCount();
    rocket->OnCollisionEnter2D(Touching(t));
    EXPECT_GT(world().objectCount(), before);
    EXPECT_TRUE(rocket->gameObject().destroyMarked());
    EXPECT_FALSE(m.gameObject().destroyMarked());
}

// In a battle the drone flies onto a fighter, hurts it and flies on: its first strike spends a
// part, not the drone.
TEST_F(DroneDamage, TheDroneHurtsAFighterAndSurvivesItsFirstStrike) {
    MachineManager& m = Machine("drone_L", 0);
    engine::Ref<MachineManager> drone(&m);
    game::CharacterController& foe = Place(0, false, 12);
    Run(0.2f);
    const float before = TotalHealth(foe);
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return TotalHealth(foe) < before - 100; }, 10)) << "a strike lands";
    Run(kFrame);
    ASSERT_TRUE(drone);
    EXPECT_FALSE(drone->gameObject().destroyMarked());
    EXPECT_FALSE(drone->isDie);
    EXPECT_FALSE(drone->gameObject().GetComponentsInChildren<DroneContactDamage>(true).empty()) << "parts left to strike with";
}

// The robot bomb walks into a fighter and goes off as a bomb does: every part near the blast
// takes a bomb's 1000, far beyond what a shot's blast deals.
TEST_F(DroneDamage, TheRobotBombGoesOffWithABombsDamage) {
    MachineManager& m = Machine("robot_L", 0);
    engine::Ref<MachineManager> robot(&m);
    game::CharacterController& foe = Place(0, false, 8);
    Run(0.2f);
    std::vector<std::pair<game::BodyPart*, float>> parts;
    for (const auto& part : foe.AllParts())
        if (auto* b = game::CharacterController::PartOf(part)) parts.emplace_back(b, b->health);
    StartBattle();
    ASSERT_TRUE(RunUntil([&] { return !robot || robot->gameObject().destroyMarked(); }, 10)) << "it reaches the fighter";
    float deepest = 0;
    for (const auto& [part, was] : parts) deepest = std::max(deepest, was - part->health);
    EXPECT_GE(deepest, 1000);
}

}  // namespace
}  // namespace machines_test
