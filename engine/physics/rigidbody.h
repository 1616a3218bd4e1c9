#pragma once
// A 2D rigid body on a scene object. The body sits at the object's world position and angle;
// its colliders are the active Collider2D components on the object and on children that have
// no body of their own. A dynamic body writes its pose to the transform after every physics
// step; setting the transform (or a parent's) moves the body there.
//
// The public fields are designer values, read when the body is built (at the next physics
// step after it is enabled, so code may set them right after AddComponent). Afterwards change
// them through the setters, which apply at once.
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/field_codec.h"
#include "engine/core/math.h"
#include "engine/physics/physics_system.h"

class b2Body;
class b2Joint;

namespace engine {

class Collider2D;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };

// Bit flags: freezing an axis pins the body on that axis; rotation frozen keeps its angle.
enum class RigidbodyConstraints2D : uint8_t {
    None = 0,
    FreezePositionX = 1,
    FreezePositionY = 2,
    FreezePosition = 3,
    FreezeRotation = 4,
    FreezePositionXRotation = 5,
    FreezePositionYRotation = 6,
    FreezeAll = 7,
};
constexpr RigidbodyConstraints2D operator|(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) | static_cast<uint8_t>(b));
}
constexpr RigidbodyConstraints2D operator&(RigidbodyConstraints2D a, RigidbodyConstraints2D b) {
    return static_cast<RigidbodyConstraints2D>(static_cast<uint8_t>(a) & static_cast<uint8_t>(b));
}
constexpr bool Has(RigidbodyConstraints2D set, RigidbodyConstraints2D flag) {
    return (static_cast<uint8_t>(set) & static_cast<uint8_t>(flag)) == static_cast<uint8_t>(flag);
}

// Force: continuous, applied over the next physics step. Impulse: an instant change of momentum.
enum class ForceMode2D { Force, Impulse };

template <>
struct EnumNames<RigidbodyType2D> {
    static constexpr std::pair<std::string_view, RigidbodyType2D> values[] = {
        {"Dynamic", RigidbodyType2D::Dynamic},
        {"Kinematic", RigidbodyType2D::Kinematic},
        {"Static", RigidbodyType2D::Static},
    };
};
template <>
struct EnumNames<RigidbodyConstraints2D> {
    static constexpr std::pair<std::string_view, RigidbodyConstraints2D> values[] = {
        {"None", RigidbodyConstraints2D::None},
        {"FreezePositionX", RigidbodyConstraints2D::FreezePositionX},
        {"FreezePositionY", RigidbodyConstraints2D::FreezePositionY},
        {"FreezePosition", RigidbodyConstraints2D::FreezePosition},
        {"FreezeRotation", RigidbodyConstraints2D::FreezeRotation},
        {"FreezePositionXRotation", RigidbodyConstraints2D::FreezePositionXRotation},
        {"FreezePositionYRotation", RigidbodyConstraints2D::FreezePositionYRotation},
        {"FreezeAll", RigidbodyConstraints2D::FreezeAll},
    };
};

class Rigidbody2D : public Component {
public:
    Rigidbody2D();
    ~Rigidbody2D() override;

    // Designer values.
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float mass = 1;           // kg; spread over the colliders by their areas
    float gravityScale = 1;
    float linearDrag = 0;
    float angularDrag = 0.05f;
    RigidbodyConstraints2D constraints = RigidbodyConstraints2D::None;
    bool simulated = true;    // off: the body leaves the simulation but keeps its state
    bool continuous = false;  // swept collision against other moving bodies (fast projectiles)
    bool canSleep = true;

    // Settings at run time.
    void SetBodyType(RigidbodyType2D type);
    bool isKinematic() const { return bodyType == RigidbodyType2D::Kinematic; }
    void SetMass(float kg);
    void SetGravityScale(float scale);
    void SetLinearDrag(float drag);
    void SetAngularDrag(float drag);
    void SetConstraints(RigidbodyConstraints2D c);
    void SetSimulated(bool on);
    void SetContinuous(bool on);

    // Motion. Angles are degrees, counter-clockwise; rotation() is not wrapped (it may pass 360).
    Vec2 position() const;
    float rotation() const;
    Vec2 velocity() const;
    void SetVelocity(Vec2 v);
    float angularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    Vec2 worldCenterOfMass() const;
    float inertia() const;
    Vec2 GetPointVelocity(Vec2 worldPoint) const;

    // Moves carried out by the next physics step, as the velocity that gets there in that one
    // step; the latest request wins and the body's own velocity is given back after the step.
    // During a step that turns it, a dynamic body may be pushed by joints and contacts but not
    // turned aside, so a light limb turned every frame holds its angle against the chain it
    // hangs in without tearing the joints. A body with frozen rotation does not turn.
    void MovePosition(Vec2 target);
    void MoveRotation(float degrees);

    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vec2 force, Vec2 worldPoint, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);

    bool IsAwake() const;
    void WakeUp();
    void Sleep();

    // Colliders currently feeding this body, in creation order.
    std::vector<Collider2D*> attachedColliders() const;
    bool isBuilt() const { return body_ != nullptr; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class PhysicsSystem2D;
    friend struct PhysicsSystem2D::Impl;
    friend class Collider2D;
    friend class Joint2D;
    PhysicsSystem2D& physics() const;

    mutable PhysicsSystem2D* system_ = nullptr;
    b2Body* body_ = nullptr;
    uint64_t serial_ = 0;
    // Placement bookkeeping: what the transform looked like when we last agreed with it.
    uint64_t syncedStamp_ = 0;
    Affine2 shape_{};          // object's world map relative to the body frame (scale, mirror)
    uint32_t shapeEpoch_ = 0;  // bumped when shape_ changes; joints and colliders rebuild
    int depth_ = 0;            // hierarchy depth: parents write their pose before children
    bool flipped_ = false;     // the object's rotation holds a reflection
    float angle_ = 0;          // last known angle, radians, not wrapped
    bool queued_ = false, massQueued_ = false;
    std::vector<Collider2D*> colliders_;  // attached, by serial
    // Work for the next step.
    bool hasMovePosition_ = false, hasMoveRotation_ = false;
    Vec2 movePosition_{};
    float moveRotation_ = 0;
    Vec2 restoreVelocity_{};
    float restoreAngular_ = 0;
    bool restoreLinear_ = false, restoreAngularFlag_ = false, restoreInertia_ = false;
    float restoreInertiaValue_ = 0;  // about the origin
    // Values kept while the body is not built.
    Vec2 velocity_{};
    float angularVelocity_ = 0;
    Vec2 pendingForce_{}, pendingImpulse_{};
    float pendingTorque_ = 0, pendingAngularImpulse_ = 0;
    std::vector<std::pair<Vec2, Vec2>> pendingPointForces_, pendingPointImpulses_;
    b2Joint* lockJoint_ = nullptr;  // pins frozen axes to the world
};

}  // namespace engine
