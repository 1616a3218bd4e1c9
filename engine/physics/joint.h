#pragma once
// Base of the 2D joints. A joint sits on an object with a Rigidbody2D and joins that body to
// `connectedBody`, or to a fixed point of the world when none is given. It exists while the
// component is enabled on an active object and both bodies are in the simulation; it is
// removed with either body. A joint whose connected body was destroyed stays inert until it
// is given another one.
//
// Anchors are in each object's local space, so they follow its scale; mirroring the joint's
// own object (negative x scale) mirrors anchors, axes and angle limits.
// Public fields are designer values read when the joint is built; change them at run time
// through the setters.
#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/rigidbody.h"

class b2Joint;

namespace engine {

struct JointFrame;

struct JointMotor2D {
    float motorSpeed = 0;        // degrees per second
    float maxMotorTorque = 10000;
};

class Joint2D : public Component {
public:
    Joint2D();
    ~Joint2D() override;

    Ref<Rigidbody2D> connectedBody;  // empty: joined to the world
    bool enableCollision = false;    // whether the two joined bodies still collide

    void SetConnectedBody(Rigidbody2D* body);
    void SetEnableCollision(bool on);
    // The body on this joint's own object.
    Rigidbody2D* attachedRigidbody() const;
    // Whether the joint currently holds its bodies together.
    bool isBuilt() const { return joint_ != nullptr; }
    Vec2 reactionForce() const;   // after the last step
    float reactionTorque() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Makes the physics engine's joint for the bodies and anchors the frame gives.
    virtual b2Joint* CreateNative(const JointFrame& frame) = 0;
    // Called when a setting changed: rebuild at the next step.
    void Rebuild();
    b2Joint* native() const { return joint_; }
    PhysicsSystem2D* system() const { return system_; }

private:
    friend class PhysicsSystem2D;
    friend struct PhysicsSystem2D::Impl;
    PhysicsSystem2D& physics() const;

    mutable PhysicsSystem2D* system_ = nullptr;
    b2Joint* joint_ = nullptr;
    uint64_t serial_ = 0;
    Rigidbody2D* ownBody_ = nullptr;   // valid while built
    Rigidbody2D* otherBody_ = nullptr;
    uint32_t ownEpoch_ = 0, connectedEpoch_ = 0;
    bool registered_ = false;
    bool warned_ = false;
};

// A joint pinned at an anchor on each body.
class AnchoredJoint2D : public Joint2D {
public:
    Vec2 anchor{};           // in this object's local space
    Vec2 connectedAnchor{};  // in the connected object's local space (world space without one)
    // When on, the first build sets connectedAnchor to where `anchor` lies at that moment.
    bool autoConfigureConnectedAnchor = true;

    void SetAnchor(Vec2 a);
    void SetConnectedAnchor(Vec2 a);
    void SetAutoConfigureConnectedAnchor(bool on);

    void OnEnable() override;

private:
    friend class Joint2D;
    friend class PhysicsSystem2D;
    friend struct PhysicsSystem2D::Impl;
    bool anchorPending_ = true;  // auto-configure the connected anchor at the next build
};

}  // namespace engine
