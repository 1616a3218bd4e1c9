// The keyboard rig in its sandbox scene: walking, the mirror keys, the attack clip, and the
// grips of the rifle and the axe with their releases.
#include <vector>

#include "engine/core/transform.h"
#include "rig_fixture.h"

namespace rig_test {
namespace {

// Looks the part up by name under the rig. Nothing is checked on the way, so the name must belong
// to a child that has a Rigidbody2D.
engine::Rigidbody2D& PartOf(Movement& rig, const char* name) {
    return *rig.transform().Find(name)->gameObject().GetComponent<engine::Rigidbody2D>();
}

TEST_F(RigTest, WalksWhereTheAxisPointsStaysUpAndStopsWhenLetGo) {
    Movement& rig = OpenScene();
    const float headHeight = PartOf(rig, "Head").position().y;
    const float start = HipsX(rig);
    size_t most = 0;
    auto walk = [&](KeyCode key) {
        // Pressed for 2 s and watched for 2.1 s, so letting go falls inside the watched time.
        Press(key, 2);
        for (float t = 0; t < 2.1f; t += kFrame) {
            world().Frame(kFrame);
            most = std::max(most, Routines(rig));
        }
    };
    walk(KeyCode::RightArrow);
    const float afterRight = HipsX(rig);
    EXPECT_GT(afterRight, start + 1);
    // The 15 percent leaves room for the head to bob while walking; a rig that fell over would be
    // well below it.
    EXPECT_GT(PartOf(rig, "Head").position().y, headHeight * 0.85f) << "still on its feet";

    // A step under way when the key went up still gives its trailing push, hence a tolerance
    // instead of an exact position.
    Run(1.5f);
    EXPECT_NEAR(HipsX(rig), afterRight, 0.3f) << "no key, no walking";
    EXPECT_FALSE(rig.animTest->IsPlaying(rig.walkClip));

    walk(KeyCode::LeftArrow);
    EXPECT_LT(HipsX(rig), afterRight - 1);
    EXPECT_GT(PartOf(rig, "Head").position().y, headHeight * 0.85f);
    // The lambda updates this maximum over both walks. Exactly 1 says that a step did run and that
    // none overlapped another.
    EXPECT_EQ(most, 1u) << "one step at a time";
}

TEST_F(RigTest, MirrorKeysSetTheScaleOfEveryListedObjectOutright) {
    struct Case {
        std::vector<KeyCode> keys;
        float x;
    };
    // K twice must stay at -1, where a toggle would be back at 1, and L on an unmirrored rig must
    // leave it at 1.
    const Case cases[] = {{{KeyCode::K}, -1}, {{KeyCode::K, KeyCode::K}, -1}, {{KeyCode::K, KeyCode::L}, 1},
                          {{KeyCode::L}, 1},  {{KeyCode::L, KeyCode::K}, -1}};
    for (const Case& c : cases) {
        Movement& rig = Bare();
        for (KeyCode k : c.keys) {
            Press(k);
            // Lets several frames pass so each key is read before the next one is pressed.
            Run(0.1f);
        }
        // Empty entries in the list are passed over.
        for (const auto& o : rig.body)
            if (o) { EXPECT_EQ(o->transform().localScale(), (engine::Vec3{c.x, 1, 1})) << o->name(); }
        world().Destroy(&rig.gameObject());
        // The frame lets the removal take effect before the next case builds its rig.
        world().Frame(kFrame);
    }
}

TEST_F(RigTest, MirroringTheSceneFlipsTheDummyAndItsPropsInPlace) {
    Movement& rig = OpenScene();
    ASSERT_EQ(rig.body.size(), 14u);
    const engine::Vec3 rifleAt = rig.rifle->transform().position();
    Press(KeyCode::K);
    Run(0.1f);
    // Only the sign is checked while mirrored; after L the scale must be exactly 1 again, so no
    // rounding or drift may remain.
    for (const auto& o : rig.body) EXPECT_LT(o->transform().localScale().x, 0) << o->name();
    EXPECT_NEAR(rig.rifle->transform().position().x, rifleAt.x, 0.5f) << "turned about its own grip";
    Press(KeyCode::L);
    Run(0.1f);
    for (const auto& o : rig.body) EXPECT_EQ(o->transform().localScale(), (engine::Vec3{1, 1, 1})) << o->name();
    EXPECT_NE(rig.Describe().find("facing=right"), std::string::npos);
}

TEST_F(RigTest, AttackHoldsTheWindUpThenSwings) {
    Movement& rig = OpenScene();
    Press(KeyCode::G);
    // Returns on the first frame the clip plays, so the waits below count from the start of the
    // attack.
    ASSERT_TRUE(RunUntil([&] { return rig.animTest->IsPlaying(rig.attackClip); }));
    // Playing at speed 0: the clip is active but stands still on its first pose.
    EXPECT_EQ(rig.animTest->Speed(rig.attackClip), 0);
    Run(0.1f);
    EXPECT_EQ(Target(rig.UpHandR), 160) << "held on its first frame";
    // Now about 0.25 s into the attack, by which time the hold must be over and the clip running
    // at normal speed.
    Run(0.15f);
    EXPECT_EQ(rig.animTest->Speed(rig.attackClip), 1);
    Run(0.8f);
    EXPECT_EQ(Target(rig.UpHandR), 0) << "the swing played through";
}

// --- the rifle ---

TEST_F(RigTest, RifleGripWeldsBothHandsOnceAndReleaseLetsGoOfAllOfThem) {
    Movement& rig = OpenScene();
    Press(KeyCode::P);
    // Stops on the very frame the welds appear, because the rifle is hidden only briefly and is
    // visible again by the check 0.15 s later.
    ASSERT_TRUE(RunUntil([&] { return WeldsOf(rig.rifle) > 0; }));
    EXPECT_FALSE(rig.rifle->activeSelf()) << "hidden while it is moved into the hands";
    EXPECT_EQ(rig.rifle->transform().position().xy(), rig.pointRifle->transform().position().xy());
    EXPECT_EQ(WeldsOf(rig.rifle), 2);
    EXPECT_EQ(rig.rightHandWeld->connectedBody.get(), rig.lowerHandR.get());
    EXPECT_EQ(rig.leftHandWeld->connectedBody.get(), rig.lowerHandL.get());
    EXPECT_EQ(Target(rig.UpLegL), 25);
    EXPECT_EQ(Target(rig.UpLegR), -10);
    EXPECT_EQ(Target(rig.lowerLegR), -10);
    Run(0.15f);
    EXPECT_TRUE(rig.rifle->activeSelf());
    EXPECT_TRUE(rig.holdsRifle());

    // Kept to recognise the joint itself: a count of 2 would also fit an old pair replaced by a
    // new one.
    const engine::FixedJoint2D* first = rig.rightHandWeld.get();
    Press(KeyCode::P);
    Run(0.3f);
    EXPECT_EQ(WeldsOf(rig.rifle), 2) << "gripping again makes no second pair";
    EXPECT_EQ(rig.rightHandWeld.get(), first);

    Press(KeyCode::O);
    Run(0.1f);
    EXPECT_EQ(WeldsOf(rig.rifle), 0);
    EXPECT_FALSE(rig.rightHandWeld) << "the references read empty once the joints are gone";
    EXPECT_FALSE(rig.leftHandWeld);
    EXPECT_TRUE(rig.rifle->activeSelf());
    EXPECT_EQ(Target(rig.UpLegL), 25) << "the stance stays";
    // Measured just after the release; a fall of more than 1 in the next second shows that no
    // joint still carries the rifle.
    const float heldAt = rig.rifle->transform().position().y;
    Run(1);
    EXPECT_LT(rig.rifle->transform().position().y, heldAt - 1) << "the rifle drops free";

    // This second release starts with both weld references empty and must cope with that.
    Press(KeyCode::O);
    Run(0.1f);
    EXPECT_EQ(WeldsOf(rig.rifle), 0) << "a release with nothing held changes nothing";
    EXPECT_TRUE(rig.rifle->activeSelf());
}

// --- the axe (its keys are the scene's own shortcuts) ---

TEST_F(RigTest, AxeGripPlacesTheAxeThenWeldsItToTheRightHandOnce) {
    Movement& rig = OpenScene();
    Press(KeyCode::I);
    // Stops as soon as the grip routine runs, when the axe has been placed but not yet welded.
    ASSERT_TRUE(RunUntil([&] { return Routines(rig) > 0; }));
    const engine::Transform& point = rig.pointAxe->transform();
    EXPECT_EQ(rig.axe->transform().position().xy(), point.position().xy());
    // Wrapped because equal directions can differ by a full turn: 359 and -1 degrees are 360
    // apart, which wraps to 0.
    EXPECT_NEAR(engine::WrapAngle(rig.axe->transform().angle() - point.angle()), 0, 1e-3f);
    EXPECT_EQ(WeldsOf(rig.axe), 0) << "the weld comes a moment later";
    Run(0.15f);
    EXPECT_EQ(WeldsOf(rig.axe), 1);
    EXPECT_EQ(rig.rightHandWeld->connectedBody.get(), rig.lowerHandR.get());

    Press(KeyCode::I);
    // Longer than a whole grip takes, so a second weld would have shown by now.
    Run(0.4f);
    EXPECT_EQ(WeldsOf(rig.axe), 1) << "a held axe is not gripped again";
    Press(KeyCode::U);
    Run(0.1f);
    EXPECT_EQ(WeldsOf(rig.axe), 0);
    EXPECT_FALSE(rig.holdsAxe());
    Press(KeyCode::U);
    Run(0.1f);
    EXPECT_EQ(WeldsOf(rig.axe), 0);
}

// Grips and releases close together: each step is a call, then the time run after it.
TEST_F(RigTest, AxeCallsCloseTogetherLeaveAsManyWeldsAsTheyShould) {
    using Call = void (Movement::*)();
    // Calls go straight to the rig through a member pointer, so the gap between them is set by the
    // time run and not by when a key is read.
    struct Step {
        Call call;
        float then;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
        int welds;
    };
    // The weld comes about 0.1 s after the grip. A release at 0.05 s therefore finds no joint and
    // does not cancel the grip, leaving one weld; a release at 0.35 s finds that weld and removes
    // it.
    const Case cases[] = {
        {"two grips before the weld make one", {{&Movement::HoldAxe, 0.05f}, {&Movement::HoldAxe, 0.5f}}, 1},
        {"a release before the weld finds nothing; the weld comes after",
         {{&Movement::HoldAxe, 0.05f}, {&Movement::DropAxe, 0.3f}}, 1},
        {"the next release lets go", {{&Movement::HoldAxe, 0.05f}, {&Movement::DropAxe, 0.3f}, {&Movement::DropAxe, 0.05f}}, 0},
    };
    for (const Case& c : cases) {
        Movement& rig = OpenScene();
        for (const Step& s : c.steps) {
            (rig.*s.call)();
            Run(s.then);
        }
        EXPECT_EQ(WeldsOf(rig.axe), c.welds) << c.what;
        // Destroys from the root down, so the props and the rest of the opened scene go along with
        // the rig.
        world().Destroy(&rig.transform().root()->gameObject());
        world().Frame(kFrame);
    }
}

TEST_F(RigTest, TheRifleReleaseLooksAtTheRifleNotAtTheNewestJoint) {
    Movement& rig = OpenScene();
    rig.HoldRifle();
    Run(0.2f);
    // Both grips store their joint in rightHandWeld, so this one replaces the rifle's. A rifle
    // release that trusted the field would let go of the axe and leave the rifle in the hands.
    rig.HoldAxe();
    Run(0.2f);
    ASSERT_EQ(WeldsOf(rig.axe), 1);
    EXPECT_EQ(rig.rightHandWeld.get(), rig.axe->GetComponent<engine::FixedJoint2D>()) << "rightHandWeld now holds the axe's weld";
    rig.DropRifle();
    Run(0.05f);
    EXPECT_EQ(WeldsOf(rig.rifle), 0);
    EXPECT_EQ(WeldsOf(rig.axe), 1);
    EXPECT_TRUE(rig.holdsAxe());
}

TEST_F(RigTest, ARigWithNothingFilledInTakesEveryKeyAndCall) {
    // A rig whose references are empty, so each key handler and call below has to get by without
    // its parts, clips and props.
    Movement& rig = *world().Instantiate("EmptyRig", engine::Vec3{}).GetComponent<Movement>();
    world().Frame(kFrame);
    // All the keys go down at the same moment and stay down for 0.6 s, so their handlers also run
    // together.
    for (KeyCode k : {KeyCode::RightArrow, KeyCode::G, KeyCode::K, KeyCode::L, KeyCode::P, KeyCode::O, KeyCode::LeftArrow})
        keys.Key(now(), k, 0.6);
    rig.HoldAxe();
    rig.DropAxe();
    rig.Attack();
    rig.GripAxe(0);
    // Outlasts the held keys and the delayed parts of the grip, step and attack, where an empty
    // reference could still be used.
    Run(1.5f);
    EXPECT_FALSE(rig.holdsRifle());
    EXPECT_FALSE(rig.holdsAxe());
    EXPECT_EQ(rig.Describe(), "rig: x=0.00 facing=right rifle=loose axe=loose");
}

}  // namespace
}  // namespace rig_test
