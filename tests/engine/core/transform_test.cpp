// World placement through parents, mirroring and re-parenting.
#include <gtest/gtest.h>

#include "engine/core/world.h"

using engine::Vec2;
using engine::Vec3;
using engine::World;

namespace {
// Places objects in small parent and child trees and checks where they end up in the world. World
// values follow from an object's local values and those of its parents, so the tests often change
// a parent and read the child. Comparisons mostly allow a small error, because rotations bring in
// rounding.
void ExpectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}
}  // namespace

TEST(Transform, ChildFollowsParentRotationScaleAndMirror) {
    World world;
    auto& parent = world.CreateObject("p");
    auto& child = world.CreateObject("c", &parent.transform());
    parent.transform().SetPosition(Vec3{1, 1, 0});
    child.transform().SetLocalPosition({1, 0, 0});
    parent.transform().SetRotation(90);
    // Local (1, 0) turned by 90 degrees is (0, 1); added to the parent's (1, 1) it gives (1, 2).
    ExpectNear(child.transform().position(), {1, 2, 0});
    parent.transform().SetRotation(0);
    parent.transform().SetLocalScale({-10, 10, 10});
    // The x scale of -10 turns the local 1 into -10, and the parent's 1 makes that -9.
    ExpectNear(child.transform().position(), {-9, 1, 0});
    // Scale never rotates: right() of a child under a mirrored parent still points +x.
    EXPECT_NEAR(child.transform().right().x, 1, 1e-5);
}

TEST(Transform, FlipAboutYMirrorsAndReadsBack) {
    World world;
    auto& o = world.CreateObject("o");
    o.transform().SetLocalEulerAngles({0, 180, 30});
    Vec3 e = o.transform().eulerAngles();
    // The half turn about y must come back as written, not as another set of angles. It makes the
    // x of right() -cos 30, about -0.87.
    EXPECT_NEAR(e.y, 180, 1e-4);
    EXPECT_NEAR(e.z, 30, 1e-4);
    EXPECT_LT(o.transform().right().x, 0);
}

TEST(Transform, ReparentKeepsOrDropsWorldPlacement) {
    World world;
    auto& a = world.CreateObject("a");
    auto& b = world.CreateObject("b");
    auto& c = world.CreateObject("c");
    a.transform().SetPosition(Vec3{5, 0, 0});
    a.transform().SetRotation(45);
    c.transform().SetPosition(Vec3{1, 2, 0});
    // With true the local values are recomputed: to keep a world angle of 0 under a parent at 45,
    // the local angle becomes -45.
    c.transform().SetParent(&a.transform(), true);
    ExpectNear(c.transform().position(), {1, 2, 0});
    EXPECT_NEAR(c.transform().angle(), 0, 1e-4);
    b.transform().SetLocalPosition({1, 2, 0});
    // With false the local (1, 2) stays and is read in the parent's frame, which puts world x near
    // 5 - 0.71 = 4.29.
    b.transform().SetParent(&a.transform(), false);
    EXPECT_NE(b.transform().position().x, 1.0f);
    EXPECT_EQ(a.transform().childCount(), 2);
    // Children are indexed in the order they were attached, c before b.
    EXPECT_EQ(a.transform().GetChild(1), &b.transform());
    // A parent cannot become a child of its own child.
    a.transform().SetParent(&c.transform());
    // The call leaves the parent as it was. Accepting it would close a loop that a walk up the
    // parents could not leave.
    EXPECT_EQ(a.transform().parent(), nullptr);
}

// A turned or flipped object attached to a mirrored parent keeps the picture it had: each axis
// of its drawn map points where it pointed before.
TEST(Transform, ReparentUnderMirroredParentKeepsTheDrawnPicture) {
    const Vec3 eulers[] = {{0, 0, -90}, {180, 0, 90}, {0, 0, 30}, {0, 180, 10}};
    for (Vec3 e : eulers) {
        SCOPED_TRACE(testing::Message() << "euler " << e.x << " " << e.y << " " << e.z);
        World world;
        auto& arm = world.CreateObject("arm");
        arm.transform().SetLocalScale({-10, 10, 10});
        arm.transform().SetRotation(20);
        auto& piece = world.CreateObject("piece");
        piece.transform().SetPosition(Vec3{2, 3, 0});
        piece.transform().SetEulerAngles(e);
        // The piece is mirrored too, so two flips have to be reconciled when it is attached.
        piece.transform().SetLocalScale({-1, 1, 1});
        const engine::Affine2 before = piece.transform().localToWorld();
        piece.transform().SetParent(&arm.transform(), true);
        const engine::Affine2 after = piece.transform().localToWorld();
        // The four linear terms hold turn, scale and mirror; position is compared separately
        // below.
        EXPECT_NEAR(after.a, before.a, 1e-4);
        EXPECT_NEAR(after.b, before.b, 1e-4);
        EXPECT_NEAR(after.c, before.c, 1e-4);
        EXPECT_NEAR(after.d, before.d, 1e-4);
        ExpectNear(piece.transform().position(), {2, 3, 0});
        // It turns with the arm from then on.
        arm.transform().SetRotation(50);
        const Vec2 x = piece.transform().localToWorld().applyLinear({1, 0});
        const Vec2 was = before.applyLinear({1, 0});
        // The cross product over both lengths is the sine of the angle between the old and new x
        // axes. The arm went from 20 to 50 degrees, hence 30, and the sign shows that its mirror
        // does not reverse the turn.
        EXPECT_NEAR(engine::Cross(was, x) / (x.length() * was.length()), std::sin(30 * engine::kDeg2Rad), 1e-3);
    }
}

TEST(Transform, ActiveInHierarchyFollowsReparenting) {
    World world;
    auto& off = world.CreateObject("off");
    off.SetActive(false);
    auto& o = world.CreateObject("o");
    o.transform().SetParent(&off.transform());
    EXPECT_FALSE(o.activeInHierarchy());
    o.transform().SetParent(nullptr);
    // The object's own flag was never switched off, so it counts as active again once the inactive
    // parent is gone.
    EXPECT_TRUE(o.activeInHierarchy());
}
