#pragma once
// Inside the physics system: the Box2D world, the registries of built components, the contact
// buffer and the conversions between engine placements and Box2D frames. Only the physics
// module's own sources include this.
#include <box2d/box2d.h>

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/physics/contact_tracker.h"
#include "engine/physics/physics_system.h"

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class Transform;

inline b2Vec2 ToB2(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromB2(const b2Vec2& v) { return {v.x, v.y}; }

// Shapes smaller than this (world units) never reach Box2D: they are raised to it.
constexpr float kMinShapeSize = 2.0f * b2_linearSlop;

// Where an object's placement puts a body: origin, angle, and the rest of the object's map
// (scale and mirroring) in the body's frame.
struct BodyPose {
    Vec2 position;
    float angle = 0;        // radians, wrapped
    bool flipped = false;   // the object's rotation includes a reflection (a 180 turn about x or y)
    Affine2 shape;          // object-local to body-local, linear part only
};
BodyPose PoseOf(const Transform& t);
// Whether a world map mirrors where the world rotation of the same transform does not: some
// parent's scale mirrors what lies under it (a rider turned by its mount's scale).
bool MirroredByScale(const Affine2& map, const Affine2& rotation);
// The angle nearest to `previous` that points the same way as `wrapped` (radians).
float Unwrap(float wrapped, float previous);
uint64_t NextPhysicsSerial();
// CPU seconds of the calling thread when `on`, else 0 (step timing for benchmarks).
double StepClock(bool on);
int DepthOf(const Transform& t);
// Inverse of a Box2D frame as an affine map (world to body-local).
Affine2 WorldToBody(const b2Transform& xf);
bool NearlyEqual(const Affine2& a, const Affine2& b, float eps = 1e-4f);
// The joint anchors and bodies one joint build needs.
struct JointFrame {
    b2World* world = nullptr;
    b2Body* own = nullptr;
    b2Body* connected = nullptr;  // the world's fixed body when joined to the world
    b2Vec2 ownAnchor{0, 0};        // in own body's frame
    b2Vec2 connectedAnchor{0, 0};  // in connected body's frame
    b2Vec2 worldAnchor{0, 0};      // where the own anchor lies now
    bool mirrored = false;        // own object mirrored: angles and limits flip sign
    Affine2 ownShape;             // own object-local to body-local (linear)
    float ownAngle = 0, connectedAngle = 0;  // body angles now, radians
    bool collideConnected = false;
};

// Fills what joints that pin their own body (B) to the connected one (A) share, with the
// relative angle they keep: captured once as seen unmirrored, so mirroring flips it too.
template <class Def>
void PinToConnected(Def& d, const JointFrame& f, float& referenceDegrees, bool& captured) {
    float sign = f.mirrored ? -1.0f : 1.0f;
    if (!captured) {
        referenceDegrees = sign * (f.ownAngle - f.connectedAngle) * kRad2Deg;
        captured = true;
    }
    d.bodyA = f.connected;
    d.bodyB = f.own;
    d.localAnchorA = f.connectedAnchor;
    d.localAnchorB = f.ownAnchor;
    d.referenceAngle = sign * referenceDegrees * kDeg2Rad;
    d.collideConnected = f.collideConnected;
}

// The world's physics for a component, found once.
inline PhysicsSystem2D& PhysicsFor(PhysicsSystem2D*& cache, const Component& c) {
    if (!cache) cache = &PhysicsSystem2D::Of(c.world());
    return *cache;
}

struct PhysicsSystem2D::Impl : b2ContactFilter, b2ContactListener, b2DestructionListener {
    explicit Impl(PhysicsSystem2D& owner);
    ~Impl() override;

    // Box2D callbacks (buffered; no engine code runs inside them).
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void EndContact(b2Contact* contact) override;
    void SayGoodbye(b2Joint* joint) override;
    void SayGoodbye(b2Fixture* fixture) override;

    // Registration from the components' enable and disable steps.
    void Enable(Rigidbody2D& rb);
    void Disable(Rigidbody2D& rb);
    void Enable(Collider2D& c);
    void Disable(Collider2D& c);
    void Enable(Joint2D& j);
    void Disable(Joint2D& j);
    void Forget(Component& c);

    void Flush();
    void BuildBody(Rigidbody2D& rb);
    void DestroyBody(Rigidbody2D& rb);
    void TakePlacement(Rigidbody2D& rb);  // the transform changed from outside
    void ApplyMass(Rigidbody2D& rb);
    void ApplyPendingPushes(Rigidbody2D& rb);
    void UpdateLock(Rigidbody2D& rb);
    void SyncCollider(Collider2D& c);
    void BuildFixtures(Collider2D& c);
    void DestroyFixtures(Collider2D& c);
    void Detach(Collider2D& c);
    void QueueCollider(Collider2D& c);
    void QueueColliderTree(GameObject& root);
    void TryBuild(Joint2D& j);
    void DestroyNative(Joint2D& j);
    void WriteBack(Rigidbody2D& rb);
    // A parent's map, kept while siblings write their poses one after another.
    struct ParentFrame {
        const Transform* parent = nullptr;
        uint64_t stamp = 0;
        Affine2 inverse;
        bool turnsOnly = true;  // its world rotation holds no mirror
        bool mirrorsByScale = false;  // its drawn map mirrors where its rotation does not
        float angle = 0;        // degrees
    };
    const ParentFrame& FrameOf(const Transform& parent);
    ParentFrame parentCache;
    void SortBodies();
    void Step(float dt);

    PhysicsSystem2D& owner;
    b2World world;
    b2Body* ground = nullptr;
    std::vector<Rigidbody2D*> bodies;    // built, parents before children
    std::vector<Collider2D*> colliders;  // enabled
    std::vector<Joint2D*> joints;        // enabled
    std::vector<Rigidbody2D*> pendingBodies;
    std::vector<Collider2D*> pendingColliders;
    std::vector<Rigidbody2D*> pendingMass;
    std::vector<Rigidbody2D*> scratchRestore;
    std::vector<Rigidbody2D*> pendingPushes;  // forces added before the body existed
    bool bodiesUnsorted = false;
    bool jointsPending = false;
    std::set<std::pair<uint64_t, uint64_t>> ignored;
    ContactTracker contacts;
    StepTimes times;
};

}  // namespace engine
