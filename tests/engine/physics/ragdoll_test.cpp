// The box ragdoll: it stands while every part is turned toward its target angle, falls limp
// when that stops, and stands facing the other way when mirrored.
#include "bench/physics/ragdoll_scene.h"
#include "physics_fixture.h"

using namespace physics_test;
using ragdoll_scene::BuildRagdoll;
using ragdoll_scene::Ragdoll;

namespace {

class RagdollTest : public PhysicsTest {
protected:
    static constexpr int kBodyLayer = 8;
    Ragdoll doll;

    void SetUp() override {
        world.layers().SetName(kBodyLayer, "Body");
        world.layers().SetCollides(kBodyLayer, kBodyLayer, false);  // parts of one body pass through each other
        Ground();
        doll = BuildRagdoll(world, {0, 0}, kBodyLayer);
    }
    float HeadHeight() const { return doll.part("Head")->position().y; }
    float Frames(float seconds) {
        world.Advance(seconds, 1.0f / 60.0f);
        return seconds;
    }
};

}  // namespace

TEST_F(RagdollTest, StandsWhileTurnedTowardItsTargetsAndFallsLimpWhenThatStops) {
    Frames(3);
    EXPECT_GT(HeadHeight(), 1.9f) << "standing";
    EXPECT_NEAR(doll.part("Chest")->position().x, 0, 0.3f);
    for (auto* b : doll.bodies) EXPECT_NEAR(engine::WrapAngle(b->rotation()), 0, 10) << b->name();

    doll.SetBalancing(false);
    Frames(3);
    EXPECT_LT(HeadHeight(), 1.0f) << "limp";
}

TEST_F(RagdollTest, StandsAgainAfterAKnock) {
    Frames(1);
    doll.part("Chest")->AddForce({150, 0}, engine::ForceMode2D::Impulse);
    Frames(3);
    EXPECT_GT(HeadHeight(), 1.9f);
}

TEST_F(RagdollTest, MirroredItStandsFacingTheOtherWay) {
    Frames(1);
    float rightHandX = doll.part("LowerHandRight")->position().x - doll.part("Chest")->position().x;
    ASSERT_GT(rightHandX, 0.1f);
    doll.Face(-1);
    Frames(3);
    EXPECT_GT(HeadHeight(), 1.9f);
    float mirroredX = doll.part("LowerHandRight")->position().x - doll.part("Chest")->position().x;
    EXPECT_NEAR(mirroredX, -rightHandX, 0.1f);
    // A knee bends the foot backward, which now lies toward +x.
    auto* knee = doll.hinges[10];
    doll.balance[10]->targetRotation = 60;
    Frames(1);
    EXPECT_GT(knee->jointAngle(), 20);
    EXPECT_GT(doll.part("LowerLegLeft")->position().x, doll.part("UpLegLeft")->position().x);
}
