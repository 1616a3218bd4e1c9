// The multicast event list.
#include <gtest/gtest.h>

#include "engine/core/event.h"
#include "engine/core/world.h"
#include "support/recorder.h"

using engine::Event;
using engine::World;
using testing_support::Recorder;

TEST(Event, RaiseRunsOverASnapshot) {
    World world;
    auto* owner = world.CreateObject("o").AddComponent<Recorder>();
    Event ev;
    std::vector<int> calls;
    ev.Add(owner, [&] {
        calls.push_back(1);
        // Clears the list while it is being raised. The second handler still runs, as this raise
        // works from its snapshot, so the first raise gives 1, 2 and the next gives 99 alone.
        ev.Clear();
        ev.Add(owner, [&] { calls.push_back(99); });  // joins the next raise only
    });
    ev.Add(owner, [&] { calls.push_back(2); });
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
    calls.clear();
    ev.Raise();
    EXPECT_EQ(calls, (std::vector<int>{99}));
}

TEST(Event, SkipsDestroyedOwnersAndWithdrawsOneOwner) {
    World world;
    auto* a = world.CreateObject("a").AddComponent<Recorder>();
    auto* b = world.CreateObject("b").AddComponent<Recorder>();
    auto* c = world.CreateObject("c").AddComponent<Recorder>();
    Event ev;
    std::string calls;
    ev.Add(a, [&] { calls += "a"; });
    ev.Add(b, [&] { calls += "b"; });
    ev.Add(c, [&] { calls += "c"; });
    world.Destroy(&a->gameObject());
    // Destruction waits for the end of a frame, so without this one the first owner would still be
    // alive at the raise.
    world.Frame(0.02f);
    ev.RemoveOwner(c);
    ev.Raise();
    EXPECT_EQ(calls, "b");
    // Only b's entry is left: c's was withdrawn and the destroyed owner's no longer counts after
    // the raise.
    EXPECT_EQ(ev.size(), 1u);
}
