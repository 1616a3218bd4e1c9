// Bodies and transforms: poses written back, placements taken from outside, activation,
// constraints and the move requests.
#include <cmath>

#include "engine/physics/hinge_joint.h"
#include "physics_fixture.h"

using namespace physics_test;
using engine::RigidbodyConstraints2D;
using engine::RigidbodyType2D;

TEST_F(PhysicsTest, FallingBoxLandsOnTheGroundAndItsTransformFollows) {
    Ground();
    GameObject& box = Box("box", {0, 3}, {1, 1}, RigidbodyType2D::Dynamic);
    Steps(150);
    EXPECT_NEAR(box.transform().position().y, 0.5f, 0.03f);
    EXPECT_NEAR(box.GetComponent<Rigidbody2D>()->position().y, box.transform().position().y, 1e-4f);
}
