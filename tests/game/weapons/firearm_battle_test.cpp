// The held gun: which timer each kind arms, that arming never stacks, the stop for good, the
// magazine and volley counts, and the launch by side and facing.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>

#include "engine/physics/rigidbody.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/fire_table.h"

namespace weapons_test {
namespace {

using game::FireSlot;
using game::FireTiming;
using game::RangedItemType;
using R = RangedItemType;
using S = FireSlot;
// A marker, not a delay: where a row's first or period equals it, the test expects the `time` it
// passed in, so no row may use -1 as a real timing.
constexpr float T = -1;  // the gun's own `time`

// One kind in one branch. `thrown` picks ThrownTimer over GunTimer; when `armed` is false the slot
// and timings are fillers that the test does not read.
struct TimingRow {
    R kind;
    bool thrown;
    bool armed;
    S slot;
    float first, period;
};

// Both branches of every kind, as the weapon rules give them.
const TimingRow kRows[] = {
    {R::Cross, false, true, S::FireDefault, 1, T},        {R::Cross, true, false, S::FireDefault, 0, 0},
    {R::Bow, false, true, S::FireDefault, 1, T},          {R::Bow, true, false, S::FireDefault, 0, 0},
    {R::Flame, false, true, S::FireFlame, 1, T},          {R::Flame, true, false, S::FireDefault, 0, 0},
    {R::Javelin, false, true, S::FireDefault, 1, T},      {R::Javelin, true, true, S::FireJavelin, 1, 1.5f},
    {R::Machine, false, true, S::FireMachine, T, 0.1f},   {R::Machine, true, false, S::FireDefault, 0, 0},
    {R::Magic, false, true, S::FireMagic, 1, T},          {R::Magic, true, false, S::FireDefault, 0, 0},
    {R::ThrowingStars, false, true, S::FireDefault, 1, T},        {R::ThrowingStars, true, false, S::FireDefault, 0, 0},
    {R::Pistol, false, true, S::FireDefault, 1, T},       {R::Pistol, true, false, S::FireDefault, 0, 0},
    {R::Rifle, false, true, S::FireMachine, T, 0.1f},     {R::Rifle, true, false, S::FireDefault, 0, 0},
    {R::Rocket, false, true, S::FireDefault, 1, T},       {R::Rocket, true, false, S::FireDefault, 0, 0},
    {R::Shotgun, false, true, S::FireShotgun, 1, T},      {R::Shotgun, true, false, S::FireDefault, 0, 0},
    {R::Sniper, false, true, S::FireDefault, 1, T},       {R::Sniper, true, false, S::FireDefault, 0, 0},
    {R::Sonic, false, true, S::FireDefault, 1, T},        {R::Sonic, true, false, S::FireDefault, 0, 0},
    {R::Stone, false, true, S::FireDefault, 1, T},        {R::Stone, true, true, S::FireStone, 0.1f, T},
    {R::Tesla, false, true, S::FireTesla, 1, T},          {R::Tesla, true, false, S::FireDefault, 0, 0},
    {R::XM25, false, true, S::FireDefault, 1, T},         {R::XM25, true, false, S::FireDefault, 0, 0},
    {R::ShotgunAuto, false, true, S::FireShotgunAuto, T, 1.2f}, {R::ShotgunAuto, true, false, S::FireDefault, 0, 0},
    {R::bazooka, false, true, S::FireBazooka, 1, T},              {R::bazooka, true, false, S::FireDefault, 0, 0},
    {R::hatchet, false, true, S::FireDefault, 1, T},       {R::hatchet, true, true, S::FireJavelin, 1, 1.5f},
    {R::grenade, false, true, S::FireDefault, 1, T},      {R::grenade, true, true, S::FireGrenade, 0.1f, T},
    {R::molotov, false, true, S::FireDefault, 1, T},      {R::molotov, true, true, S::FireGrenade, 0.1f, T},
    {R::bookMagic, false, false, S::FireDefault, 0, 0},   {R::bookMagic, true, false, S::FireDefault, 0, 0},
    {R::revolver, false, true, S::FireDefault, 1, T},      {R::revolver, true, false, S::FireDefault, 0, 0},
    {R::GrenadeLauncher, false, true, S::FireGrenadeLauncher, T, 0.1f},     {R::GrenadeLauncher, true, false, S::FireDefault, 0, 0},
    {R::M1911, false, true, S::FireDefault, 1, T},        {R::M1911, true, false, S::FireDefault, 0, 0},
    {R::M249, false, true, S::FireDefault, 1, T},         {R::M249, true, false, S::FireDefault, 0, 0},
    {R::Prism, false, false, S::FireDefault, 0, 0},      {R::Prism, true, false, S::FireDefault, 0, 0},
};

// The has_value check must be an ASSERT, because the lines after it dereference the optional.
TEST(FireTimerTable, EveryKindAndBranchArmsItsSlotWithItsTimings) {
    // 27 kinds with two branches each; a row dropped from the table fails here instead of going
    // untested.
    ASSERT_EQ(std::size(kRows), 54u);
    // Differs from every fixed timing in the rows (0, 0.1, 1, 1.2, 1.5), so a timer that mixes up
    // `time` and a constant cannot match by chance.
    constexpr float time = 0.7f;
    for (const TimingRow& row : kRows) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(row.kind) << (row.thrown ? " thrown" : " gun"));
        const std::optional<game::FireTimer> t = row.thrown ? game::ThrownTimer(row.kind) : game::GunTimer(row.kind);
        ASSERT_EQ(t.has_value(), row.armed);
        if (!t) continue;
        EXPECT_EQ(t->slot, row.slot);
        EXPECT_FLOAT_EQ(t->timing.First(time), row.first == T ? time : row.first);
        EXPECT_FLOAT_EQ(t->timing.Period(time), row.period == T ? time : row.period);
    }
    // The bow's timer comes from its own function, outside the per-kind rows, and ignores `time`:
    // with 0.7 passed in it still gives 1 and 1.5.
    EXPECT_EQ(game::BowTimer().slot, S::FireBow);
    EXPECT_FLOAT_EQ(game::BowTimer().timing.First(time), 1.0f);
    EXPECT_FLOAT_EQ(game::BowTimer().timing.Period(time), 1.5f);
}

TEST(FireSlotTable, NamesEveryShapeAndRejectsGapsAndUnknownNames) {
    const game::FireTable& t = game::FireTable::Current();
    EXPECT_EQ(t.ShapeOf(S::FireMachine), game::FireShape::ShootMagazine);
    EXPECT_EQ(t.ShapeOf(S::FireShotgunAuto), game::FireShape::ShootVolleyMagazine);

    const std::string path = testing::TempDir() + "fire_slots_bad.json";
    // The stream is a temporary, closed at the end of this statement, so the text is on disk
    // before Load opens the file.
    std::ofstream(path) << R"({"slots": {"FireBow": "ShootSingle", "FireLaser": "ShootSingle"}})";
    try {
        game::FireTable::Load(path);
        FAIL() << "a bad slot table loaded";
    } catch (const std::exception& e) {
        // This file also lacks most slots, so the message must name the unknown key to prove which
        // rule rejected it.
        EXPECT_NE(std::string(e.what()).find("slots.FireLaser"), std::string::npos) << e.what();
    }
    // Opening the stream again truncates the old text. FireBow is a valid name, so only the absent
    // slots, such as FireMachine, can cause the throw.
    std::ofstream(path) << R"({"slots": {"FireBow": "ShootSingle"}})";
    EXPECT_THROW(game::FireTable::Load(path), std::exception);
}

class GunTest : public WeaponsTest {};

TEST_F(GunTest, ArmingTwiceKeepsOneTimer) {
    Gun g = MakeGun(R::Pistol);
    g.gun->Battle();
    g.gun->Battle();
    Run(0.9f);
    EXPECT_EQ(TestShot::made, 0);  // first shot after 1 s
    // Shots at 1, 2, 3 and 4 s: one timer, not two.
    EXPECT_EQ(ShotsWithin(3.2f), 4);
    // Arming a running gun adds nothing: from 4.1 to 6.1 s only the shots at 5 and 6 s fall, while
    // an extra timer would add one at 5.1.
    g.gun->Battle();
    EXPECT_EQ(ShotsWithin(2.0f), 2);
}

TEST_F(GunTest, ThrownBranchStartsOnceUntilStoppedAndOnlyForThrowableKinds) {
    Gun g = MakeGun(R::Stone);
    // isStone selects the thrown branch. There `index` marks that the throw has started: it stays
    // 1 after the second Battle, and StopAllAction must reset it to 0 before the gun can arm
    // again.
    g.gun->isStone = true;
    g.gun->time = 0.5f;
    g.gun->Battle();
    g.gun->Battle();
    EXPECT_EQ(g.gun->index, 1);
    EXPECT_TRUE(g.gun->armed());
    g.gun->StopAllAction();
    EXPECT_EQ(g.gun->index, 0);
    EXPECT_FALSE(g.gun->armed());
    g.gun->Battle();
    EXPECT_TRUE(g.gun->armed());

    // Throwing stars have no thrown timer, yet `index` still becomes 1, so `index` alone does not
    // tell that a timer runs.
    Gun star = MakeGun(R::ThrowingStars);
    star.gun->isStone = true;
    star.gun->Battle();
    EXPECT_EQ(star.gun->index, 1);
    EXPECT_FALSE(star.gun->armed());
}

TEST_F(GunTest, OffSideGunsArmNothingButTheBow) {
    Gun g = MakeGun(R::Pistol);
    // Replaces the weapon layer that MakeGun set, which leaves the gun on neither side.
    g.object->SetLayer(0);
    g.gun->Battle();
    EXPECT_FALSE(g.gun->armed());
    g.gun->isBow = true;
    g.gun->Battle();
    EXPECT_TRUE(g.gun->armed());
    // Three seconds outlast the bow timer's first delay of 1 s, so the zero does not come from too
    // short a run.
    EXPECT_EQ(ShotsWithin(3.0f), 0);  // it fires, but off side nothing leaves

    // These guns keep their side's layer, so here it is the kind alone that arms nothing.
    for (R k : {R::bookMagic, R::Prism}) {
        Gun none = MakeGun(k);
        none.gun->Battle();
        EXPECT_FALSE(none.gun->armed());
    }
}

TEST_F(GunTest, StoppedHolderFiresNothingMoreAndLeavesNoTimer) {
    Gun g = MakeGun(R::Pistol);
    g.gun->Battle();
    Run(1.05f);
    ASSERT_EQ(TestShot::made, 1);
    // Only the flag on the item changes and nothing calls the gun; the timer call due at 2 s,
    // inside the next window, has to notice it and end the timer.
    g.item->isStop = true;
    EXPECT_EQ(ShotsWithin(1.0f), 0);
    EXPECT_FALSE(g.gun->armed());
    g.gun->Battle();  // a later aim: still nothing
    EXPECT_EQ(ShotsWithin(2.0f), 0);
}

TEST_F(GunTest, MagazineFiresLimitLessOneThenReloadsAfterItsTime) {
    Gun g = MakeGun(R::Machine);  // FireMachine: first after `time`, then every 0.1 s
    // A call that would bring the count to the limit reloads instead of firing, so 5 gives four
    // shots. The windows end between calls, about 0.05 s away, so frame rounding cannot move a
    // shot across an edge.
    g.gun->limit = 5;
    g.gun->time = 0.5f;
    g.gun->Battle();
    EXPECT_EQ(ShotsWithin(0.45f), 0);
    EXPECT_EQ(ShotsWithin(0.4f), 4);  // calls at 0.5, 0.6, 0.7, 0.8
    EXPECT_EQ(g.gun->numBullet, 4);
    EXPECT_EQ(ShotsWithin(0.1f), 0);  // the fifth call (0.9) reloads
    EXPECT_EQ(g.gun->numBullet, 0);
    EXPECT_EQ(ShotsWithin(0.4f), 0);  // the pause
    // The reload at 0.9 plus `time` of 0.5 puts the next shot at 1.4 s.
    EXPECT_EQ(ShotsWithin(0.45f), 4);  // 1.4 .. 1.7
}

TEST_F(GunTest, MagazineWithLimitOneOnlyReloads) {
    Gun g = MakeGun(R::Rifle);
    // The first call already reaches the limit, so each call reloads and none fires, but the timer
    // must live on.
    g.gun->limit = 1;
    g.gun->time = 0.3f;
    g.gun->Battle();
    EXPECT_EQ(ShotsWithin(3.0f), 0);
    EXPECT_TRUE(g.gun->armed());
}

TEST_F(GunTest, VolleyMagazineFiresThreeVolleysOfFiveForLimitFour) {
    Gun g = MakeGun(R::ShotgunAuto);  // first after `time`, then every 1.2 s
    // The limit counts volleys, not shots: three volleys of five leave, and the fourth call
    // reloads.
    g.gun->limit = 4;
    g.gun->time = 0.5f;
    g.gun->Battle();
    EXPECT_EQ(ShotsWithin(0.55f), 5);
    EXPECT_EQ(ShotsWithin(2.4f), 10);  // 1.7 and 2.9: three volleys
    EXPECT_EQ(ShotsWithin(1.2f), 0);   // 4.1: the reload call
    EXPECT_EQ(ShotsWithin(0.5f), 5);   // 4.6: `time` after the reload
}

TEST_F(GunTest, VolleyLeavesFromEachMuzzleAlongItsOwnHeading) {
    Gun g = MakeGun(R::Shotgun);
    g.gun->ShootVolley();
    std::vector<TestShot*> shots = Shots();
    ASSERT_EQ(shots.size(), 5u);
    // The fifth muzzle is turned by 90 degrees, so its shot flies at (0, 10), while the first,
    // unturned, gives (10, 0). Front and back stand for first and last muzzle, which relies on
    // Shots() listing them in the order made.
    const engine::Vec2 last = shots.back()->GetComponent<engine::Rigidbody2D>()->velocity();
    EXPECT_NEAR(last.x, 0, 1e-3);
    EXPECT_NEAR(last.y, 10, 1e-3);
    EXPECT_NEAR(shots.front()->GetComponent<engine::Rigidbody2D>()->velocity().x, 10, 1e-3);
}

// `vx` is the whole expected x velocity in the flat launch test, but only a sign, 1 or -1, in the
// arc test.
struct LaunchCase {
    bool left;
    int direction;
    float vx;
};

TEST_F(GunTest, LaunchSignFollowsSideAndFacing) {
    // Side and facing multiply: a right-side gun with direction -1 flips twice and fires towards
    // +x at 10.
    const LaunchCase cases[] = {{true, 1, 10}, {true, -1, -10}, {false, 1, -10}, {false, -1, 10}};
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left" : "right") << " direction " << c.direction);
        Gun g = MakeGun(R::Pistol, c.left);
        g.item->direction = c.direction;
        g.gun->ShootSingle();
        std::vector<TestShot*> shots = Shots();
        ASSERT_FALSE(shots.empty());
        EXPECT_EQ(shots.back()->gameObject().name(), c.left ? "TestShot_L" : "TestShot_R");
        EXPECT_NEAR(shots.back()->GetComponent<engine::Rigidbody2D>()->velocity().x, c.vx, 1e-3);
        // Clears this case's shots and runs a frame so the removal takes effect; otherwise the
        // next case could read an old shot.
        for (TestShot* s : shots) world().Destroy(&s->gameObject());
        world().Frame(kFrame);
    }
}

TEST_F(GunTest, ThrowsAlongTheTemplateKeepTheirArcUpwardForEverySideAndFacing) {
    Place(0, true, -30);
    Place(0, false, 30);
    const LaunchCase cases[] = {{true, 1, 1}, {true, -1, -1}, {false, 1, -1}, {false, -1, 1}};
    for (const LaunchCase& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.left ? "left" : "right") << " direction " << c.direction);
        Gun g = MakeGun(R::Stone, c.left);
        // Each reference holds a name and a resolved template, so both are replaced; a new name
        // alone would leave `target` on the flat shot.
        for (auto* ref : {&g.gun->bulletPrefab_L, &g.gun->bulletPrefab_R}) {
            ref->name = ref == &g.gun->bulletPrefab_L ? "TestLob_L" : "TestLob_R";
            ref->target = &world().templates().Get(ref->name);
        }
        g.item->direction = c.direction;
        g.gun->ThrowAlongTemplate();
        ASSERT_FALSE(Shots().empty());
        const engine::Vec2 v = Shots().back()->GetComponent<engine::Rigidbody2D>()->velocity();
        // The lob templates are turned by 30 degrees, so a speed of 10 splits into about 8.66
        // along x, signed by side and facing, and 5 along y.
        EXPECT_NEAR(v.x, 10 * std::cos(30 * engine::kDeg2Rad) * c.vx, 1e-3);
        // No sign factor here: turning the throw round by negating the whole vector would give -5
        // and send it into the ground.
        EXPECT_NEAR(v.y, 10 * std::sin(30 * engine::kDeg2Rad), 1e-3);
        for (TestShot* s : Shots()) world().Destroy(&s->gameObject());
        world().Frame(kFrame);
    }
}

TEST_F(GunTest, ThrowsWaitForATargetAndFlashHidesAfterAShot) {
    Gun g = MakeGun(R::Stone);
    // MakeGun defaults to the left side, so the throw needs a right-side fighter; without one the
    // call makes no shot.
    g.gun->ThrowAtEnemy();
    EXPECT_EQ(TestShot::made, 0);  // no right fighter on the field
    Place(0, false, 30);
    g.gun->ThrowAtEnemy();
    EXPECT_EQ(TestShot::made, 1);

    engine::GameObject& flash = world().CreateObject("flash");
    g.gun->effect = &flash;
    g.gun->ShootSingle();
    // The flash is still shown right after the shot and is hidden by a short delay that ends
    // within 0.15 s, so the world has to run before the second check.
    EXPECT_TRUE(flash.activeSelf());
    Run(0.15f);
    EXPECT_FALSE(flash.activeSelf());
}

}  // namespace
}  // namespace weapons_test
