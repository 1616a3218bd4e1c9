// Contact and trigger steps: buffered during the physics step, dispatched after it to the
// collider's object and its body's object, disabled components included.
#include "engine/physics/collider.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::RigidbodyType2D;

namespace {

struct ContactCase {
    const char* name;
    bool trigger;           // the floor is a trigger area
    bool listenerEnabled;   // the listening component on the falling box
    bool destroyOnEnter;    // the box destroys itself in its enter step
};

class ContactTable : public PhysicsTest, public ::testing::WithParamInterface<ContactCase> {};

}  // namespace

TEST_P(ContactTable, EnterStayExitReachTheBoxOnce) {
    const ContactCase& k = GetParam();
    GameObject& floor = StaticBox("floor", {0, 0}, {10, 0.2f});
    floor.GetComponent<engine::Collider2D>()->isTrigger = k.trigger;
    GameObject& box = Box("box", {0, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    auto* log = box.AddComponent<ContactLog>();
    log->SetEnabled(k.listenerEnabled);
    if (k.destroyOnEnter) log->onEnter = [](ContactLog& l) { engine::Destroy(&l.gameObject()); };
    engine::Ref<ContactLog> alive(log);

    Steps(60);  // lands on the floor, or falls through the trigger
    if (!k.trigger && alive) box.transform().SetPosition(Vec2{0, 5});  // lifted off: the contact ends
    int enters = 0, stays = 0, exits = 0;
    if (alive) {
        Steps(10);
        enters = log->enters(), stays = log->stays(), exits = log->exits();
    }
    if (k.destroyOnEnter) {
        EXPECT_FALSE(alive) << "destroyed at the end of its frame";
        return;
    }
    EXPECT_EQ(enters, 1);
    EXPECT_GT(stays, 0);
    EXPECT_EQ(exits, 1);
    EXPECT_EQ(k.trigger ? log->triggerEnter : log->enter, 1) << "the right kind of step";
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ContactTable,
    ::testing::Values(ContactCase{"Solid", false, true, false}, ContactCase{"SolidDisabled", false, false, false},
                      ContactCase{"SolidDestroyed", false, true, true}, ContactCase{"Trigger", true, true, false},
                      ContactCase{"TriggerDisabled", true, false, false},
                      ContactCase{"TriggerDestroyed", true, false, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsTest, ADestroyedObjectGetsNoFurtherStepsInTheSameFrame) {
    StaticBox("floor", {0, 0}, {10, 0.2f});
    GameObject& box = Box("box", {0, 0.36f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    int stays = 0;
    box.AddComponent<ContactLog>()->stayTally = &stays;
    Steps(5);
    ASSERT_GT(stays, 0);
    int before = stays;
    engine::Ref<GameObject> ref(&box);
    engine::Destroy(&box);
    world.Frame(0.1f);  // five physics steps before the end-of-frame sweep
    EXPECT_EQ(stays, before);
    EXPECT_FALSE(ref);
}

TEST_F(PhysicsTest, TheOtherPartyIsGivenAsColliderBodyAndObject) {
    GameObject& floor = StaticBox("floor", {0, 0}, {10, 0.2f});
    GameObject& body = Box("body", {0, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    // A collider on a child feeds the parent's body; both objects hear its contacts.
    GameObject& foot = world.CreateObject("foot", &body.transform());
    foot.transform().SetLocalPosition({0, -0.4f, 0});
    foot.AddComponent<engine::CircleCollider2D>()->radius = 0.1f;
    auto* bodyLog = body.AddComponent<ContactLog>();
    auto* footLog = foot.AddComponent<ContactLog>();
    auto* floorLog = floor.AddComponent<ContactLog>();
    Steps(60);

    ASSERT_EQ(footLog->enter, 1);
    EXPECT_GE(bodyLog->enter, 1) << "the body's object hears its child collider";
    const engine::Collision2D& seenByFoot = footLog->last;
    EXPECT_EQ(seenByFoot.collider, floor.GetComponent<engine::Collider2D>());
    EXPECT_EQ(seenByFoot.otherCollider, foot.GetComponent<engine::Collider2D>());
    EXPECT_EQ(seenByFoot.rigidbody, nullptr) << "the floor has no body";
    EXPECT_EQ(seenByFoot.gameObject, &floor);
    ASSERT_GT(seenByFoot.contactCount(), 0);
    EXPECT_NEAR(seenByFoot.GetContact(0).normal.y, 1, 1e-3f) << "pointing from the floor toward the foot";

    ASSERT_GE(floorLog->enter, 1);
    EXPECT_EQ(floorLog->last.gameObject, &body) << "the touching body's object, not the child's";
    EXPECT_EQ(floorLog->last.rigidbody, body.GetComponent<Rigidbody2D>());
    EXPECT_NEAR(floorLog->last.GetContact(0).normal.y, -1, 1e-3f);
    EXPECT_LT(floorLog->last.relativeVelocity.y, -1) << "the body came down onto the floor";
}

TEST_F(PhysicsTest, AResizedOrMovedTriggerDoesNotEnterAgain) {
    GameObject& zone = StaticBox("zone", {0, 0}, {2, 2});
    auto* area = zone.GetComponent<engine::BoxCollider2D>();
    area->isTrigger = true;
    GameObject& box = Box("box", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    box.GetComponent<Rigidbody2D>()->gravityScale = 0;
    auto* log = box.AddComponent<ContactLog>();
    Steps(3);
    ASSERT_EQ(log->triggerEnter, 1);
    area->SetSize({3, 3});
    Steps(3);
    zone.transform().SetPosition(Vec2{0.3f, 0});
    Steps(3);
    EXPECT_EQ(log->triggerEnter, 1);
    EXPECT_EQ(log->triggerExit, 0);
    area->SetSize({0.1f, 0.1f});
    zone.transform().SetPosition(Vec2{5, 0});
    Steps(3);
    EXPECT_EQ(log->triggerExit, 1);
}

TEST_F(PhysicsTest, ContactStepsMayChangeTheWorldFreely) {
    StaticBox("floor", {0, 0}, {20, 0.2f});
    std::vector<engine::Ref<GameObject>> spawned;
    for (int i = 0; i < 6; ++i) {
        GameObject& b = Box("box" + std::to_string(i), {-5.0f + 2.0f * i, 1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
        auto* log = b.AddComponent<ContactLog>();
        // Each box does something else to the world as it lands.
        log->onEnter = [this, i, &spawned, done = false](ContactLog& l) mutable {
            if (done) return;
            done = true;
            GameObject& self = l.gameObject();
            switch (i) {
                case 0: engine::Destroy(&self); break;
                case 1: {
                    GameObject& n = Box("spawn", self.transform().position().xy() + Vec2{0, 1}, {0.3f, 0.3f},
                                        RigidbodyType2D::Dynamic);
                    n.AddComponent<ContactLog>()->onEnter = [](ContactLog& m) { engine::Destroy(&m.gameObject()); };
                    spawned.emplace_back(&n);
                    break;
                }
                case 2: self.GetComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic); break;
                case 3: self.GetComponent<engine::Collider2D>()->SetTrigger(true); break;
                case 4: self.GetComponent<engine::Collider2D>()->SetEnabled(false); break;
                case 5: self.transform().SetParent(&world.CreateObject("holder").transform()); break;
            }
        };
    }
    Steps(200);
    EXPECT_EQ(world.Find("box0"), nullptr);
    ASSERT_EQ(spawned.size(), 1u);
    EXPECT_FALSE(spawned[0]) << "the spawned box landed and destroyed itself";
    EXPECT_GT(world.Find("box2")->transform().position().y, 0.2f) << "kinematic: stays where it landed";
    EXPECT_LT(world.Find("box3")->transform().position().y, -1) << "a trigger falls through";
    EXPECT_LT(world.Find("box4")->transform().position().y, -1) << "without its collider it falls through";
    EXPECT_NEAR(world.Find("box5")->transform().position().y, 0.36f, 0.05f);
}

TEST_F(PhysicsTest, AListenerAddedDuringAContactHearsItsStays) {
    StaticBox("floor", {0, 0}, {10, 0.2f});
    GameObject& box = Box("box", {0, 0.36f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Steps(5);  // touching, with nothing on either object listening
    int stays = 0;
    box.AddComponent<ContactLog>()->stayTally = &stays;
    Steps(5);
    EXPECT_GT(stays, 0);
}

namespace {

// Hears only enters, so the world has no stay step until it adds listeners that do.
class EnterHook : public engine::Component {
public:
    std::function<void()> onEnter;
    void OnCollisionEnter2D(const engine::Collision2D&) override {
        if (onEnter) onEnter();
    }
};

}  // namespace

// Two boxes rest on their floors, made before and after a pair that is about to meet, with no
// stay step anywhere. When the pair meets, its enter step hangs a stay listener on both resting
// boxes: the box whose pair comes after the meeting pair (in the order pairs are made) hears its
// stay in that same dispatch, the one before does not; from the next step both do.
TEST_F(PhysicsTest, StayListenersAddedByAnEnterHearTheStaysStillToComeInThatStep) {
    StaticBox("floorBefore", {-6, 0}, {2, 0.2f});
    GameObject& before = Box("before", {-6, 0.36f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    StaticBox("floorMeeting", {0, 0}, {2, 0.2f});
    StaticBox("floorAfter", {6, 0}, {2, 0.2f});
    GameObject& after = Box("after", {6, 0.36f}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    GameObject& faller = Box("faller", {0, 3}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Steps(5);  // the resting boxes touch their floors; the faller is still falling
    ContactLog* logBefore = nullptr;
    ContactLog* logAfter = nullptr;
    int enters = 0;
    faller.AddComponent<EnterHook>()->onEnter = [&] {
        if (enters++) return;
        logBefore = before.AddComponent<ContactLog>();
        logAfter = after.AddComponent<ContactLog>();
    };
    for (int i = 0; i < 200 && !enters; ++i) Steps(1);
    ASSERT_EQ(enters, 1);
    ASSERT_TRUE(logBefore && logAfter);
    EXPECT_EQ(logAfter->stay, 1) << "its stay came after the enter in that dispatch";
    EXPECT_EQ(logBefore->stay, 0) << "its stay had gone by, unheard, before the enter";
    Steps(1);
    EXPECT_EQ(logAfter->stay, 2);
    EXPECT_EQ(logBefore->stay, 1);
    EXPECT_EQ(logAfter->enter + logBefore->enter, 0) << "they only stay";
}
