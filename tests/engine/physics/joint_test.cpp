// Hinges, welds and wheels: built and removed at run time, gone with their bodies, mirrored
// with their objects.
#include <array>
#include <cmath>

#include "engine/physics/fixed_joint.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/wheel_joint.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::RigidbodyType2D;

// Sets up small scenes of boxes and wheels, joins them, steps the world and checks the resulting
// angles, positions and joint counts. A joint's fields are filled in right after AddComponent, and
// the steps that follow build it, so the checks come after Steps has run. Later parts of a test
// then change something (a scale, a motor, an enabled flag, a destroyed object) and step again to
// see the simulation follow. WheelTest extends the shared fixture with a cart whose joints sit on
// the chassis and name the wheels as connected bodies.
TEST_F(PhysicsTest, AHingeToTheWorldSwingsAboutItsAnchorWithinItsLimits) {
    // The box is 2 wide and centred on x = 1, so its local point (-1, 0) lies on the world origin.
    // With no connectedBody set, that is the point the hinge must hold.
    GameObject& arm = Box("arm", {1, 0}, {2, 0.2f}, RigidbodyType2D::Dynamic);
    auto* hinge = arm.AddComponent<engine::HingeJoint2D>();
    hinge->anchor = {-1, 0};  // the left end, pinned where it is
    hinge->useLimits = true;
    hinge->lowerAngle = -45;
    hinge->upperAngle = 0;
    Steps(100);
    auto* rb = arm.GetComponent<Rigidbody2D>();
    EXPECT_NEAR(hinge->jointAngle(), -45, 2);
    EXPECT_NEAR(rb->rotation(), -45, 2);
    // The angle alone would also fit an arm that had slid away, so the pinned end is checked as
    // well.
    Vec2 pin = arm.transform().TransformPoint({-1, 0});
    EXPECT_NEAR(pin.x, 0, 0.02f);
    EXPECT_NEAR(pin.y, 0, 0.02f);
}

TEST_F(PhysicsTest, MirroringAnObjectMirrorsItsHingeAnchorsAndLimits) {
    GameObject& base = Box("base", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
    GameObject& arm = Box("arm", {1, 0}, {2, 0.2f}, RigidbodyType2D::Dynamic);
    auto* hinge = arm.AddComponent<engine::HingeJoint2D>();
    hinge->connectedBody = base.GetComponent<Rigidbody2D>();
    hinge->anchor = {-1, 0};
    hinge->useLimits = true;
    hinge->lowerAngle = -45;
    hinge->upperAngle = 0;
    // One step runs before the flip, so the mirroring has to reach a joint already in use and not
    // just its first setup.
    Steps(1);
    arm.transform().SetLocalScale({-1, 1, 1});  // now reaches to the left of its pivot... and hangs left
    // With x scaled by -1, local (-1, 0) lies 1 to the right of the centre. Moving the centre to x
    // = -1 therefore keeps the pivot at the origin.
    arm.transform().SetPosition(Vec2{-1, 0});
    Steps(100);
    // The limits of -45 to 0 act as 0 to 45 once mirrored, so the arm comes to rest at +45.
    EXPECT_NEAR(arm.GetComponent<Rigidbody2D>()->rotation(), 45, 2) << "drops on the other side";
    Vec2 pin = arm.transform().TransformPoint({-1, 0});
    EXPECT_NEAR(pin.x, 0, 0.05f);
    EXPECT_NEAR(pin.y, 0, 0.05f);
    EXPECT_LT(arm.transform().TransformPoint({1, 0}).x, -1) << "the free end lies left";
}

TEST_F(PhysicsTest, AHingeMotorTurnsItsBody) {
    // Without gravity the motor is what turns the body. 50 steps of 0.02 s make one second, so 90
    // degrees per second should end near 90 degrees, with 3 allowed for spinning up.
    physics.SetGravity({0, 0});
    GameObject& base = Box("base", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
    GameObject& wheel = Box("wheel", {0, 0}, {1, 1}, RigidbodyType2D::Dynamic);
    auto* hinge = wheel.AddComponent<engine::HingeJoint2D>();
    hinge->connectedBody = base.GetComponent<Rigidbody2D>();
    hinge->SetMotor({90, 1000});
    hinge->SetUseMotor(true);
    Steps(50);
    EXPECT_NEAR(hinge->jointSpeed(), 90, 1);
    EXPECT_NEAR(wheel.GetComponent<Rigidbody2D>()->rotation(), 90, 3);
}

TEST_F(PhysicsTest, AFixedJointHoldsTheRelativePlacementItWasSwitchedOnWith) {
    GameObject& a = Box("a", {0, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    GameObject& b = Box("b", {1.5f, 5}, {1, 1}, RigidbodyType2D::Dynamic);
    // The turn has to come before the first step: the weld is given no angle of its own and keeps
    // the 30 degrees it finds.
    b.transform().SetRotation(30);
    auto* weld = b.AddComponent<engine::FixedJoint2D>();
    weld->connectedBody = a.GetComponent<Rigidbody2D>();
    // Only a is pushed, so b can turn only through the weld. Both also fall, which is why the
    // checks compare the bodies with each other and not with fixed points.
    a.GetComponent<Rigidbody2D>()->AddTorque(5, engine::ForceMode2D::Impulse);
    Steps(30);
    auto* ra = a.GetComponent<Rigidbody2D>();
    auto* rb = b.GetComponent<Rigidbody2D>();
    EXPECT_NEAR(rb->rotation() - ra->rotation(), 30, 1);
    EXPECT_NEAR(Distance(ra->position(), rb->position()), 1.5f, 0.02f);
    EXPECT_GT(std::fabs(ra->rotation()), 5) << "they turned together";
}

TEST_F(PhysicsTest, DestroyingABodyRemovesItsJointsAndLeavesTheOtherFree) {
    GameObject& anchor = Box("anchor", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
    GameObject& link = Box("link", {0, -1}, {0.2f, 1}, RigidbodyType2D::Dynamic);
    GameObject& weight = Box("weight", {0, -2}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    auto* top = link.AddComponent<engine::HingeJoint2D>();
    top->connectedBody = anchor.GetComponent<Rigidbody2D>();
    top->anchor = {0, 0.5f};
    auto* bottom = weight.AddComponent<engine::HingeJoint2D>();
    bottom->connectedBody = link.GetComponent<Rigidbody2D>();
    Steps(20);
    // Both joints must exist first, or the later checks that they are gone would prove nothing.
    ASSERT_TRUE(top->isBuilt());
    ASSERT_TRUE(bottom->isBuilt());
    EXPECT_NEAR(weight.transform().position().y, -2, 0.05f);

    engine::Destroy(&link);
    // The step lets the removal take effect. After it, top has gone with the link and must not be
    // used, while bottom belongs to weight and can still be asked.
    Steps(1);
    EXPECT_FALSE(bottom->isBuilt()) << "its connected body went";
    EXPECT_EQ(physics.jointCount(), 0);
    Steps(30);
    // A hinge that never had a connected body pins to the world, as in the first test; one that
    // lost its body must not fall back to that.
    EXPECT_LT(weight.transform().position().y, -2.5f) << "falls free; the joint does not pin it to the world";
    EXPECT_FALSE(bottom->isBuilt());
}

TEST_F(PhysicsTest, JointsComeAndGoWithTheirComponents) {
    GameObject& anchor = Box("anchor", {0, 0}, {0.5f, 0.5f}, RigidbodyType2D::Static);
    GameObject& bob = Box("bob", {0, -1}, {0.5f, 0.5f}, RigidbodyType2D::Dynamic);
    Steps(5);
    auto* joint = bob.AddComponent<engine::HingeJoint2D>();  // made at run time
    joint->connectedBody = anchor.GetComponent<Rigidbody2D>();
    Steps(20);
    EXPECT_GT(bob.transform().position().y, -1.4f);
    // Disabling must release the bob while the component stays alive. The height of -1.4 separates
    // the two states: above it while hinged, below it after 0.4 s of falling.
    joint->SetEnabled(false);
    Steps(20);
    EXPECT_LT(bob.transform().position().y, -1.4f);
    engine::Destroy(joint);
    Steps(1);
    EXPECT_EQ(physics.jointCount(), 0);
}

namespace {
// A chassis on two motor-driven wheels.
struct Cart {
    GameObject* chassis = nullptr;
    // Entry i of both arrays belongs together: 0 is the left wheel at x = -0.8, 1 the right one at
    // 0.8.
    std::array<GameObject*, 2> wheels{};
    std::array<engine::WheelJoint2D*, 2> joints{};
};
}  // namespace

class WheelTest : public PhysicsTest {
protected:
    // Places the wheels 0.5 below the chassis centre. With the chassis at y = 1 their centres are
    // at 0.5 and, with radius 0.4, they start 0.1 above the top of Ground.
    Cart Build(Vec2 at, RigidbodyType2D chassisType) {
        Cart cart;
        cart.chassis = &Box("chassis", at, {2, 0.4f}, chassisType);
        for (int i = 0; i < 2; ++i) {
            float x = i == 0 ? -0.8f : 0.8f;
            GameObject& w = world.CreateObject("wheel");
            w.transform().SetPosition(at + Vec2{x, -0.5f});
            w.AddComponent<Rigidbody2D>();
            w.AddComponent<engine::CircleCollider2D>()->radius = 0.4f;
            auto* j = cart.chassis->AddComponent<engine::WheelJoint2D>();
            j->connectedBody = w.GetComponent<Rigidbody2D>();
            // The anchor is in the chassis's own space and uses the same offset as the wheel's
            // position, so it starts exactly on the wheel's centre.
            j->anchor = {x, -0.5f};
            j->useMotor = true;
            j->maxMotorTorque = 1000;
            cart.wheels[i] = &w;
            cart.joints[i] = j;
        }
        return cart;
    }
};

TEST_F(WheelTest, MotorsDriveTheCartTowardPlusXForAPositiveSpeed) {
    Ground();
    Cart cart = Build({0, 1}, RigidbodyType2D::Dynamic);
    for (auto* j : cart.joints) j->SetMotor({360, 1000});
    // At one turn per second a wheel of radius 0.4 rolls about 2.5 units a second, so two seconds
    // give at most about 5; asking for 2 leaves room for speeding up.
    Steps(100);
    EXPECT_GT(cart.chassis->transform().position().x, 2);
    EXPECT_NEAR(cart.joints[0]->jointSpeed(), 360, 20);
    float gap = cart.wheels[1]->transform().position().x - cart.chassis->transform().position().x;
    EXPECT_NEAR(gap, 0.8f, 0.1f) << "the wheels stay on their axles";
    for (auto* j : cart.joints) j->SetMotor({-360, 1000});
    Steps(150);
    EXPECT_LT(cart.chassis->transform().position().x, 1);
}

TEST_F(WheelTest, AReleasedWheelFallsAway) {
    Cart cart = Build({0, 5}, RigidbodyType2D::Kinematic);  // the chassis is held up
    Steps(30);
    for (GameObject* w : cart.wheels) EXPECT_NEAR(w->transform().position().y, 4.5f, 0.3f) << "hanging on its spring";
    // Only one joint is switched off, so the other wheel must keep hanging and the count must drop
    // to 1, not 0.
    cart.joints[1]->SetEnabled(false);
    Steps(30);
    EXPECT_NEAR(cart.wheels[0]->transform().position().y, 4.5f, 0.3f);
    EXPECT_LT(cart.wheels[1]->transform().position().y, 3.5f);
    EXPECT_EQ(physics.jointCount(), 1);
}
