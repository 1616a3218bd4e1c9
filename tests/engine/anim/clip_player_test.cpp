// The clip player: play by name, rewind, per-clip speed, enable/disable, wrap modes and events.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/anim/animatable.h"
#include "engine/anim/animation_events.h"
#include "engine/anim/clip_player.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

// A body part stand-in with one animatable value and two event operations.
struct Limb : Component, Animatable, AnimationEventReceiver {
    float targetRotation = 0;
    std::vector<std::string> calls;
    bool SetAnimatedValue(std::string_view property, float value) override {
        // Returning false reports that the property is not one this component animates.
        if (property != "targetRotation") return false;
        targetRotation = value;
        return true;
    }
    void Awake() override {
        // The two handlers cover both forms of registration: one ignores the event, the other
        // reads its string parameter.
        animationEvents().On("Step", [this] { calls.push_back("Step"); });
        animationEvents().On("Say", [this](const AnimationEvent& e) { calls.push_back(e.stringParameter); });
    }
};

AnimationClip ClipFromJson(const char* text) {
    AnimationClip c;
    ReadAnimationClip(nlohmann::json::parse(text), c);
    return c;
}

// The members are initialised in the order they are declared, so the root must precede the leg and
// the components. One Limb on the leg receives the animated values, while the one on the root
// records events.
struct ClipFixture : testing::Test {
    World world;
    GameObject& root = world.CreateObject("Fighter");
    GameObject& leg = world.CreateObject("Leg", &root.transform());
    Limb* limb = leg.AddComponent<Limb>();
    ClipPlayer* player = root.AddComponent<ClipPlayer>();
    Limb* hub = root.AddComponent<Limb>();  // events go to the player's own object

    void SetUp() override {
        player->AddClip(ClipFromJson(R"({"name": "walk", "length": 1, "wrap": "loop",
            "curves": [{"path": "Leg", "property": "targetRotation", "keys": [[0, 0], [0.5, 40], [1, 0]]}],
            "events": [{"time": 0.25, "function": "Step"}, {"time": 0.75, "function": "Nobody"}]})"));
        // The second curve has no path and so turns the root itself. The event sits exactly on the
        // clip's last moment, to test that the end is not skipped.
        player->AddClip(ClipFromJson(R"({"name": "stand", "length": 0.5,
            "curves": [{"path": "Leg", "property": "targetRotation", "keys": [[0, 5], [0.5, 10]]},
                       {"property": "angle", "keys": [[0, 0], [0.5, 90]]}],
            "events": [{"time": 0.5, "function": "Say", "string": "done"}]})"));
    }
};

}  // namespace

TEST_F(ClipFixture, PlaysByNameAndStopsTheOthers) {
    EXPECT_FALSE(player->Play("fly"));
    EXPECT_TRUE(player->Play("walk"));
    player->Advance(0.25f);
    // Halfway from 0 at the start to 40 at 0.5 s.
    EXPECT_NEAR(limb->targetRotation, 20, 1e-4);
    EXPECT_TRUE(player->Play("stand"));
    EXPECT_FALSE(player->IsPlaying("walk"));
    EXPECT_TRUE(player->IsPlaying("stand"));
}

TEST_F(ClipFixture, SpeedScalesTimeAndZeroHoldsTheFirstFrame) {
    player->Rewind();
    player->Play("walk");
    player->SetSpeed("walk", 0);
    // Half a second passes, but at speed 0 the clip stays at its start and still counts as
    // playing.
    world.Advance(0.5f, 0.05f);
    EXPECT_NEAR(limb->targetRotation, 0, 1e-4);
    EXPECT_TRUE(player->IsPlaying("walk"));
    player->SetSpeed("walk", 0.5f);
    player->Advance(0.5f);  // 0.25 s of clip time
    // The clip time was still 0, so 0.5 s at half speed reaches 0.25 s and the value 20.
    EXPECT_NEAR(limb->targetRotation, 20, 1e-4);
    EXPECT_FLOAT_EQ(player->Speed("walk"), 0.5f);
}

TEST_F(ClipFixture, PlayDoesNotRewindButRewindDoes) {
    player->Play("walk");
    player->Advance(0.4f);
    // Playing a clip that is already playing keeps its time.
    player->Play("walk");
    EXPECT_NEAR(player->Time("walk"), 0.4f, 1e-5);
    player->Rewind();
    EXPECT_EQ(player->Time("walk"), 0);
    // Rewinding resets the time without stopping the clip.
    EXPECT_TRUE(player->IsPlaying("walk"));
}

TEST_F(ClipFixture, OnceClipStopsAtItsEndKeepingTheLastPose) {
    player->Play("stand");
    player->Advance(0.3f);
    // The two steps add up to 0.6 s, past the 0.5 s end, so the values must stop at the last keys,
    // 10 and 90, rather than run beyond them.
    player->Advance(0.3f);
    EXPECT_FALSE(player->IsPlaying("stand"));
    EXPECT_NEAR(limb->targetRotation, 10, 1e-4);
    EXPECT_NEAR(root.transform().localEulerAngles().z, 90, 1e-3);
    EXPECT_EQ(hub->calls, std::vector<std::string>{"done"});
    // The leg's Limb has the same handlers but hears nothing, since events are raised on the
    // player's object.
    EXPECT_TRUE(limb->calls.empty());  // end event fires
}

TEST_F(ClipFixture, LoopEventsFireEachCycleAndUnknownNamesAreIgnored) {
    player->Play("walk");
    player->Advance(0.2f);
    EXPECT_TRUE(hub->calls.empty());
    player->Advance(2.1f);  // passes 0.25 in three cycles, "Nobody" three times
    // Going from 0.2 s to 2.3 s crosses 0.25, 1.25 and 2.25, so a single long step must raise the
    // event once for each cycle.
    EXPECT_EQ(hub->calls, (std::vector<std::string>{"Step", "Step", "Step"}));
}

TEST_F(ClipFixture, DisabledPlayerHoldsAndWritesNothing) {
    player->Play("walk");
    world.Frame(0.1f);
    // One frame of 0.1 s has set this to 8, a value that any write while disabled would change.
    const float held = limb->targetRotation;
    player->SetEnabled(false);
    world.Advance(0.3f, 0.1f);
    EXPECT_EQ(limb->targetRotation, held);
    player->SetEnabled(true);
    world.Frame(0.1f);
    // At 0.2 s the curve gives 40 * 0.2 / 0.5 = 16; had time run on while disabled, it would be at
    // 0.5 s and give 40.
    EXPECT_NEAR(limb->targetRotation, 16, 1e-3);  // continues from 0.1 s, not from 0.4 s
}

TEST(AnimationClip, BadDataNamesTheClipAndPart) {
    // Each case pairs a faulty clip with a fragment that the error message must contain. All the
    // clips are named "w", so the name can be checked in the same way for each.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "w", "wrap": "sometimes"})", "\"wrap\""},
        {R"({"name": "w", "curves": [{"path": "Leg"}]})", "no \"property\""},
        {R"({"name": "w", "curves": [{"property": "x", "keys": [[0]]}]})", "[time, value]"},
        {R"({"name": "w", "events": [{"time": 1}]})", "no \"function\""},
    };
    for (const auto& [text, mentions] : cases) {
        try {
            ClipFromJson(text);
            // Reached only when the reader accepted the faulty clip without throwing.
            ADD_FAILURE() << text;
        } catch (const FieldError& e) {
            EXPECT_NE(std::string(e.what()).find("clip \"w\""), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
}
