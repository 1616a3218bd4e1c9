// The teleporter: settling and its mirrored exit, trips at two frame lengths, one trip per
// fighter for life, trips that overlap, the six seconds running out mid-trip, jetpack riders,
// and what it ignores.
#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "game/weapons/magic/jet_pack.h"
#include "game/weapons/magic/magic_fixture.h"
#include "game/weapons/magic/teleport_point.h"
#include "game/weapons/magic/teleport.h"

namespace magic_test {
namespace {

using game::TeleportPoint;
using game::Teleport;

class TeleportTest : public MagicTest {
protected:
    // A teleporter sunk into the ground at (3.5, -2), settled.
    Teleport& Portal() {
        engine::GameObject& o = Item("Teleport_L", {3.5f, -2});
        Teleport& t = *o.GetComponent<Teleport>();
        // These 0.1 s already count towards the teleporter's six seconds, so tests that time its
        // end must include them.
        Run(0.1f);
        return t;
    }
    // Looks the point up by its child name and dereferences the result unchecked, so it fits only
    // fighters that have a child of that name with the component.
    static TeleportPoint& PointOf(CharacterController& c) { return *c.transform().Find("TeleportPoint")->gameObject().GetComponent<TeleportPoint>(); }
    static engine::Collider2D& ColliderOfPoint(CharacterController& c) {
        return *PointOf(c).gameObject().GetComponent<engine::Collider2D>();
    }
    // The fighter's parts hang under its own root again.
    static bool PartsHome(const CharacterController& c) {
        // Only direct children of the root count; a part hanging under anything else, such as the
        // teleport point during a trip, makes this false.
        for (const auto& part : c.body)
            if (part->transform().parent() != &c.transform()) return false;
        return true;
    }
    engine::Vec3 ExitAt(Teleport& t) { return t.teleportExit->transform().position(); }
};

TEST_F(TeleportTest, ItSettlesOnTheGroundAndShowsItsExitMirroredAndGoesSixSecondsLater) {
    Teleport& t = Portal();
    ASSERT_TRUE(t.teleportExit->activeSelf());
    const engine::Vec3 p = t.transform().position();
    // The mirror line is x = 0: a teleporter at 3.5 has its exit at -3.5, at the same height.
    EXPECT_NEAR(ExitAt(t).x, -p.x, 1e-4);
    EXPECT_NEAR(ExitAt(t).y, p.y, 1e-4);
    EXPECT_NEAR(p.x, 3.5f, 0.05f);
    engine::Ref<engine::GameObject> portal(&t.gameObject());
    // With the 0.1 s spent in Portal the age is now about 5.9 s, just short of the limit; the next
    // 0.2 s bring it to about 6.1 s.
    Run(5.8f);
    EXPECT_TRUE(portal);
    Run(0.2f);
    EXPECT_FALSE(portal);  // before any battle too
}

// Capture, shrink, the move to the exit and the regrow, counted in frames of two lengths.
TEST_F(TeleportTest, TripsShrinkMoveAndRegrowWithinTheFramesTheirLengthGives) {
    struct Case {
        float dt;
        int framesAfterCapture;  // frames until the fighter is back
    };
    // At 0.02 s a frame the whole trip is over when the trigger call returns; at 1/60 s it needs
    // two more frames.
    for (Case k : {Case{0.02f, 0}, Case{1.0f / 60, 2}}) {
        SCOPED_TRACE(k.dt);
        // A new world for each frame length, because a fighter that has made its trip cannot make
        // another.
        Fresh();
        CharacterController& c = Fighter(true, 0, -12);
        Teleport& t = Portal();
        gm->isBattle = true;
        TeleportPoint& point = PointOf(c);
        // The trigger is called by hand between frames, so this frame sets the frame length that
        // the capture works with.
        world().Frame(k.dt);
        t.OnTriggerEnter2D(ColliderOfPoint(c));
        EXPECT_TRUE(point.isTeleported);
        for (int f = 0; f < k.framesAfterCapture; ++f) {
            EXPECT_FALSE(PartsHome(c)) << "frame " << f;
            EXPECT_NE(point.transform().localScale().x, 0.0f);  // never zero while shown
            world().Frame(k.dt);
        }
        EXPECT_TRUE(t.trips().empty());
        EXPECT_TRUE(point.gameObject().activeSelf());
        EXPECT_EQ(point.transform().localScale(), (engine::Vec3{1, 1, 1}));
        EXPECT_TRUE(PartsHome(c));
        EXPECT_NEAR(c.Belly->transform().position().x, ExitAt(t).x, 0.5f);
        // The absolute value leaves the sign of the scale out; only the size must be back to
        // normal.
        EXPECT_NEAR(std::fabs(c.Belly->transform().lossyScale().x), CharacterController::kBodyScale, 1e-3);
    }
}

TEST_F(TeleportTest, AFighterMakesTheTripOnceInItsLife) {
    CharacterController& c = Fighter(true, 0, -12);
    Teleport& t = Portal();
    gm->isBattle = true;
    world().Frame(0.02f);
    t.OnTriggerEnter2D(ColliderOfPoint(c));
    const float arrived = c.Belly->transform().position().x;
    // This exit lies near -20, while the first trip ended near -3.5, so a second trip through it
    // would show as a jump far beyond the tolerance of 1.
    Teleport& second = *Item("Teleport_R", {20, -2}).GetComponent<Teleport>();
    Run(0.1f);
    for (Teleport* p : {&t, &second}) {
        p->OnTriggerEnter2D(ColliderOfPoint(c));
        EXPECT_TRUE(p->trips().empty());
    }
    EXPECT_NEAR(c.Belly->transform().position().x, arrived, 1);
}

TEST_F(TeleportTest, BeforeTheBattleAndWithoutAPointNothingIsTaken) {
    CharacterController& c = Fighter(true, 0, -12);
    Teleport& t = Portal();
    t.OnTriggerEnter2D(ColliderOfPoint(c));
    // The refused touch must not use up the fighter's single trip.
    EXPECT_FALSE(PointOf(c).isTeleported);
    gm->isBattle = true;
    engine::GameObject& stray = Target("stray");
    // With the capture tag but no TeleportPoint component, the object shows that the tag alone is
    // not enough and that the missing component is tolerated.
    stray.SetTag(TeleportPoint::CaptureTag());
    t.OnTriggerEnter2D(ColliderOf(stray));
    EXPECT_TRUE(t.trips().empty());
}

// Each trip scales and moves its own fighter; the first's end does not cut the second short.
TEST_F(TeleportTest, OverlappingTripsEachFinish) {
    CharacterController& a = Fighter(true, 0, -12);
    CharacterController& b = Fighter(true, 1, -20);
    Teleport& t = Portal();
    gm->isBattle = true;
    world().Frame(1.0f / 60);
    t.OnTriggerEnter2D(ColliderOfPoint(a));
    // One frame into the first trip, which needs two at this length, so the second fighter is
    // captured while the first is still under way.
    world().Frame(1.0f / 60);
    t.OnTriggerEnter2D(ColliderOfPoint(b));
    EXPECT_EQ(t.trips().size(), 2u);
    // The first trip has one frame left and the second two, so three frames end both with one to
    // spare.
    for (int f = 0; f < 3; ++f) world().Frame(1.0f / 60);
    EXPECT_TRUE(t.trips().empty());
    for (CharacterController* c : {&a, &b}) {
        EXPECT_TRUE(PartsHome(*c));
        EXPECT_TRUE(PointOf(*c).gameObject().activeSelf());
        EXPECT_NEAR(c->Belly->transform().position().x, ExitAt(t).x, 0.5f);
    }
}

TEST_F(TeleportTest, TheSixSecondsRunningOutMidTripHandTheFighterBack) {
    CharacterController& c = Fighter(true, 0, -12);
    const double made = world().clock().time;
    Teleport& t = Portal();
    gm->isBattle = true;
    // Stops at an age of 5.975 s, leaving 0.025 s. A trip at 1/60 s a frame needs two frames,
    // about 0.033 s, so the teleporter goes first.
    RunUntil([&] { return world().clock().time - made >= 6.0 - 1.5 / 60; }, 7);
    t.OnTriggerEnter2D(ColliderOfPoint(c));
    // Makes sure a trip is really open; otherwise the checks below would pass without testing the
    // hand-back.
    ASSERT_FALSE(t.trips().empty());
    engine::Ref<engine::GameObject> portal(&t.gameObject());
    Run(0.1f);
    EXPECT_FALSE(portal);
    // From here only the fighter and its point may be used, as t refers to a destroyed component.
    TeleportPoint& point = PointOf(c);
    EXPECT_TRUE(point.gameObject().activeSelf());
    EXPECT_EQ(point.transform().localScale(), (engine::Vec3{1, 1, 1}));
    EXPECT_TRUE(PartsHome(c));
}

TEST_F(TeleportTest, AJetpackRiderTravelsWithItsJetpackWhichFliesAgain) {
    CharacterController& c = Fighter(true, 0, -12);
    ASSERT_TRUE(c.PutOnJetpack(nullptr));
    Teleport& t = Portal();
    gm->isBattle = true;
    game::JetPack& pack = *c.jetPack->GetComponent<game::JetPack>();
    // Switched off by hand so that finding it on after the trip can only mean the jetpack was
    // started again.
    pack.effect->SetActive(false);
    // The 0.02 s frame lets the trip finish inside the trigger call, so the results are read
    // without running another frame.
    world().Frame(0.02f);
    t.OnTriggerEnter2D(ColliderOfPoint(c));
    EXPECT_EQ(c.jetPack->transform().parent(), &c.transform());
    // A rider's belly goes back under the jetpack and not under the fighter's root, so PartsHome
    // is not the check to use here.
    EXPECT_EQ(c.Belly->transform().parent(), &c.jetPack->transform());
    EXPECT_TRUE(pack.effect->activeSelf());  // its battle ran again
    EXPECT_NEAR(c.Belly->transform().position().x, ExitAt(t).x, 0.5f);
}

}  // namespace
}  // namespace magic_test
