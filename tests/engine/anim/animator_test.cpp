// The state-machine animator and the skeletal animator: states, triggers, rebinding, events by
// name, tracks, set-up pose and callbacks with their track entry.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_events.h"
#include "engine/anim/animator.h"
#include "engine/anim/skeleton_animation.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// Reads the clip through the JSON reader, so these tests depend on its format as well as on
// playback.
AnimationClip Clip(const char* text) {
    AnimationClip c;
    ReadAnimationClip(nlohmann::json::parse(text), c);
    return c;
}

// Counts how often the "ActionAnim" event arrives. It registers no handler for "NoSuchStep", which
// lets the tests check that an unhandled event does no harm.
struct Machine : Component, AnimationEventReceiver {
    int releases = 0;
    void Awake() override { animationEvents().On("ActionAnim", [this] { ++releases; }); }
};

// A two-state machine: "idle" loops and holds the arm at 0, while "throw" swings it to 90 in half
// a second and then names "idle" as its successor. The trigger "fire" leads from the first to the
// second.
struct AnimatorFixture : testing::Test {
    World world;
    GameObject& o = world.CreateObject("Trebuchet");
    GameObject& arm = world.CreateObject("Arm", &o.transform());
    Machine* machine = o.AddComponent<Machine>();
    Animator* anim = nullptr;
    void SetUp() override {
        anim = o.AddComponent<Animator>();
        anim->states = {
            {"idle", Clip(R"({"length": 1, "wrap": "loop", "curves": [{"path": "Arm", "property": "angle", "keys": [[0, 0], [1, 0]]}]})"), 1, ""},
            {"throw", Clip(R"({"length": 0.5, "curves": [{"path": "Arm", "property": "angle", "keys": [[0, 0], [0.5, 90]]}],
                               "events": [{"time": 0.3, "function": "ActionAnim"}, {"time": 0.4, "function": "NoSuchStep"}]})"), 1, "idle"}};
        anim->transitions = {{"idle", "fire", "throw"}};
        anim->defaultState = "idle";
        // Called by hand because the states and the default state were filled in only after the
        // component was added.
        anim->Awake();
    }
};

}  // namespace

TEST_F(AnimatorFixture, PlaysANamedStateRaisesItsEventsAndMovesOn) {
    EXPECT_EQ(anim->currentState(), "idle");
    // An unknown name is refused.
    EXPECT_FALSE(anim->Play("dance"));
    EXPECT_TRUE(anim->Play("throw"));
    anim->Advance(0.25f);
    // Halfway through the 0.5 s swing, and still before the release event at 0.3 s.
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 45, 1e-3);
    EXPECT_EQ(machine->releases, 0);
    anim->Advance(0.3f);  // passes the release step, an unknown step, and the end
    EXPECT_EQ(machine->releases, 1);
    // The time reaches 0.55 s, past the end. The arm shows the final pose of "throw" although the
    // current state is already "idle", whose own curve would put it at 0.
    EXPECT_NEAR(arm.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorFixture, TriggersFollowTransitionsAndRebindResets) {
    anim->SetTrigger("fire");
    // The trigger is followed during an advance, so the state is checked only after one.
    anim->Advance(0.1f);
    EXPECT_EQ(anim->currentState(), "throw");
    anim->Rebind();
    EXPECT_EQ(anim->currentState(), "idle");
    EXPECT_EQ(anim->stateTime(), 0);
    // A trigger that no transition names leaves the state alone.
    anim->SetTrigger("unknown");
    anim->Advance(0.1f);
    EXPECT_EQ(anim->currentState(), "idle");
}

TEST_F(AnimatorFixture, ADisabledAnimatorHoldsAndRaisesNothing) {
    anim->Play("throw");
    anim->SetEnabled(false);
    world.Advance(1.0f, 0.1f);
    EXPECT_EQ(machine->releases, 0);
    // "throw" lasts 0.5 s, so still being in it after a full second shows that its time stood
    // still.
    EXPECT_EQ(anim->currentState(), "throw");
    anim->SetEnabled(true);
    // Enough to pass the event at 0.3 s once, counted from where the clip was held.
    world.Advance(0.6f, 0.1f);
    EXPECT_EQ(machine->releases, 1);
}

namespace {
// A pet with a body and a jaw nested below it. The body's y of 1 and the jaw's angle of 10 are set
// before the component is added, as they are the pose that Initialize is later expected to bring
// back. Curve paths start below the pet, hence "Body/Jaw".
struct SkeletonFixture : testing::Test {
    World world;
    GameObject& pet = world.CreateObject("Wolf");
    GameObject& body = world.CreateObject("Body", &pet.transform());
    GameObject& jaw = world.CreateObject("Jaw", &body.transform());
    SkeletonAnimation* skeleton = nullptr;
    void SetUp() override {
        body.transform().SetLocalPosition({0, 1, 0});
        jaw.transform().SetLocalRotation(10);
        skeleton = pet.AddComponent<SkeletonAnimation>();
        skeleton->animations = {
            Clip(R"({"name": "idle", "length": 1, "curves": [{"path": "Body", "property": "y", "keys": [[0, 1], [0.5, 1.2], [1, 1]]}]})"),
            Clip(R"({"name": "attack", "length": 0.6, "curves": [{"path": "Body/Jaw", "property": "angle", "keys": [[0, 10], [0.6, 40]]}],
                     "events": [{"time": 0.3, "function": "bite"}]})")};
        skeleton->Awake();
    }
};
}  // namespace

TEST_F(SkeletonFixture, TracksLoopLayerAndRaiseEventsWithTheirEntry) {
    ASSERT_NE(skeleton->SetAnimation(0, "idle", true), nullptr);
    // An unknown animation yields no entry.
    EXPECT_EQ(skeleton->SetAnimation(1, "roar", false), nullptr);
    std::vector<std::string> heard;
    skeleton->OnEvent(nullptr, [&](TrackEntry& entry, const AnimationEvent& e) {
        heard.push_back(e.function + "@" + std::to_string(entry.trackIndex) + ":" + entry.animation);
    });
    int completes = 0;
    skeleton->OnComplete(nullptr, [&](TrackEntry&) { ++completes; });
    skeleton->SetAnimation(1, "attack", false);
    skeleton->Advance(0.5f);
    EXPECT_NEAR(body.transform().localPosition().y, 1.2f, 1e-4);      // track 0
    // The jaw goes from 10 to 40 in 0.6 s, so at 0.5 s it stands at 10 + 30 * 0.5 / 0.6 = 35.
    EXPECT_NEAR(jaw.transform().localEulerAngles().z, 35, 1e-3);       // track 1
    EXPECT_EQ(heard, std::vector<std::string>{"bite@1:attack"});
    skeleton->Advance(1.0f);  // idle loops once, attack completes and holds its last pose
    // At 1.5 s in total, "idle" has passed its 1 s end once and "attack" its 0.6 s end once. A
    // looping track thus reports completion too.
    EXPECT_EQ(completes, 2);
    EXPECT_NEAR(jaw.transform().localEulerAngles().z, 40, 1e-3);
    // A finished track without a successor keeps its entry, so it can still be queried.
    EXPECT_TRUE(skeleton->GetCurrent(1)->completed);
}

TEST_F(SkeletonFixture, InitializeClearsTracksAndRestoresTheSetUpPose) {
    // Looping, so the track would still be playing if Initialize did not clear it.
    skeleton->SetAnimation(1, "attack", true);
    skeleton->Advance(0.6f);
    skeleton->Initialize();
    EXPECT_EQ(skeleton->GetCurrent(1), nullptr);
    EXPECT_NEAR(jaw.transform().localEulerAngles().z, 10, 1e-4);
    EXPECT_NEAR(body.transform().localPosition().y, 1, 1e-4);
    skeleton->Advance(0.5f);  // nothing plays: the pose stays
    EXPECT_NEAR(jaw.transform().localEulerAngles().z, 10, 1e-4);
}

TEST_F(SkeletonFixture, QueuedAnimationsFollowAndCallbacksDieWithTheirOwner) {
    skeleton->SetAnimation(1, "attack", false);
    skeleton->AddAnimation(1, "idle", true, 0);
    // A separate object from the pet, so that destroying it leaves the skeleton working.
    GameObject& owner = world.CreateObject("owner");
    struct Owner : Component {};
    auto* o = owner.AddComponent<Owner>();
    int bites = 0;
    skeleton->OnEvent(o, [&](TrackEntry&, const AnimationEvent&) { ++bites; });
    skeleton->Advance(0.7f);
    EXPECT_EQ(skeleton->GetCurrent(1)->animation, "idle");
    // "attack" ends at 0.6 s and the remaining 0.1 s of the step is carried into "idle" instead of
    // being lost.
    EXPECT_NEAR(skeleton->GetCurrent(1)->trackTime, 0.1f, 1e-4);
    EXPECT_EQ(bites, 1);
    world.Destroy(&owner);
    // Gives the world a frame to carry out the removal before the event is raised again.
    world.Frame(0.01f);
    skeleton->SetAnimation(1, "attack", false);
    // Passes the bite at 0.3 s a second time; the count stays at 1 because the callback went with
    // its owner.
    skeleton->Advance(0.4f);
    EXPECT_EQ(bites, 1);
}
