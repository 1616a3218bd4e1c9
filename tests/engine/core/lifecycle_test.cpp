// Component steps, end-of-frame destruction and the liveness of handles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "support/recorder.h"

using engine::GameObject;
using engine::Ref;
using engine::World;
using testing_support::Count;
using testing_support::IndexOf;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// The journal is set after the component is added, so on an active object Awake has already run
// and goes unrecorded. On an inactive object Awake comes later and is recorded, which some tests
// below count on.
Recorder* AddRecorder(GameObject& o, Journal& j, const std::string& label) {
    auto* r = o.AddComponent<Recorder>();
    r->journal = &j;
    r->label = label;
    return r;
}

}  // namespace

TEST(Lifecycle, AwakeAndEnableAtOnceStartBeforeFirstUpdate) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& o = world.CreateObject("a");
    auto* r = o.AddComponent<Recorder>();  // Awake ran before the journal was set
    r->journal = &j;
    r->label = "a";
    EXPECT_TRUE(j.empty());
    // A frame of 0.02 s is long enough to hold a fixed step, which the order checks below need.
    world.Frame(0.02f);
    // Stops the test here if too little was recorded, so the read of the first entry can't go past
    // the end.
    ASSERT_GE(j.size(), 3u);
    EXPECT_EQ(j[0], "a.Start");
    EXPECT_LT(IndexOf(j, "a.Start"), IndexOf(j, "a.FixedUpdate"));
    EXPECT_LT(IndexOf(j, "a.FixedUpdate"), IndexOf(j, "a.Update"));
    EXPECT_LT(IndexOf(j, "a.Update"), IndexOf(j, "a.LateUpdate"));
}

TEST(Lifecycle, ObjectCreatedDuringUpdateStartsNextFrameBeforeItsFirstUpdate) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& spawner = world.CreateObject("spawner");
    Recorder* s = AddRecorder(spawner, j, "s");
    bool spawned = false;
    s->onUpdate = [&](Recorder&) {
        // The callback runs again in the second frame, and the flag keeps it to one child.
        if (spawned) return;
        spawned = true;
        AddRecorder(world.CreateObject("child"), j, "c");
    };
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.Start"), 0);
    EXPECT_EQ(Count(j, "c.Update"), 0) << "a new object does not update in the frame it was made";
    // Drops the first frame's entries, so the counts below are for the second frame alone.
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.Start"), 1);
    EXPECT_LT(IndexOf(j, "c.Start"), IndexOf(j, "c.Update"));
}

TEST(Lifecycle, DestroyTakesEffectAtEndOfFrameAndHandlesGoEmpty) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = world.CreateObject("child", &parent.transform());
    Recorder* pr = AddRecorder(parent, j, "p");
    AddRecorder(child, j, "c");
    // These watch three ways of going: the object destroyed directly, its child, and a component
    // on it.
    Ref<GameObject> parentRef(&parent), childRef(&child);
    Ref<Recorder> recRef(pr);
    world.Frame(0.02f);

    // The object destroys itself in the middle of its own update. It still gets its LateUpdate in
    // this frame, and OnDestroy comes after that.
    pr->onUpdate = [&](Recorder& self) {
        world.Destroy(&self.gameObject());
        world.Destroy(&self.gameObject());  // a second destroy does nothing
        EXPECT_TRUE(parentRef) << "still there until the end of the frame";
    };
    // Without this the search for LateUpdate would find the first frame's entry, and the order
    // check would say nothing about this frame.
    j.clear();
    world.Frame(0.02f);
    EXPECT_FALSE(parentRef);
    EXPECT_FALSE(childRef) << "children go with their parent";
    EXPECT_FALSE(recRef);
    EXPECT_EQ(recRef.get(), nullptr);
    // Once, although destroy was asked for twice.
    EXPECT_EQ(Count(j, "p.OnDestroy"), 1);
    EXPECT_EQ(Count(j, "c.OnDestroy"), 1);
    EXPECT_LT(IndexOf(j, "p.LateUpdate"), IndexOf(j, "p.OnDestroy"));
    EXPECT_EQ(world.objectCount(), 0u);
    world.Frame(0.02f);  // nothing left to touch freed memory
}

TEST(Lifecycle, CallsAfterRemovalsSeeEveryRemovalOfTheFrameOnce) {
    Journal j;
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& watcher = world.CreateObject("watcher");
    AddRecorder(a, j, "a");
    AddRecorder(b, j, "b");
    Recorder* w = AddRecorder(watcher, j, "w");
    world.Frame(0.02f);

    // Both are destroyed before the call is queued, and the call must still come after both
    // removals. The first frame records a.OnDestroy and b.OnDestroy ahead of "after", and the
    // second frame adds "next".
    world.Destroy(&a);
    world.Destroy(&b);
    int calls = 0;
    // The component passed first owns the call, which ties the call to that component's life, as
    // the last part of this test shows.
    world.CallAfterRemovals(*w, [&] {
        ++calls;
        j.push_back("after");
        // One queued from a call waits for the next frame's removals.
        world.CallAfterRemovals(*w, [&] { j.push_back("next"); });
    });
    EXPECT_EQ(calls, 0) << "outside a frame it waits for the next one";
    world.Frame(0.02f);
    EXPECT_EQ(calls, 1);
    EXPECT_LT(IndexOf(j, "a.OnDestroy"), IndexOf(j, "after"));
    EXPECT_LT(IndexOf(j, "b.OnDestroy"), IndexOf(j, "after"));
    EXPECT_EQ(Count(j, "next"), 0);
    world.Frame(0.02f);
    EXPECT_EQ(calls, 1) << "each call runs once";
    EXPECT_EQ(Count(j, "next"), 1);

    // The owner is destroyed after queueing, in time for the same frame. Removals come first, so
    // by the time the call is due its owner is gone and it is dropped, which keeps it from running
    // on behalf of a dead component.
    world.CallAfterRemovals(*w, [&] { j.push_back("dropped"); });
    world.Destroy(&watcher);
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "dropped"), 0) << "its owner went in the same frame";
}

TEST(Lifecycle, TimedDestroyIsOwnedByTheEngine) {
    World world;
    GameObject& maker = world.CreateObject("maker");
    GameObject& effect = world.CreateObject("effect");
    Ref<GameObject> effectRef(&effect);
    // The delay counts in world time: the effect is there after 0.4 s and gone by 0.6 s. The maker
    // goes at the end of the first frame, so the countdown can't depend on it.
    world.Destroy(&effect, 0.5f);
    world.Destroy(&maker);  // whoever made the effect is gone
    world.Advance(0.4f);
    EXPECT_TRUE(effectRef);
    world.Advance(0.2f);
    EXPECT_FALSE(effectRef);
}

TEST(Lifecycle, DeactivationDisablesAndReactivationEnablesWithoutSecondStart) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    AddRecorder(child, j, "c");
    world.Frame(0.02f);
    root.SetActive(false);
    // Switching off the parent leaves the child's own flag alone and changes only the state worked
    // out through its parents, so switching the parent back on restores the child.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    // OnDisable has run by the time SetActive returns, with no frame in between.
    EXPECT_EQ(Count(j, "c.OnDisable"), 1);
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.Update"), 0);
    root.SetActive(true);
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.OnEnable"), 1);
    // Start belongs to a component's first frame only. Waking it again gives OnEnable and then the
    // usual steps.
    EXPECT_EQ(Count(j, "c.Start"), 0);
    EXPECT_EQ(Count(j, "c.Update"), 1);
}

// The frame's step loops follow activation made during the same pass: a parent switched off by
// an earlier component's update stops its child's update in that pass, and switched back on
// lets it run again in that pass; a component added to an object below an inactive one waits.
TEST(Lifecycle, StepsFollowActivationChangedEarlierInTheSamePass) {
    Journal j;
    World world;
    // Created first, so its update runs ahead of the child's in the same pass. The test depends on
    // this order.
    GameObject& driver = world.CreateObject("driver");
    GameObject& root = world.CreateObject("root");
    GameObject& child = world.CreateObject("child", &root.transform());
    Recorder* d = AddRecorder(driver, j, "d");
    AddRecorder(child, j, "c");
    world.Frame(0.02f);  // both started
    d->onUpdate = [&](Recorder&) { root.SetActive(false); };
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.Update"), 0);
    EXPECT_EQ(Count(j, "c.LateUpdate"), 0);
    // Added below a chain that is switched off at the root, so its Awake waits until the root is
    // switched on.
    GameObject& late = world.CreateObject("late", &child.transform());
    AddRecorder(late, j, "l");
    // In the next frame this wakes the whole chain in mid-pass. The child has started before and
    // updates in that pass. The late one gets Awake at once, but its first update comes a frame
    // later, after its Start.
    d->onUpdate = [&](Recorder&) { root.SetActive(true); };
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "c.Update"), 1) << "started before, so it steps in the pass that woke it";
    EXPECT_EQ(Count(j, "l.Awake"), 1);
    EXPECT_EQ(Count(j, "l.Update"), 0) << "not started yet";
    j.clear();
    world.Frame(0.02f);
    EXPECT_EQ(Count(j, "l.Update"), 1);
}

// Awake is put off, not skipped: adding to an inactive object records nothing, and the first
// activation runs Awake and OnEnable at once, without a frame.
TEST(Lifecycle, ComponentOnInactiveObjectWakesWhenFirstActivated) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& o = world.CreateObject("o");
    o.SetActive(false);
    AddRecorder(o, j, "x");
    EXPECT_EQ(Count(j, "x.Awake"), 0);
    o.SetActive(true);
    EXPECT_EQ(Count(j, "x.Awake"), 1);
    EXPECT_EQ(Count(j, "x.OnEnable"), 1);
}

// Two components of the same type sit on one object. Destroying one by its pointer removes just
// that one at the end of the frame, while the other updates as usual.
TEST(Lifecycle, DestroyingOneComponentKeepsTheObject) {
    Journal j;  // outlives the world, whose teardown still records
    World world;
    GameObject& o = world.CreateObject("o");
    Recorder* a = AddRecorder(o, j, "a");
    AddRecorder(o, j, "b");
    Ref<Recorder> aRef(a);
    world.Destroy(a);
    world.Frame(0.02f);
    EXPECT_FALSE(aRef);
    EXPECT_EQ(o.components().size(), 1u);
    EXPECT_EQ(Count(j, "a.OnDestroy"), 1);
    EXPECT_EQ(Count(j, "b.Update"), 1);
}

TEST(Lifecycle, FindsActiveObjectsInCreationOrder) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c");
    for (GameObject* o : {&a, &b, &c}) o->SetTag("Enemy");
    // The object in the middle is switched off, so the search must leave it out and keep the other
    // two in order.
    b.SetActive(false);
    auto found = world.FindGameObjectsWithTag("Enemy");
    // Ends the test on a wrong count, since the next lines index into the result.
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0], &a);
    EXPECT_EQ(found[1], &c);
    c.AddComponent<Recorder>();
    EXPECT_EQ(world.FindObjectOfType<Recorder>(), c.GetComponent<Recorder>());
}

// The look-ups by tag keep creation order however the tags were given, and follow retagging,
// a parent switched off, and removal at the end of a frame.
TEST(Lifecycle, TagLookUpsFollowRetagsDeactivationAndRemoval) {
    World world;
    GameObject& a = world.CreateObject("a");
    GameObject& b = world.CreateObject("b");
    GameObject& c = world.CreateObject("c", &a.transform());
    GameObject& d = world.CreateObject("d");
    // Tagged in reverse, d first, so a list kept in tagging order would come out wrong.
    for (GameObject* o : {&d, &c, &b, &a}) o->SetTag("Enemy");
    auto names = [&](const std::string& tag) {
        std::vector<std::string> out;
        for (GameObject* o : world.FindGameObjectsWithTag(tag)) out.push_back(o->name());
        return out;
    };
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"a", "b", "c", "d"}));
    b.SetTag("Friend");
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"a", "c", "d"}));
    EXPECT_EQ(world.FindWithTag("Friend"), &b);
    // Given its old tag back, b returns to its place between a and c and does not go to the end,
    // because the order is that of creation.
    b.SetTag("Enemy");
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(world.FindWithTag("Friend"), nullptr);
    a.SetActive(false);  // c goes with its parent
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"b", "d"}));
    EXPECT_EQ(world.FindWithTag("Enemy"), &b);
    a.SetActive(true);
    world.Destroy(&b);
    // An object marked for destruction is still found until the frame ends, so code running in
    // between has to expect it in the results.
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"a", "b", "c", "d"})) << "until the frame ends";
    world.Frame(0.02f);
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"a", "c", "d"}));
    world.Destroy(&a);
    world.Frame(0.02f);
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"d"})) << "a child goes with its parent";
    GameObject& e = world.CreateObject("e");
    // A new object has the tag "Untagged" from the start and can be looked up by it. The earlier
    // objects all left that tag when they were given another.
    EXPECT_EQ(names("Untagged"), (std::vector<std::string>{"e"}));
    e.SetTag("Enemy");
    EXPECT_EQ(names("Enemy"), (std::vector<std::string>{"d", "e"}));
    EXPECT_TRUE(names("Untagged").empty());
}

TEST(Lifecycle, SceneLoadKeepsSurvivorsAndReplacesTheRest) {
    World world;
    // Counts the builds of both scenes: one from the immediate load and one for each of the two
    // requests, so 3.
    int builds = 0;
    world.RegisterScene("one", [&](World& w) {
        ++builds;
        w.CreateObject("scenery");
    });
    world.RegisterScene("two", [&](World& w) {
        ++builds;
        w.CreateObject("other");
    });
    world.LoadSceneNow("one");
    GameObject& keeper = world.CreateObject("keeper");
    // Keeps this object through both later loads, while objects that were not marked go with the
    // old scene.
    world.DontDestroyOnLoad(keeper);
    Ref<GameObject> scenery(world.Find("scenery"));
    // Asked for twice on purpose: the second request is neither merged with the first nor dropped,
    // and a single frame carries out both.
    world.LoadScene("two");
    world.LoadScene("two");
    EXPECT_TRUE(scenery) << "the load waits for the end of the frame";
    world.Frame(0.02f);
    EXPECT_FALSE(scenery);
    EXPECT_NE(world.Find("keeper"), nullptr);
    EXPECT_NE(world.Find("other"), nullptr);
    EXPECT_EQ(world.sceneName(), "two");
    EXPECT_EQ(builds, 3) << "one load per request";
}

TEST(Lifecycle, ApplicationPauseReachesComponentsOfActiveObjects) {
    struct Listener : engine::Component {
        std::vector<std::string> heard;
        void OnApplicationPause(bool p) override { heard.push_back(p ? "pause" : "resume"); }
        void OnApplicationFocus(bool f) override { heard.push_back(f ? "focus" : "blur"); }
    };
    World world;
    auto* awake = world.CreateObject("awake").AddComponent<Listener>();
    auto* disabled = world.CreateObject("disabled").AddComponent<Listener>();
    // Compares two ways of being off: a disabled component on an active object still hears the
    // application, while an enabled component on an inactive object does not.
    disabled->SetEnabled(false);
    GameObject& off = world.CreateObject("off");
    auto* asleep = off.AddComponent<Listener>();
    off.SetActive(false);
    // These calls reach the components directly, without a frame, and each component keeps them in
    // the order they were made.
    world.ApplicationPaused(true);
    world.ApplicationFocused(false);
    world.ApplicationPaused(false);
    EXPECT_EQ(awake->heard, (std::vector<std::string>{"pause", "blur", "resume"}));
    EXPECT_EQ(disabled->heard.size(), 3u) << "a disabled component still hears it, as its object is active";
    EXPECT_TRUE(asleep->heard.empty());
}
