// The rig's timed routines: the two pushes of a step and their pace under a held key, and the
// axe grip's pass counter.
#include <vector>

#include "rig_fixture.h"

namespace rig_test {
namespace {

// Every push a leg took so far, signed by its way: the leg's velocity in push-sized steps.
struct PushLog {
    // The size of each list is also the number of pushes recorded for that leg so far.
    std::vector<double> left, right;  // when each push showed
    int leftWay = 0, rightWay = 0;

    // Turns velocity back into a number of pushes. A force of speed x kPushPerSpeed x dt acting
    // for dt adds that force x dt / mass, so a leg at 2.1 times this amount rounds to 2. It holds
    // only while little else changes the leg's horizontal speed, and dt must be the frame length
    // the pushes were given in.
    static int Count(const engine::Rigidbody2D& leg, const Movement& rig, float dt) {
        const float perPush = rig.speed * Movement::kPushPerSpeed * dt * dt / leg.mass;
        return static_cast<int>(std::lround(leg.velocity().x / perPush));
    }
    // Call it after every frame: a push is dated by the first call that sees it.
    void Note(const Movement& rig, double time, float dt) {
        auto note = [&](const engine::Rigidbody2D& leg, std::vector<double>& times, int& way) {
            const int n = Count(leg, rig, dt);
            while (static_cast<int>(times.size()) < std::abs(n)) times.push_back(time);
            // A count of zero leaves the last known direction standing.
            if (n) way = n > 0 ? 1 : -1;
        };
        note(*rig.leftLegRB, left, leftWay);
        note(*rig.rightLegRB, right, rightWay);
    }
};

// The parameter is the leg wait in seconds. Only the TEST_P body may call GetParam; the TEST_F
// tests on this fixture have no parameter.
class StepRoutines : public RigTest, public ::testing::WithParamInterface<float> {
protected:
    // Runs with the log noting every frame; also the most step routines seen at once.
    size_t RunLogged(Movement& rig, PushLog& log, float seconds, float dt = kFrame) {
        size_t most = 0;
        for (float t = 0; t < seconds; t += dt) {
            world().Frame(dt);
            log.Note(rig, now(), dt);
            most = std::max(most, Routines(rig));
        }
        return most;
    }
};

TEST_P(StepRoutines, HeldKeyStepsOneAtATimeLeadingLegFirstTrailingLegLegWaitLater) {
    const float legWait = GetParam();
    Movement& rig = Bare(legWait);
    // Held 0.1 s longer than the log runs, so the key is down for the whole measurement: with a
    // wait of 0.5 s, 1.8 s held and 1.7 s watched.
    Press(KeyCode::RightArrow, 3 * legWait + 0.3);
    PushLog log;
    const size_t most = RunLogged(rig, log, 3 * legWait + 0.2f);

    EXPECT_EQ(most, 1u) << "a held key never stacks a second step on the running one";
    ASSERT_GE(log.left.size(), 3u);
    ASSERT_GE(log.right.size(), 2u);
    EXPECT_EQ(log.leftWay, 1);
    EXPECT_EQ(log.rightWay, 1);
    // Compares push k of the right leg with pushes k and k + 1 of the left, so both lists bound
    // the loop; a last step still waiting for its trailing push is left out.
    for (size_t k = 0; k + 1 < log.left.size() && k < log.right.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_NEAR(log.right[k] - log.left[k], legWait, 1.5 * kFrame) << "trailing push a leg wait after the lead";
        EXPECT_NEAR(log.left[k + 1] - log.right[k], kFrame, 0.5 * kFrame) << "the next step starts as the last ends";
    }
    EXPECT_LE(log.left.size(), log.right.size() + 1) << "the left leg leads by one push at most";
}

INSTANTIATE_TEST_SUITE_P(LegWaits, StepRoutines, ::testing::Values(0.25f, 0.5f, 1.0f));

TEST_F(StepRoutines, SteppingLeftLeadsWithTheRightLegAndPushesTowardMinusX) {
    Movement& rig = Bare();
    Press(KeyCode::A, 0.3);
    PushLog log;
    // Stops at 0.4 s, between the leading push and the trailing one; the further 0.2 s below
    // passes the half-second mark, with the key already up.
    RunLogged(rig, log, 0.4f);
    ASSERT_EQ(log.right.size(), 1u);
    EXPECT_EQ(log.rightWay, -1);
    EXPECT_TRUE(log.left.empty()) << "the trailing push is still half a second away";
    RunLogged(rig, log, 0.2f);
    ASSERT_EQ(log.left.size(), 1u);
    EXPECT_EQ(log.leftWay, -1);
}

TEST_F(StepRoutines, LettingGoStartsNoStepButTheRunningOneStillEnds) {
    Movement& rig = Bare();
    // About three frames, long enough to start one step and far shorter than its leg wait.
    Press(KeyCode::RightArrow, 0.05);
    PushLog log;
    RunLogged(rig, log, 1.5f);
    EXPECT_EQ(log.left.size(), 1u);
    EXPECT_EQ(log.right.size(), 1u) << "the trailing push comes after the key is up";
    EXPECT_FALSE(rig.stepping());
}

TEST_F(StepRoutines, AStepAskedForWhileOneRunsIsRefused) {
    Movement& rig = Bare();
    ASSERT_TRUE(rig.StartStep(true));
    // Asked in both directions, since a refusal must not depend on which way the running step
    // goes.
    EXPECT_FALSE(rig.StartStep(false));
    EXPECT_FALSE(rig.StartStep(true));
    PushLog log;
    RunLogged(rig, log, 0.6f);
    EXPECT_EQ(log.left.size(), 1u);
    EXPECT_EQ(log.right.size(), 1u);
    EXPECT_EQ(log.rightWay, 1) << "only the first step ran";
    EXPECT_TRUE(rig.StartStep(false)) << "once it ended another may start";
}

TEST_F(StepRoutines, APushGrowsWithTheFrameItIsGivenIn) {
    for (float dt : {kFrame, 2 * kFrame}) {
        Movement& rig = Bare();
        // The physics step is made as long as the frame, so one push acts over exactly one step.
        // Force and duration both grow with dt, so doubling the frame gives four times the speed.
        world().clock().fixedDeltaTime = dt;
        Press(KeyCode::RightArrow, 0.2);
        // Stops at the first movement, before a second push could add to it, and gives up after
        // five frames.
        for (int f = 0; f < 5 && rig.leftLegRB->velocity().x == 0; ++f) world().Frame(dt);
        // One push, of speed x 1000 x the frame, over one physics step of the same length.
        EXPECT_NEAR(rig.leftLegRB->velocity().x, rig.speed * Movement::kPushPerSpeed * dt * dt / rig.leftLegRB->mass,
                    1e-3f)
            << dt;
        // The old rig must go and the held key run out before the next frame length is tried.
        world().Destroy(&rig.gameObject());
        Run(0.5f);
    }
}

// --- the axe grip's passes ---

struct AxeCase {
    float vaTimer;
    float weldAfter;  // seconds after the start; negative: no weld
    float endAfter;   // when the routine has ended, less its last frame
};

// The cases fit a counter that rises by one every 0.1 s, welds from 1 up to below 2, and ends from
// 2 on. Started at -1 it needs two waits, so the weld comes at 0.2 s and the end at 0.3 s; started
// at 2 or 7 it never welds.
class AxeGrip : public RigTest, public ::testing::WithParamInterface<AxeCase> {};

TEST_P(AxeGrip, ThePassCounterDecidesWhenTheAxeIsWelded) {
    const AxeCase c = GetParam();
    Movement& rig = OpenScene();
    const double start = now();
    rig.GripAxe(c.vaTimer);
    double welded = -1, ended = -1;
    // Looks before running the frame, so a weld made inside the GripAxe call itself is dated 0.
    // Sixty frames give the routine one second to end.
    for (int f = 0; f < 60 && ended < 0; ++f) {
        if (welded < 0 && WeldsOf(rig.axe) > 0) welded = now() - start;
        if (Routines(rig) == 0) ended = now() - start;
        if (ended < 0) world().Frame(kFrame);
    }
    if (c.weldAfter < 0) {
        EXPECT_EQ(WeldsOf(rig.axe), 0);
    } else {
        EXPECT_NEAR(welded, c.weldAfter, 1.5 * kFrame);
        EXPECT_EQ(WeldsOf(rig.axe), 1);
        EXPECT_EQ(rig.rightHandWeld.get(), rig.axe->GetComponent<engine::FixedJoint2D>());
        EXPECT_EQ(rig.rightHandWeld->connectedBody.get(), rig.lowerHandR.get()) << "the right hand alone holds it";
    }
    // A routine that never ended leaves -1 here and fails as well.
    EXPECT_NEAR(ended, c.endAfter + kFrame, 1.5 * kFrame);
}

INSTANTIATE_TEST_SUITE_P(StartValues, AxeGrip,
                         ::testing::Values(AxeCase{0, 0.1f, 0.2f}, AxeCase{1, 0, 0.1f}, AxeCase{1.5f, 0, 0.1f},
                                           AxeCase{-1, 0.2f, 0.3f}, AxeCase{2, -1, 0}, AxeCase{7, -1, 0}));

}  // namespace
}  // namespace rig_test
