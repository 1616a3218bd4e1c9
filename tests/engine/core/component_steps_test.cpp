// Which steps a component type overrides, as the frame and the contact dispatch read them:
// overrides anywhere below Component count, hidden ones too, and a component made without its
// type known counts as having every step.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/game_object.h"
#include "engine/core/world.h"

using namespace engine;

namespace {

struct Bare : Component {};
struct Updates : Component {
    int updates = 0;
    void Update() override { ++updates; }
};
struct InheritsUpdate : Updates {};
struct HidesFixedUpdate : Component {
private:
    void FixedUpdate() override {}
};
struct Listens : Component {
    void OnCollisionStay2D(const Collision2D&) override {}
    void OnTriggerExit2D(Collider2D&) override {}
};

}  // namespace

TEST(ComponentSteps, TypesNameTheStepsTheyOverride) {
    EXPECT_EQ(StepsOf<Bare>(), 0);
    EXPECT_EQ(StepsOf<Updates>(), steps::kUpdate);
    EXPECT_EQ(StepsOf<InheritsUpdate>(), steps::kUpdate);
    EXPECT_EQ(StepsOf<HidesFixedUpdate>(), steps::kFixedUpdate) << "a hidden override still counts";
    EXPECT_EQ(StepsOf<Listens>(), steps::kCollisionStay | steps::kTriggerExit);
}

TEST(ComponentSteps, TheFrameRunsOverriddenStepsHoweverTheComponentWasMade) {
    World world;
    GameObject& o = world.CreateObject("o");
    auto* known = o.AddComponent<InheritsUpdate>();
    auto* unknown = static_cast<Updates*>(o.AddComponent(std::unique_ptr<Component>(new InheritsUpdate)));
    o.AddComponent<Bare>();
    EXPECT_EQ(unknown->steps(), steps::kAll) << "made without its type known: every step";
    EXPECT_EQ(o.componentSteps(), steps::kAll);
    world.Frame(0.1f);  // Start
    world.Frame(0.1f);
    EXPECT_EQ(known->updates, 2);
    EXPECT_EQ(unknown->updates, 2);
    // A component added while the object lives joins the step lists and runs from its next frame.
    auto* late = o.AddComponent<Updates>();
    world.Frame(0.1f);
    world.Frame(0.1f);
    EXPECT_EQ(late->updates, 2);
    world.Destroy(known);
    world.Frame(0.1f);
    EXPECT_EQ(unknown->updates, 5) << "the others keep running after one is destroyed";
}
