// Delayed calls, repeating calls and routines against the simulated clock.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "support/recorder.h"

using engine::GameObject;
using engine::NextFrame;
using engine::Routine;
using engine::WaitSeconds;
using engine::World;
using testing_support::IndexOf;
using testing_support::Journal;
using testing_support::Recorder;

namespace {
// Steps a world by hand in frames of known length, so a due time is reached after a known number
// of steps. Each test builds a fixture whose recording component owns the scheduled work, and most
// order checks compare the positions of entries in the fixture's journal, where -1 stands for an
// entry that is absent. Work is tied to its owner: deactivating the object ends its routines but
// leaves its delayed calls running, and destroying it ends those calls too.
constexpr float kFrame = 0.02f;

struct Fixture {
    Journal journal;  // outlives the world, whose teardown still records
    World world;
    Recorder* owner;
    Fixture() {
        owner = world.CreateObject("owner").AddComponent<Recorder>();
        owner->journal = &journal;
        owner->label = "o";
        // The owner's first frame writes entries of its own. Clearing them lets a test compare the
        // journal as a whole, as with {"step1"} further down.
        world.Frame(kFrame);
        journal.clear();
    }
};

// Leaves a mark on both sides of each wait, so the journal shows how far it got. The journal is
// held by reference and must outlive the suspended routine.
Routine Steps(Journal& j) {
    j.push_back("step1");
    co_await WaitSeconds{0.1f};
    j.push_back("step2");
    co_await NextFrame{};
    j.push_back("step3");
}
}  // namespace

TEST(Scheduler, DelayedCallsRunAfterUpdateBeforeLateUpdate) {
    Fixture f;
    // A delay of 0 does not run the call here: it waits for its place in the next frame, between
    // the two update passes.
    f.owner->Invoke([&] { f.journal.push_back("call"); }, 0.0f);
    f.world.Frame(kFrame);
    EXPECT_LT(IndexOf(f.journal, "o.Update"), IndexOf(f.journal, "call"));
    EXPECT_LT(IndexOf(f.journal, "call"), IndexOf(f.journal, "o.LateUpdate"));
}

TEST(Scheduler, DelayedCallsRunInOrderOfDueTime) {
    Fixture f;
    // Queued against the order of due times, so insertion order alone would put "late" first.
    f.owner->Invoke([&] { f.journal.push_back("late"); }, 0.05f);
    f.owner->Invoke([&] { f.journal.push_back("early"); }, 0.03f);
    f.world.Advance(0.1f, 0.1f);  // both due in one frame
    EXPECT_LT(IndexOf(f.journal, "early"), IndexOf(f.journal, "late"));
}

TEST(Scheduler, RepeatingCallKeepsItsPeriod) {
    struct Case {
        float first, period, seconds;
        int expected;
    };
    // Calls fall due at first + n × period. 0, 0.3, 0.6 and 0.9 make 4 within 1 s; 1.0, 1.5 and
    // 2.0 make 3 within 2.01 s; 0.5 lies beyond 0.45, so there are none.
    for (Case c : {Case{0.0f, 0.3f, 1.0f, 4}, Case{1.0f, 0.5f, 2.01f, 3}, Case{0.5f, 0.1f, 0.45f, 0}}) {
        Fixture f;
        int calls = 0;
        f.owner->InvokeRepeating([&] { ++calls; }, c.first, c.period);
        f.world.Advance(c.seconds, kFrame);
        EXPECT_EQ(calls, c.expected) << "first " << c.first << " period " << c.period;
    }
}

TEST(Scheduler, CancelInvokeDropsCallsButLeavesRoutines) {
    Fixture f;
    int calls = 0;
    f.owner->Invoke([&] { ++calls; }, 0.1f);
    f.owner->InvokeRepeating([&] { ++calls; }, 0.1f, 0.1f);
    // Still waiting when CancelInvoke runs. IsInvoking must turn false all the same, since it
    // counts calls and not routines.
    f.owner->StartCoroutine(Steps(f.journal));
    EXPECT_TRUE(f.owner->IsInvoking());
    f.owner->CancelInvoke();
    EXPECT_FALSE(f.owner->IsInvoking());
    f.world.Advance(0.5f, kFrame);
    EXPECT_EQ(calls, 0);
    EXPECT_NE(IndexOf(f.journal, "step3"), -1);
}

TEST(Scheduler, CallsKeepRunningWhileInactiveAndDieWithTheObject) {
    Fixture f;
    int calls = 0;
    f.owner->InvokeRepeating([&] { ++calls; }, 0.0f, 0.1f);
    f.owner->gameObject().SetActive(false);
    f.world.Advance(0.25f, kFrame);
    // The calls due at 0, 0.1 and 0.2 s all ran, though the object was switched off before the
    // first.
    EXPECT_EQ(calls, 3);
    f.world.Destroy(&f.owner->gameObject());
    // The fourth call would be due at 0.3 s, after this frame. The 0.5 s that follow would show it
    // if it had survived.
    f.world.Frame(kFrame);
    f.world.Advance(0.5f, kFrame);
    EXPECT_EQ(calls, 3);
}

TEST(Scheduler, RoutineRunsFirstStepAtOnceThenWaits) {
    Fixture f;
    f.owner->StartCoroutine(Steps(f.journal));
    // StartCoroutine itself runs the body up to its first co_await, before a frame has passed.
    ASSERT_EQ(f.journal, (Journal{"step1"}));
    // 0.08 s falls short of the 0.1 s wait and 0.12 s passes it. Step3 needs a further frame
    // because NextFrame puts the rest off.
    f.world.Advance(0.08f, kFrame);
    EXPECT_EQ(IndexOf(f.journal, "step2"), -1);
    f.world.Advance(0.04f, kFrame);
    EXPECT_NE(IndexOf(f.journal, "step2"), -1);
    EXPECT_EQ(IndexOf(f.journal, "step3"), -1);
    f.world.Frame(kFrame);
    EXPECT_NE(IndexOf(f.journal, "step3"), -1);
}

TEST(Scheduler, TinyWaitMeansNextFrame) {
    Fixture f;
    int steps = 0;
    // Kept in a named variable because the coroutine reaches its captures through the lambda
    // object, which must exist whenever the routine resumes.
    auto loop = [&]() -> Routine {
        for (;;) {
            ++steps;
            co_await WaitSeconds{0.001f};
        }
    };
    f.owner->StartCoroutine(loop());
    for (int i = 0; i < 5; ++i) f.world.Frame(kFrame);
    // One step at the start and one in each of 5 frames: a wait shorter than a frame does not
    // resume twice within it.
    EXPECT_EQ(steps, 6);
}

TEST(Scheduler, RoutinesStopOnDeactivationAndByHandle) {
    Fixture f;
    int a = 0, b = 0;
    // Captures nothing and takes its counter as a parameter, so two routines can run from one
    // lambda, each holding its own reference.
    auto counter = [](int& n) -> Routine {
        for (;;) {
            ++n;
            co_await NextFrame{};
        }
    };
    auto ha = f.owner->StartCoroutine(counter(a));
    f.owner->StartCoroutine(counter(b));
    f.world.Frame(kFrame);
    f.owner->StopCoroutine(ha);
    f.world.Frame(kFrame);
    // Both count 1 at the start and 1 in the first frame; only b is left to count the second.
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 3);
    f.owner->gameObject().SetActive(false);
    f.owner->gameObject().SetActive(true);
    f.world.Frame(kFrame);
    EXPECT_EQ(b, 3) << "deactivation ends routines for good";
    EXPECT_EQ(f.world.scheduler().RoutineCount(f.owner), 0u);
}

TEST(Scheduler, RunningTellsAStartedRoutineFromOneThatEnded) {
    Fixture f;
    Journal steps;
    Recorder* other = f.world.CreateObject("other").AddComponent<Recorder>();
    // Handles are kept past the end of their routines: asking about a stale one, or about 0,
    // answers false.
    const auto done = f.owner->StartCoroutine(Steps(steps));
    const auto stopped = f.owner->StartCoroutine(Steps(steps));
    EXPECT_TRUE(f.owner->IsCoroutineRunning(done));
    EXPECT_FALSE(other->IsCoroutineRunning(done)) << "a handle belongs to its owner";
    EXPECT_FALSE(f.owner->IsCoroutineRunning(0));
    f.owner->StopCoroutine(stopped);
    EXPECT_FALSE(f.owner->IsCoroutineRunning(stopped));
    for (int i = 0; i < 10; ++i) f.world.Frame(kFrame);
    EXPECT_FALSE(f.owner->IsCoroutineRunning(done));
    const auto again = f.owner->StartCoroutine(Steps(steps));
    EXPECT_TRUE(f.owner->IsCoroutineRunning(again));
    f.owner->gameObject().SetActive(false);
    EXPECT_FALSE(f.owner->IsCoroutineRunning(again)) << "deactivation ends it";
}

TEST(Scheduler, RoutineMayStopAllRoutinesFromInside) {
    Fixture f;
    int after = 0;
    auto selfStop = [&]() -> Routine {
        co_await NextFrame{};
        f.owner->StopAllCoroutines();
        ++after;  // the current step finishes; nothing resumes later
        co_await NextFrame{};
        ++after;
    };
    f.owner->StartCoroutine(selfStop());
    // Four frames leave ample time for the second increment, so a count of 1 shows that the resume
    // was dropped.
    for (int i = 0; i < 4; ++i) f.world.Frame(kFrame);
    EXPECT_EQ(after, 1);
}

TEST(Scheduler, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Fixture f;
    auto outer = [&]() -> Routine {
        f.journal.push_back("outer-begin");
        // The inner routine starts at once, so step1 is written before a frame has run.
        co_await Steps(f.journal);
        f.journal.push_back("outer-end");
    };
    f.owner->StartCoroutine(outer());
    EXPECT_EQ(f.journal, (Journal{"outer-begin", "step1"}));
    f.world.Advance(0.2f, kFrame);
    Journal tail;
    // The owner's own entries begin with its label, "o."; without them the routine's order can be
    // compared whole.
    for (const auto& e : f.journal)
        if (e.rfind("o.", 0) != 0) tail.push_back(e);
    EXPECT_EQ(tail, (Journal{"outer-begin", "step1", "step2", "step3", "outer-end"}));
}

TEST(Scheduler, TimeScaleSlowsTimedWork) {
    Fixture f;
    int calls = 0;
    f.owner->Invoke([&] { ++calls; }, 1.0f);
    // Set after the call was queued, and it still applies: 1.5 s count as 0.75, short of the 1 s
    // delay, and 0.6 s more make 1.05.
    f.world.clock().timeScale = 0.5f;
    f.world.Advance(1.5f, kFrame);
    EXPECT_EQ(calls, 0);
    f.world.Advance(0.6f, kFrame);
    EXPECT_EQ(calls, 1);
}
