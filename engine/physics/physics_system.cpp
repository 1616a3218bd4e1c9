/*
 * Keeps a Box2D world in line with the engine's components and runs its fixed step. Enabling a
 * component just queues it or raises a flag; Flush then builds bodies, fixtures, masses, pending
 * pushes and joints in that order, since each stage relies on the ones before. Step takes in
 * outside transform changes, turns move requests into velocities, advances Box2D, writes poses
 * back and finally dispatches contacts. World stamps tell outside moves from the system's own
 * writes, and shape epochs tell colliders and joints when a body's scale or mirroring has changed.
 */
#include "engine/physics/physics_system.h"

#include <algorithm>
#include <ctime>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/world.h"
#include "engine/physics/collider.h"
#include "engine/physics/joint.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// --- placement helpers ---

uint64_t NextPhysicsSerial() {
    // Incremented before it is returned, so the first serial is 1 and later ones are larger.
    static uint64_t counter = 0;
    return ++counter;
}

// A root has depth 0. SortBodies uses this to put parents ahead of their children.
int DepthOf(const Transform& t) {
    int d = 0;
    for (const Transform* p = t.parent(); p; p = p->parent()) ++d;
    return d;
}

float Unwrap(float wrapped, float previous) {
    constexpr float kTwoPi = 2.0f * kPi;
    // Rounds to the number of whole turns between the two. For wrapped -3.0 and previous 3.2 that
    // is 1, giving about 3.28 instead of a jump back by almost a full turn.
    float turns = std::round((previous - wrapped) / kTwoPi);
    return wrapped + turns * kTwoPi;
}

bool MirroredByScale(const Affine2& map, const Affine2& rotation) { return (map.det() < 0) != (rotation.det() < 0); }

// Splits the object's map into position, angle and a leftover shape so that the linear part equals
// R(angle) * shape. Box2D bodies hold just position and angle; scale and mirroring have to be
// baked into the fixtures through the shape.
BodyPose PoseOf(const Transform& t) {
    Affine2 map = t.localToWorld();
    Affine2 rot = t.worldRotation();
    BodyPose pose;
    pose.position = {map.tx, map.ty};
    const Vec3 own = t.localScale();
    // Two negative scales make a half turn and not a mirror, so exactly one must be negative.
    const bool ownMirror = (own.x < 0) != (own.y < 0);
    // The object's own mirror is in its map and not in its rotation: what is left is a parent's.
    if (t.parent() && MirroredByScale(map, rot) != ownMirror) {
        // A parent's mirror turns its child's angle the other way round, so the turns of the
        // parents no longer say where the object points: its drawn map does.
        pose.angle = map.det() >= 0 ? std::atan2(map.c, map.a) : std::atan2(-map.c, -map.a);
    } else if (rot.det() >= 0) {
        pose.angle = std::atan2(rot.c, rot.a);
    } else {
        // A reflection: rot = R(angle) * mirror-x; the mirror goes into the shapes.
        pose.angle = std::atan2(-rot.c, -rot.a);
        // WriteBack needs this to put the reflection back into the transform's rotation.
        pose.flipped = true;
    }
    float c = std::cos(pose.angle), s = std::sin(pose.angle);
    // Undoing the angle leaves scale and mirror alone. An object turned by 90 degrees and scaled
    // by 2 ends with the shape (2, 0, 0, 2), the same as unturned, so turning it does not force
    // new fixtures.
    Affine2 unrotate = Affine2::Linear(c, s, -s, c);
    pose.shape = unrotate * Affine2::Linear(map.a, map.b, map.c, map.d);
    return pose;
}

Affine2 WorldToBody(const b2Transform& xf) {
    float c = xf.q.c, s = xf.q.s;
    // The inverse of a rotation is its transpose, and the translation becomes the negated position
    // turned by it.
    Affine2 inv = Affine2::Linear(c, s, -s, c);
    Vec2 t = inv.applyLinear({-xf.p.x, -xf.p.y});
    inv.tx = t.x;
    inv.ty = t.y;
    return inv;
}

// Compares entry by entry with an absolute tolerance, so rounding in the matrix products does not
// pass for a change.
bool NearlyEqual(const Affine2& a, const Affine2& b, float eps) {
    return std::fabs(a.a - b.a) <= eps && std::fabs(a.b - b.b) <= eps && std::fabs(a.c - b.c) <= eps &&
           std::fabs(a.d - b.d) <= eps && std::fabs(a.tx - b.tx) <= eps && std::fabs(a.ty - b.ty) <= eps;
}

namespace {
// How much stiffer a body's turning is during a step that carries out its move-rotation.
constexpr float kMoveRotationInertia = 1000.0f;
// What one step may carry out as velocity; Box2D clamps beyond b2_maxTranslation and b2_maxRotation.
constexpr float kMaxMoveTranslation = 0.9f * b2_maxTranslation;
// Staying a tenth below Box2D's own limits keeps its clamp from shortening a requested move.
constexpr float kMaxMoveRotation = 0.9f * b2_maxRotation;

// Removes the first match and keeps the order of the rest; a pointer that is not in the list is no
// error, which the disable paths rely on.
template <class T>
void EraseOne(std::vector<T*>& v, T* p) {
    auto it = std::find(v.begin(), v.end(), p);
    if (it != v.end()) v.erase(it);
}
b2BodyType BodyTypeOf(RigidbodyType2D t) {
    switch (t) {
        case RigidbodyType2D::Dynamic: return b2_dynamicBody;
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: break;
    }
    // Static, and any value outside the enum, ends up here.
    return b2_staticBody;
}
}  // namespace

// --- the system ---

PhysicsSystem2D::PhysicsSystem2D(World& world) : world_(world), impl_(std::make_unique<Impl>(*this)) {}
// Defined here, where Impl is a complete type, because the unique_ptr has to be able to delete it.
PhysicsSystem2D::~PhysicsSystem2D() = default;

// Creates the system the first time a world is asked for it; Find just looks and may return null.
PhysicsSystem2D& PhysicsSystem2D::Of(World& world) {
    if (PhysicsSystem2D* p = world.FindSystem<PhysicsSystem2D>()) return *p;
    return static_cast<PhysicsSystem2D&>(world.AdoptSystem(std::make_unique<PhysicsSystem2D>(world)));
}

PhysicsSystem2D* PhysicsSystem2D::Find(const World& world) { return world.FindSystem<PhysicsSystem2D>(); }

Vec2 PhysicsSystem2D::gravity() const { return FromB2(impl_->world.GetGravity()); }
void PhysicsSystem2D::SetGravity(Vec2 g) { impl_->world.SetGravity(ToB2(g)); }

void PhysicsSystem2D::IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) {
    // A copy: minmax of two temporaries hands back references to them.
    const std::pair<uint64_t, uint64_t> key = std::minmax(a.serial(), b.serial());
    // The key holds the smaller serial first, so (a, b) and (b, a) are the same entry.
    if (ignore) impl_->ignored.insert(key);
    else impl_->ignored.erase(key);
    for (const Collider2D* c : {&a, &b})
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

bool PhysicsSystem2D::GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const {
    // Builds the same ordered key as IgnoreCollision, so the order of the arguments does not
    // matter.
    return impl_->ignored.count(std::minmax(a.serial(), b.serial())) != 0;
}

// For changes to the layer rules, which would otherwise not reach contacts that already exist.
void PhysicsSystem2D::RefilterAll() {
    for (Collider2D* c : impl_->colliders)
        for (b2Fixture* f : c->fixtures_) f->Refilter();
}

void PhysicsSystem2D::Flush() { impl_->Flush(); }
int PhysicsSystem2D::bodyCount() const { return static_cast<int>(impl_->bodies.size()); }
const PhysicsSystem2D::StepTimes& PhysicsSystem2D::stepTimes() const { return impl_->times; }
int PhysicsSystem2D::jointCount() const {
    int n = 0;
    // Counts joints that exist in Box2D; an enabled joint still waiting for its bodies is in the
    // list but not in the sum.
    for (Joint2D* j : impl_->joints) n += j->isBuilt() ? 1 : 0;
    return n;
}

double StepClock(bool on) {
    if (!on) return 0;
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void PhysicsSystem2D::FixedStep(float dt) {
    // With timing off both readings are 0, so the total stays unchanged.
    const double start = StepClock(timeSteps);
    impl_->Step(dt);
    impl_->times.whole += StepClock(timeSteps) - start;
    ++stepCount_;
}

// The lists hold raw pointers, so a destroyed component has to be taken out of them.
void PhysicsSystem2D::ComponentDestroyed(Component& c) { impl_->Forget(c); }

// --- Impl: set-up and callbacks ---

PhysicsSystem2D::Impl::Impl(PhysicsSystem2D& o) : owner(o), world(b2Vec2(0.0f, -9.81f)) {
    // The filter and listeners are set before any fixture exists, so no contact goes by unseen.
    world.SetContactFilter(this);
    world.SetContactListener(this);
    world.SetDestructionListener(this);
    b2BodyDef def;
    // A default body is static and never moves. It is the fixed end of the lock joints that freeze
    // a body's axes.
    ground = world.CreateBody(&def);
}

// This body runs before the world member is destroyed, so the pointers are cleared while the lists
// are still there to find them.
PhysicsSystem2D::Impl::~Impl() {
    // Components that outlive the system must not reach into a freed world.
    for (Rigidbody2D* rb : bodies) rb->body_ = nullptr, rb->lockJoint_ = nullptr;
    for (Collider2D* c : colliders) c->fixtures_.clear(), c->ownBody_ = nullptr, c->attached_ = nullptr;
    for (Joint2D* j : joints) j->joint_ = nullptr;
}

bool PhysicsSystem2D::Impl::ShouldCollide(b2Fixture* fa, b2Fixture* fb) {
    auto* a = reinterpret_cast<Collider2D*>(fa->GetUserData().pointer);
    auto* b = reinterpret_cast<Collider2D*>(fb->GetUserData().pointer);
    // A fixture that belongs to no collider collides with nothing.
    if (!a || !b) return false;
    // The layers as of this step's start (SyncCollider keeps builtLayer_ up to date).
    if (!owner.world_.layers().Collides(a->builtLayer_, b->builtLayer_)) return false;
    // The empty test spares building and looking up a key for each pair while nothing is ignored.
    return ignored.empty() || !ignored.count(std::minmax(a->serial(), b->serial()));
}

void PhysicsSystem2D::Impl::BeginContact(b2Contact* c) { contacts.Begin(c); }
void PhysicsSystem2D::Impl::EndContact(b2Contact* c) { contacts.End(c); }

// Box2D calls this for a joint it destroys along with one of its bodies, not for an explicit
// DestroyJoint. The pointer is dropped before it dangles, and the flag lets the next flush try to
// build the joint again.
void PhysicsSystem2D::Impl::SayGoodbye(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) {
        j->joint_ = nullptr;
        j->ownBody_ = j->otherBody_ = nullptr;
        jointsPending = true;
        return;
    }
    // A lock joint of a frozen axis.
    if (auto* rb = reinterpret_cast<Rigidbody2D*>(joint->GetBodyB()->GetUserData().pointer))
        if (rb->lockJoint_ == joint) rb->lockJoint_ = nullptr;
}

// Called for fixtures that die with their body. DestroyBody has already cleared its colliders'
// lists by then, so nothing is found in that case.
void PhysicsSystem2D::Impl::SayGoodbye(b2Fixture* fixture) {
    if (auto* c = reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer)) EraseOne(c->fixtures_, fixture);
}

// --- registration ---

void PhysicsSystem2D::Impl::Enable(Rigidbody2D& rb) {
    // Already waiting or already built: a second entry would put the body in the queue twice.
    if (rb.queued_ || rb.body_) return;
    rb.queued_ = true;
    pendingBodies.push_back(&rb);
}

// Takes the body out of each queue before destroying it, because a later Flush would follow the
// pointers left there. A second call finds nothing to do.
void PhysicsSystem2D::Impl::Disable(Rigidbody2D& rb) {
    if (rb.queued_) {
        rb.queued_ = false;
        EraseOne(pendingBodies, &rb);
    }
    if (rb.massQueued_) {
        rb.massQueued_ = false;
        EraseOne(pendingMass, &rb);
    }
    EraseOne(pendingPushes, &rb);
    DestroyBody(rb);
}

void PhysicsSystem2D::Impl::Enable(Collider2D& c) {
    if (!c.registered_) {
        c.registered_ = true;
        colliders.push_back(&c);
    }
    // Queued on each enable, even if already registered, so the fixtures are rebuilt from the
    // current settings.
    QueueCollider(c);
}

void PhysicsSystem2D::Impl::Disable(Collider2D& c) {
    if (c.queued_) {
        c.queued_ = false;
        EraseOne(pendingColliders, &c);
    }
    // Fixtures go first: DestroyFixtures reaches them through their body, which is destroyed next.
    DestroyFixtures(c);
    if (c.ownBody_) {
        world.DestroyBody(c.ownBody_);
        c.ownBody_ = nullptr;
    }
    if (c.registered_) {
        c.registered_ = false;
        EraseOne(colliders, &c);
    }
}

void PhysicsSystem2D::Impl::Enable(Joint2D& j) {
    if (!j.registered_) {
        j.registered_ = true;
        joints.push_back(&j);
    }
    // The joint is built in Flush, after the bodies it may need.
    jointsPending = true;
}

void PhysicsSystem2D::Impl::Disable(Joint2D& j) {
    DestroyNative(j);
    if (j.registered_) {
        j.registered_ = false;
        EraseOne(joints, &j);
    }
}

// Disabling twice does no harm, so this works whether or not the component was disabled before its
// destruction.
void PhysicsSystem2D::Impl::Forget(Component& c) {
    if (auto* rb = dynamic_cast<Rigidbody2D*>(&c)) Disable(*rb);
    else if (auto* col = dynamic_cast<Collider2D*>(&c)) Disable(*col);
    else if (auto* j = dynamic_cast<Joint2D*>(&c)) Disable(*j);
}

void PhysicsSystem2D::Impl::QueueCollider(Collider2D& c) {
    // Colliders that are not enabled are passed over, which lets QueueColliderTree hand in a whole
    // hierarchy.
    if (c.queued_ || !c.registered_) return;
    c.queued_ = true;
    pendingColliders.push_back(&c);
}

void PhysicsSystem2D::Impl::QueueColliderTree(GameObject& root) {
    for (Collider2D* c : root.GetComponentsInChildren<Collider2D>()) QueueCollider(*c);
}

// --- building ---

void PhysicsSystem2D::Impl::Flush() {
    while (!pendingBodies.empty()) {
        std::vector<Rigidbody2D*> batch;
        // The queue is swapped out so that building may add to it without disturbing this loop;
        // the while picks up whatever was added.
        batch.swap(pendingBodies);
        for (Rigidbody2D* rb : batch) {
            rb->queued_ = false;
            BuildBody(*rb);
        }
    }
    if (!pendingColliders.empty()) {
        std::vector<Collider2D*> batch;
        batch.swap(pendingColliders);
        // Builds by serial, so the order of fixtures in Box2D does not hang on the order in which
        // colliders were enabled or changed.
        std::sort(batch.begin(), batch.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
        for (Collider2D* c : batch) {
            c->queued_ = false;
            BuildFixtures(*c);
        }
    }
    // Mass waits until the fixtures exist, because Box2D's inertia and centre are worked out from
    // them.
    if (!pendingMass.empty()) {
        std::vector<Rigidbody2D*> batch;
        batch.swap(pendingMass);
        for (Rigidbody2D* rb : batch) {
            rb->massQueued_ = false;
            ApplyMass(*rb);
        }
    }
    // Pushes come after the mass, since an impulse is divided by it to give a velocity.
    if (!pendingPushes.empty()) {
        std::vector<Rigidbody2D*> batch;
        batch.swap(pendingPushes);
        for (Rigidbody2D* rb : batch) ApplyPendingPushes(*rb);
    }
    if (jointsPending) {
        // Cleared before building, so a request raised meanwhile survives to the next flush. A
        // joint that could not be built waits until the flag is raised again.
        jointsPending = false;
        for (size_t i = 0; i < joints.size(); ++i)
            if (!joints[i]->joint_) TryBuild(*joints[i]);
    }
    if (bodiesUnsorted) SortBodies();
}

void PhysicsSystem2D::Impl::SortBodies() {
    bodiesUnsorted = false;
    std::sort(bodies.begin(), bodies.end(), [](const Rigidbody2D* a, const Rigidbody2D* b) {
        // Parents come first, and the serial settles equal depths so that the order is the same on
        // each run of the sort.
        return a->depth_ != b->depth_ ? a->depth_ < b->depth_ : a->serial_ < b->serial_;
    });
}

void PhysicsSystem2D::Impl::BuildBody(Rigidbody2D& rb) {
    if (rb.body_) return;
    Transform& t = rb.transform();
    BodyPose pose = PoseOf(t);
    // A refused body stays unbuilt and is no longer queued. BuildFixtures tries it again when it
    // next builds a collider beneath it.
    if (!AcceptPose(rb, "building a body at (x, y, angle, scale)", pose)) return;
    b2BodyDef def;
    def.type = BodyTypeOf(rb.bodyType);
    def.position = ToB2(pose.position);
    // Keeps the turns counted before a rebuild: a body last at 370 degrees comes back at 370, not
    // at 10.
    def.angle = Unwrap(pose.angle, rb.angle_);
    if (rb.bodyType != RigidbodyType2D::Static) {
        // Velocities saved by DestroyBody or set before the body existed take effect here; a
        // static body has none.
        def.linearVelocity = ToB2(rb.velocity_);
        def.angularVelocity = rb.angularVelocity_ * kDeg2Rad;
    }
    def.linearDamping = rb.linearDrag;
    def.angularDamping = rb.angularDrag;
    def.allowSleep = rb.canSleep;
    def.fixedRotation = Has(rb.constraints, RigidbodyConstraints2D::FreezeRotation);
    def.bullet = rb.continuous;
    def.enabled = rb.simulated;
    def.gravityScale = rb.gravityScale;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
    rb.body_ = world.CreateBody(&def);
    rb.angle_ = def.angle;
    rb.shape_ = pose.shape;
    rb.flipped_ = pose.flipped;
    // Marks the scale and mirroring as new, so attached colliders and joints compare themselves
    // with it in the next step.
    rb.shapeEpoch_++;
    rb.depth_ = DepthOf(t);
    // Noting the stamp keeps the next step from taking this placement for an outside move.
    rb.syncedStamp_ = t.worldStamp();
    bodies.push_back(&rb);
    bodiesUnsorted = true;
    // Joints that were waiting for this body can now be built.
    jointsPending = true;

    pendingPushes.push_back(&rb);  // once the body has its mass

    // Colliders beneath may now feed this body instead of a parent's or a static one.
    QueueColliderTree(rb.gameObject());
    UpdateLock(rb);
    if (!rb.massQueued_) {
        rb.massQueued_ = true;
        pendingMass.push_back(&rb);
    }
}

void PhysicsSystem2D::Impl::ApplyPendingPushes(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    // Without a body the stored pushes are kept for the flush after it is built.
    if (!b) return;
    if (rb.pendingForce_.sqrLength() > 0) b->ApplyForceToCenter(ToB2(rb.pendingForce_), true);
    if (rb.pendingImpulse_.sqrLength() > 0) b->ApplyLinearImpulseToCenter(ToB2(rb.pendingImpulse_), true);
    if (rb.pendingTorque_ != 0) b->ApplyTorque(rb.pendingTorque_, true);
    if (rb.pendingAngularImpulse_ != 0) b->ApplyAngularImpulse(rb.pendingAngularImpulse_, true);
    for (auto& [f, p] : rb.pendingPointForces_) b->ApplyForce(ToB2(f), ToB2(p), true);
    for (auto& [f, p] : rb.pendingPointImpulses_) b->ApplyLinearImpulse(ToB2(f), ToB2(p), true);
    // Cleared after use so that a rebuilt body does not get the same pushes again.
    rb.pendingForce_ = rb.pendingImpulse_ = {};
    rb.pendingTorque_ = rb.pendingAngularImpulse_ = 0;
    rb.pendingPointForces_.clear();
    rb.pendingPointImpulses_.clear();
}

// Saves velocity and angle first, so that a later BuildBody carries on from them.
void PhysicsSystem2D::Impl::DestroyBody(Rigidbody2D& rb) {
    if (!rb.body_) return;
    b2Body* b = rb.body_;
    rb.velocity_ = FromB2(b->GetLinearVelocity());
    rb.angularVelocity_ = b->GetAngularVelocity() * kRad2Deg;
    rb.angle_ = b->GetAngle();
    for (Collider2D* c : rb.colliders_) {
        c->attached_ = nullptr;
        c->fixtures_.clear();  // Box2D frees them with the body
        // Requeued because the collider may now belong to a body higher up, or need a static one
        // of its own.
        QueueCollider(*c);
    }
    rb.colliders_.clear();
    if (rb.lockJoint_) {
        world.DestroyJoint(rb.lockJoint_);
        rb.lockJoint_ = nullptr;
    }
    rb.body_ = nullptr;
    world.DestroyBody(b);
    EraseOne(bodies, &rb);
    // Box2D destroys the joints on a body along with it, so they have to be looked at again.
    jointsPending = true;
}

// Lets the fixtures set the centre and the spread of mass, then scales the inertia to the mass the
// component asks for. With 2 units of fixture mass, inertia 0.5 and a wanted mass of 6, the
// inertia becomes 1.5.
void PhysicsSystem2D::Impl::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || b->GetType() != b2_dynamicBody) return;
    b->ResetMassData();
    b2MassData md;
    b->GetMassData(&md);
    // The floor keeps a zero or negative mass from reaching Box2D.
    float mass = std::max(rb.mass, 1e-4f);
    if (md.mass > 0) {
        md.I *= mass / md.mass;
    } else {
        // Reached when the fixtures carry no mass, for example when they are all triggers, whose
        // density is 0.
        md.center.SetZero();
        md.I = mass / 6.0f;  // a unit square's, so a body without area still turns
    }
    md.mass = mass;
    b->SetMassData(&md);
}

// Rebuilds the joint that freezes position. Call it again after each outside move, because the
// joint is anchored where the body stands now.
void PhysicsSystem2D::Impl::UpdateLock(Rigidbody2D& rb) {
    if (rb.lockJoint_) {
        world.DestroyJoint(rb.lockJoint_);
        rb.lockJoint_ = nullptr;
    }
    b2Body* b = rb.body_;
    if (!b || rb.bodyType != RigidbodyType2D::Dynamic) return;
    bool fx = Has(rb.constraints, RigidbodyConstraints2D::FreezePositionX);
    bool fy = Has(rb.constraints, RigidbodyConstraints2D::FreezePositionY);
    if (fx && fy) {
        // With both axes frozen the body is pinned at its origin but can still turn; freezing
        // rotation is handled by fixedRotation.
        b2RevoluteJointDef d;
        d.Initialize(ground, b, b->GetPosition());
        rb.lockJoint_ = world.CreateJoint(&d);
    } else if (fx || fy) {
        // The body's origin slides on a line through where it is now.
        b2WheelJointDef d;
        // The axis given is the one left free: freezing x leaves (0, 1). A wheel joint also leaves
        // the body free to turn.
        d.Initialize(ground, b, b->GetPosition(), fx ? b2Vec2(0, 1) : b2Vec2(1, 0));
        rb.lockJoint_ = world.CreateJoint(&d);
    }
}

void PhysicsSystem2D::Impl::TakePlacement(Rigidbody2D& rb) {
    Transform& t = rb.transform();
    BodyPose pose = PoseOf(t);
    if (!AcceptPose(rb, "moving a body to (x, y, angle, scale)", pose)) {
        rb.syncedStamp_ = t.worldStamp();  // the body's next pose puts the transform right
        return;
    }
    // A new scale or mirror cannot be applied to existing fixtures, so the epoch is raised and
    // SyncCollider rebuilds them.
    if (!NearlyEqual(pose.shape, rb.shape_, 1e-5f) || pose.flipped != rb.flipped_) {
        rb.shape_ = pose.shape;
        rb.flipped_ = pose.flipped;
        rb.shapeEpoch_++;
    }
    b2Body* b = rb.body_;
    // Measured from Box2D's own angle, so a small turn in the transform stays small even across
    // the 180 degree seam.
    float angle = Unwrap(pose.angle, b->GetAngle());
    b2Vec2 p = ToB2(pose.position);
    // A move below about 1e-6 units or radians is left alone, so rounding does not wake a resting
    // body.
    if ((p - b->GetPosition()).LengthSquared() > 1e-12f || std::fabs(angle - b->GetAngle()) > 1e-6f) {
        b->SetTransform(p, angle);
        b->SetAwake(true);  // a resting body put somewhere else must notice where it is
        if (rb.lockJoint_) UpdateLock(rb);
    }
    rb.angle_ = angle;
    int depth = DepthOf(t);
    // The object was given another place in the hierarchy, so the parents-first order has to be
    // made anew.
    if (depth != rb.depth_) {
        rb.depth_ = depth;
        bodiesUnsorted = true;
    }
    rb.syncedStamp_ = t.worldStamp();
}

namespace {
// The nearest body a collider feeds: on its object or above, enabled on an active object.
Rigidbody2D* BodyFor(const Collider2D& c) {
    for (GameObject* o = &c.gameObject(); o; o = o->parent())
        if (auto* rb = o->FindComponent<Rigidbody2D>([](Rigidbody2D& r) { return r.isActiveAndEnabled(); })) return rb;
    // Null means that the collider stands on a static body of its own.
    return nullptr;
}

void AddShape(b2Body* body, const b2Shape& shape, const Collider2D& c, std::vector<b2Fixture*>& out) {
    b2FixtureDef def;
    def.shape = &shape;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    // Triggers add no mass, and a negative density is raised to 0.
    def.density = c.isTrigger ? 0.0f : std::max(c.density, 0.0f);
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    // Box2D copies the shape, so callers may pass one from their stack.
    out.push_back(body->CreateFixture(&def));
}

// A convex outline in body space; thin or tiny ones become a box of the minimum size.
void AddPolygon(b2Body* body, const std::vector<Vec2>& pts, const Collider2D& c, std::vector<b2Fixture*>& out) {
    if (pts.empty()) return;
    Vec2 centre{};
    for (Vec2 p : pts) centre += p;
    centre = centre / static_cast<float>(pts.size());
    // The widest direction and the extents along it and across it.
    Vec2 axis{1, 0};
    // Tries each pair of points. If they all coincide, the axis stays (1, 0) and the minimum-size
    // box is still well defined.
    float widest = 0;
    for (Vec2 p : pts)
        for (Vec2 q : pts)
            if ((p - q).sqrLength() > widest) widest = (p - q).sqrLength(), axis = (p - q).normalized();
    Vec2 across{-axis.y, axis.x};
    float lo[2] = {1e30f, 1e30f}, hi[2] = {-1e30f, -1e30f};
    for (Vec2 p : pts) {
        float u = Dot(p - centre, axis), v = Dot(p - centre, across);
        lo[0] = std::min(lo[0], u), hi[0] = std::max(hi[0], u);
        lo[1] = std::min(lo[1], v), hi[1] = std::max(hi[1], v);
    }
    float area = 0;
    // Shoelace sum. Its sign depends on the winding, which a mirrored map reverses, so the
    // absolute value is taken.
    for (size_t i = 0; i < pts.size(); ++i) area += Cross(pts[i], pts[(i + 1) % pts.size()]);
    area = std::fabs(area) * 0.5f;
    b2PolygonShape shape;
    // Box2D cannot make a polygon from fewer than three points, more than b2_maxPolygonVertices or
    // an almost flat outline; all of these become a box along the widest direction.
    bool thin = hi[0] - lo[0] < kMinShapeSize || hi[1] - lo[1] < kMinShapeSize ||
                area < kMinShapeSize * kMinShapeSize || pts.size() < 3 || pts.size() > b2_maxPolygonVertices;
    if (thin) {
        float hu = std::max((hi[0] - lo[0]) * 0.5f, kMinShapeSize * 0.5f);
        float hv = std::max((hi[1] - lo[1]) * 0.5f, kMinShapeSize * 0.5f);
        // The average of the points need not be the middle of their extents: if they run from -1
        // to 3 along the axis, the box moves by 1.
        Vec2 mid = centre + axis * ((hi[0] + lo[0]) * 0.5f) + across * ((hi[1] + lo[1]) * 0.5f);
        shape.SetAsBox(hu, hv, ToB2(mid), std::atan2(axis.y, axis.x));
    } else {
        b2Vec2 v[b2_maxPolygonVertices];
        for (size_t i = 0; i < pts.size(); ++i) v[i] = ToB2(pts[i]);
        shape.Set(v, static_cast<int32>(pts.size()));
    }
    AddShape(body, shape, c, out);
}

// The length of a column is the scale along that local axis, whatever the rotation or mirror.
float ColumnLength(const Affine2& m, int col) {
    return col == 0 ? std::sqrt(m.a * m.a + m.c * m.c) : std::sqrt(m.b * m.b + m.d * m.d);
}
}  // namespace

void PhysicsSystem2D::Impl::DestroyFixtures(Collider2D& c) {
    if (c.attached_) {
        EraseOne(c.attached_->colliders_, &c);
        // Losing a fixture changes the body's inertia and centre, so its mass is queued for a new
        // calculation.
        if (!c.attached_->massQueued_ && c.attached_->body_) {
            c.attached_->massQueued_ = true;
            pendingMass.push_back(c.attached_);
        }
    }
    for (b2Fixture* f : c.fixtures_) f->GetBody()->DestroyFixture(f);
    c.fixtures_.clear();
    c.attached_ = nullptr;
}

void PhysicsSystem2D::Impl::BuildFixtures(Collider2D& c) {
    // Starting from nothing makes this usable for a first build and for a rebuild alike.
    DestroyFixtures(c);
    if (!c.isActiveAndEnabled()) return;
    Transform& t = c.transform();
    // Nothing is built where Box2D cannot place it; tried again once the object moves.
    const BodyPose pose = PoseOf(t);
    if (!AcceptPose(c, "building a collider at (x, y, angle, scale)", pose)) {
        // Noting the stamp keeps SyncCollider from trying, and logging, again at each step while
        // the object stays put.
        c.syncedStamp_ = t.worldStamp();
        return;
    }
    Rigidbody2D* rb = BodyFor(c);
    // The body may not have been built yet or may have been refused earlier, so it gets another
    // try here.
    if (rb && !rb->body_) BuildBody(*rb);
    if (rb && !rb->body_) {
        c.syncedStamp_ = t.worldStamp();
        return;
    }
    b2Body* body;
    Affine2 rel;
    if (rb) {
        if (c.ownBody_) {
            // The collider has moved from a static body of its own to a rigidbody, and the old one
            // would stay behind empty.
            world.DestroyBody(c.ownBody_);
            c.ownBody_ = nullptr;
        }
        body = rb->body_;
        // Uses Box2D's frame for the body, which holds no scale, so the whole scale of the object
        // ends up in rel.
        rel = WorldToBody(body->GetTransform()) * t.localToWorld();
        c.attached_ = rb;
        c.attachedEpoch_ = rb->shapeEpoch_;
        auto& list = rb->colliders_;
        // Inserted by serial, so the list does not depend on the order of rebuilding.
        list.insert(std::upper_bound(list.begin(), list.end(), &c,
                                     [](auto* a, auto* b) { return a->serial() < b->serial(); }),
                    &c);
        if (!rb->massQueued_) {
            rb->massQueued_ = true;
            pendingMass.push_back(rb);
        }
    } else {
        if (!c.ownBody_) {
            b2BodyDef def;
            def.position = ToB2(pose.position);
            def.angle = pose.angle;
            c.ownBody_ = world.CreateBody(&def);
        } else {
            // The static body is kept through rebuilds and just put in its new place.
            c.ownBody_->SetTransform(ToB2(pose.position), pose.angle);
        }
        body = c.ownBody_;
        // The body already has the position and angle, so the shape is all that is left to apply.
        rel = pose.shape;
    }
    // These three are what SyncCollider later compares with to see whether the fixtures are still
    // right.
    c.relative_ = rel;
    c.syncedStamp_ = t.worldStamp();
    c.builtLayer_ = c.layer();

    std::vector<ColliderShape> shapes;
    c.BuildShapes(shapes);
    float sx = ColumnLength(rel, 0), sy = ColumnLength(rel, 1);
    for (const ColliderShape& s : shapes) {
        switch (s.kind) {
            case ColliderShape::Kind::Circle: {
                b2CircleShape circle;
                circle.m_p = ToB2(rel.apply(s.center));
                // A circle stays a circle under uneven scale by taking the larger axis: radius 1
                // scaled by (2, 3) becomes 3.
                circle.m_radius = std::max(s.radius * std::max(sx, sy), kMinShapeSize * 0.5f);
                AddShape(body, circle, c, c.fixtures_);
                break;
            }
            case ColliderShape::Kind::Polygon: {
                std::vector<Vec2> pts;
                for (Vec2 p : s.points) pts.push_back(rel.apply(p));
                AddPolygon(body, pts, c, c.fixtures_);
                break;
            }
            case ColliderShape::Kind::Segment: {
                if (s.points.size() < 2) break;
                Vec2 a = rel.apply(s.points[0]), b = rel.apply(s.points[1]);
                if ((a - b).length() < kMinShapeSize) break;  // a zero-length edge has no side to touch
                b2EdgeShape edge;
                // Two-sided, so the edge stops bodies coming from either side.
                edge.SetTwoSided(ToB2(a), ToB2(b));
                AddShape(body, edge, c, c.fixtures_);
                break;
            }
            case ColliderShape::Kind::Capsule: {
                // Scaled size first, then the rotation (and mirror) part of the map.
                Vec2 size{s.size.x * sx, s.size.y * sy};
                // The column divided by its length is a unit axis. A scale of almost nothing would
                // mean dividing by zero, so the plain axis stands in.
                Vec2 ux = sx > 1e-9f ? Vec2{rel.a, rel.c} / sx : Vec2{1, 0};
                Vec2 uy = sy > 1e-9f ? Vec2{rel.b, rel.d} / sy : Vec2{0, 1};
                Vec2 centre = rel.apply(s.center);
                Vec2 along = s.vertical ? uy : ux, side = s.vertical ? ux : uy;
                float length = s.vertical ? size.y : size.x, width = s.vertical ? size.x : size.y;
                float r = std::max(width * 0.5f, kMinShapeSize * 0.5f);
                // The straight part runs half to each side of the centre. A vertical capsule of 1
                // by 3 has r = 0.5 and half = 1, so its circles sit at -1 and 1 with a box of 1 by
                // 2 between.
                float half = std::max(length * 0.5f - r, 0.0f);
                for (float sign : {-1.0f, 1.0f}) {
                    b2CircleShape circle;
                    circle.m_p = ToB2(centre + along * (half * sign));
                    circle.m_radius = r;
                    AddShape(body, circle, c, c.fixtures_);
                    if (half < kMinShapeSize * 0.5f) break;  // a circle, really
                }
                if (half >= kMinShapeSize * 0.5f) {
                    std::vector<Vec2> box{centre + along * half + side * r, centre - along * half + side * r,
                                          centre - along * half - side * r, centre + along * half - side * r};
                    AddPolygon(body, box, c, c.fixtures_);
                }
                break;
            }
        }
    }
}

// Finds the cheapest way to bring a collider up to date: nothing, moving its static body, or a
// full rebuild.
void PhysicsSystem2D::Impl::SyncCollider(Collider2D& c) {
    if (c.queued_) return;  // rebuilt at the next flush anyway
    Transform& t = c.gameObject().transform();
    uint64_t stamp = t.worldStamp();
    // The second test catches a body whose scale or mirroring changed, even if the collider's own
    // stamp was already noted.
    bool moved = stamp != c.syncedStamp_ || (c.attached_ && c.attachedEpoch_ != c.attached_->shapeEpoch_);
    if (moved) {
        Rigidbody2D* rb = BodyFor(c);
        // The nearest enabled body is another one now, for instance after a change of parent or
        // after a body was enabled or disabled.
        if (rb != c.attached_) {
            BuildFixtures(c);
        } else if (rb) {
            Affine2 rel = WorldToBody(rb->body_->GetTransform()) * t.localToWorld();
            // A collider carried along by its body keeps the same relative map, so its fixtures
            // stay and its contacts go on.
            if (!NearlyEqual(rel, c.relative_)) BuildFixtures(c);
            c.syncedStamp_ = stamp;
            c.attachedEpoch_ = rb->shapeEpoch_;
        } else if (c.ownBody_) {
            BodyPose pose = PoseOf(t);
            const bool placeable = AcceptPose(c, "moving a collider to (x, y, angle, scale)", pose);
            if (placeable && !NearlyEqual(pose.shape, c.relative_)) BuildFixtures(c);
            else if (placeable) c.ownBody_->SetTransform(ToB2(pose.position), pose.angle);
            // Also noted after a refusal, so one bad placement is logged once and not at each
            // step.
            c.syncedStamp_ = stamp;
        } else {
            // No body of either kind: an earlier build was refused, and the object has moved
            // since.
            BuildFixtures(c);
        }
    }
    if (c.builtLayer_ != c.gameObject().layer()) {
        // ShouldCollide reads builtLayer_, so it has to be set before the fixtures are filtered
        // again.
        c.builtLayer_ = c.layer();
        for (b2Fixture* f : c.fixtures_) {
            f->Refilter();
            f->GetBody()->SetAwake(true);  // a resting body may have to fall now
        }
    }
}

// --- the step ---

const PhysicsSystem2D::Impl::ParentFrame& PhysicsSystem2D::Impl::FrameOf(const Transform& parent) {
    uint64_t stamp = parent.worldStamp();
    // The stamp is part of the test because a parent may itself move between two children's
    // writes.
    if (parentCache.parent != &parent || parentCache.stamp != stamp) {
        parentCache.parent = &parent;
        parentCache.stamp = stamp;
        const Affine2 map = parent.localToWorld();
        parentCache.inverse = map.inverse();
        Affine2 rot = parent.worldRotation();
        parentCache.turnsOnly = rot.det() > 0;
        parentCache.mirrorsByScale = MirroredByScale(map, rot);
        parentCache.angle = std::atan2(rot.c, rot.a) * kRad2Deg;
    }
    return parentCache;
}

// Carries Box2D's pose into the transform, in local terms under a parent. Parents must be written
// first, because the child's local pose is worked out from the parent's current map.
void PhysicsSystem2D::Impl::WriteBack(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    Transform& t = rb.gameObject().transform();
    Vec2 p = FromB2(b->GetPosition());
    float a = b->GetAngle();
    rb.angle_ = a;
    const Transform* parent = t.parent();
    const ParentFrame* pf = parent ? &FrameOf(*parent) : nullptr;
    // Box2D knows nothing of depth, so the local z is kept as it was.
    t.SetLocalPosition({pf ? pf->inverse.apply(p) : p, t.localPosition().z});
    Vec3 euler = t.localEulerAngles();
    if (pf && pf->mirrorsByScale && euler.x == 0 && euler.y == 0) {
        // Under a parent mirrored by its scale: the local turn that draws the body as it lies.
        Affine2 toLocal = pf->inverse;
        // Only directions matter for the turn, so the parent's offset is dropped.
        toLocal.tx = toLocal.ty = 0;
        const Affine2 local = toLocal * Affine2::Linear(std::cos(a), -std::sin(a), std::sin(a), std::cos(a)) * rb.shape_;
        // Read from the y column, which a negative scale of the object's own x does not touch.
        t.SetLocalEulerAngles({0, 0, std::atan2(-local.b, local.d) * kRad2Deg});
    } else if (!rb.flipped_ && euler.x == 0 && euler.y == 0 && (!pf || pf->turnsOnly)) {
        // The common case, without the general Euler round trip.
        float z = a * kRad2Deg - (pf ? pf->angle : 0.0f);
        // The call is skipped when z already lies above -180 and up to 180.
        if (z > 180.0f || z <= -180.0f) z = WrapAngle(z);
        t.SetLocalEulerAngles({0, 0, z});
    } else if (!rb.flipped_) {
        t.SetEulerAngles({0, 0, a * kRad2Deg});
    } else {
        // The matrix is R(a) with its x column negated, the same form from which PoseOf reads a
        // flipped object's angle.
        float c = std::cos(a), s = std::sin(a);
        t.SetEulerAngles(EulerFromRotation(Affine2::Linear(-c, -s, -s, c)));
    }
    // Taken after the writes, so that the next step does not mistake them for a move from outside.
    rb.syncedStamp_ = t.worldStamp();
    for (Collider2D* col : rb.colliders_) {
        // Moving the body's object changed the stamps of the objects beneath it; noting them here
        // spares each attached collider a check in the next step.
        Transform& ct = col->gameObject().transform();
        col->syncedStamp_ = &ct == &t ? rb.syncedStamp_ : ct.worldStamp();
    }
}

// The order matters: bodies take outside changes before colliders compare themselves with them,
// and joints are checked last, against the final shapes.
void PhysicsSystem2D::Impl::Step(float dt) {
    Flush();
    // Placements changed from outside since the last step.
    for (size_t i = 0; i < bodies.size(); ++i)
        if (bodies[i]->gameObject().transform().worldStamp() != bodies[i]->syncedStamp_) TakePlacement(*bodies[i]);
    for (size_t i = 0; i < colliders.size(); ++i) SyncCollider(*colliders[i]);
    for (Joint2D* j : joints) {
        if (!j->joint_) continue;
        // A joint's anchors were worked out for the old scale and mirroring, so it is taken down
        // and built anew in the flush below.
        bool stale = j->ownBody_->shapeEpoch_ != j->ownEpoch_ ||
                     (j->otherBody_ && j->otherBody_->shapeEpoch_ != j->connectedEpoch_);
        if (stale) {
            DestroyNative(*j);
            jointsPending = true;
        }
    }
    // Builds what the passes above queued, so Box2D steps with nothing out of date.
    Flush();

    // Move requests become the velocity that gets there in this step.
    std::vector<Rigidbody2D*>& restore = scratchRestore;
    restore.clear();
    // A step of no length gives velocity 0 instead of a division by zero.
    const float inv = dt > 0 ? 1.0f / dt : 0.0f;
    for (Rigidbody2D* rb : bodies) {
        if (!rb->hasMovePosition_ && !rb->hasMoveRotation_) continue;
        b2Body* b = rb->body_;
        if (b->GetType() == b2_staticBody) {
            // Static bodies do not respond to velocity, so the move is a direct placement.
            b->SetTransform(rb->hasMovePosition_ ? ToB2(rb->movePosition_) : b->GetPosition(),
                            rb->hasMoveRotation_ ? rb->moveRotation_ * kDeg2Rad : b->GetAngle());
        } else {
            // Saved so that the velocity used for the move does not remain as momentum afterwards.
            rb->restoreVelocity_ = FromB2(b->GetLinearVelocity());
            rb->restoreAngular_ = b->GetAngularVelocity();
            rb->restoreLinear_ = rb->hasMovePosition_;
            rb->restoreAngularFlag_ = rb->hasMoveRotation_;
            restore.push_back(rb);
            // Box2D moves a body at most so far per step; the rest of a long move is a jump.
            if (rb->hasMovePosition_) {
                b2Vec2 delta = ToB2(rb->movePosition_) - b->GetPosition();
                float len = delta.Length();
                if (len > kMaxMoveTranslation) {
                    // If the limit is 1.8, a move of 5 jumps 3.2 at once and covers the last 1.8
                    // as motion, which still meets contacts at the end.
                    b2Vec2 keep = (kMaxMoveTranslation / len) * delta;
                    b->SetTransform(b->GetPosition() + delta - keep, b->GetAngle());
                    delta = keep;
                }
                b2Vec2 v = inv * delta;
                if (b->GetType() == b2_dynamicBody)  // undo what gravity and drag will do in the step
                    v = (1.0f + dt * b->GetLinearDamping()) * v - (dt * b->GetGravityScale()) * world.GetGravity();
                b->SetLinearVelocity(v);
            }
            if (rb->hasMoveRotation_ && !b->IsFixedRotation()) {
                float delta = rb->moveRotation_ * kDeg2Rad - b->GetAngle();
                if (std::fabs(delta) > kMaxMoveRotation) {
                    float keep = std::copysign(kMaxMoveRotation, delta);
                    b->SetTransform(b->GetPosition(), b->GetAngle() + delta - keep);
                    delta = keep;
                }
                float w = delta * inv;
                // Makes up for the angular drag that Box2D applies within the step.
                if (b->GetType() == b2_dynamicBody) w *= 1.0f + dt * b->GetAngularDamping();
                b->SetAngularVelocity(w);
                if (b->GetType() == b2_dynamicBody) {
                    // For this step joints and contacts may push the body but not turn it:
                    // a light limb turned against a heavy chain must still reach its angle.
                    b2MassData stiff;
                    b->GetMassData(&stiff);
                    rb->restoreInertiaValue_ = stiff.I;
                    // Box2D gives inertia about the body's origin, which includes mass times the
                    // squared distance to the centre. Just the part about the centre is raised: I
                    // = 3 with mass 2 at distance 1 becomes 1 * 1000 + 2 = 1002.
                    float offset = stiff.mass * b2Dot(stiff.center, stiff.center);
                    stiff.I = (stiff.I - offset) * kMoveRotationInertia + offset;
                    b->SetMassData(&stiff);
                    rb->restoreInertia_ = true;
                }
            }
            b->SetAwake(true);
        }
        // A request lasts for one step, so the next one starts without it.
        rb->hasMovePosition_ = rb->hasMoveRotation_ = false;
    }

    world.Step(dt, owner.velocityIterations, owner.positionIterations);

    for (Rigidbody2D* rb : restore) {
        // Puts back the velocity from before the move, for the parts that were requested.
        if (rb->restoreLinear_) rb->body_->SetLinearVelocity(ToB2(rb->restoreVelocity_));
        if (rb->restoreAngularFlag_) rb->body_->SetAngularVelocity(rb->restoreAngular_);
        if (rb->restoreInertia_) {
            b2MassData md;
            // Reads the mass data afresh and replaces just the inertia, so mass and centre stay as
            // they are.
            rb->body_->GetMassData(&md);
            md.I = rb->restoreInertiaValue_;
            rb->body_->SetMassData(&md);
            rb->restoreInertia_ = false;
        }
    }
    // Parents before children: kinematic and static bodies below a moving body follow it.
    for (Rigidbody2D* rb : bodies) {
        b2Body* b = rb->body_;
        bool dynamic = b->GetType() == b2_dynamicBody;
        // A parent written back earlier in this loop has moved the child's transform, so a body
        // that is not dynamic takes the new placement. A dynamic one keeps its own pose and is
        // written back when awake.
        if (!dynamic && rb->gameObject().transform().worldStamp() != rb->syncedStamp_) TakePlacement(*rb);
        else if (b->GetType() != b2_staticBody && b->IsAwake() && b->IsEnabled()) WriteBack(*rb);
    }

    const double dispatchStart = StepClock(owner.timeSteps);
    // Runs after Box2D has finished and the poses are written, so contact handlers see the
    // positions of this step and are free to change the world.
    contacts.Dispatch(owner.world_);
    times.contacts += StepClock(owner.timeSteps) - dispatchStart;
}

}  // namespace engine
