#pragma once
// Base of the 2D colliders. A collider feeds the nearest Rigidbody2D on its object or above it;
// without one it is a static collider. Shapes follow the object's world scale (a negative x
// scale mirrors them); sizes too small for the physics engine are raised to a minimum.
//
// Public fields are designer values read when the shape is built (at the next physics step
// after it is enabled); change them at run time through the setters.
#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/physics/physics_system.h"
#include "engine/physics/layer_mask.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;

// The shapes a collider is made of, in its object's local space (before the object's scale).
struct ColliderShape {
    enum class Kind { Circle, Polygon, Segment, Capsule };
    Kind kind = Kind::Circle;
    Vec2 center{};              // circle and capsule centre
    float radius = 0;           // circle
    Vec2 size{};                // capsule: full width and height
    bool vertical = true;       // capsule: long axis along y
    std::vector<Vec2> points;   // polygon (convex, any winding) or segment (two points)
};

struct Bounds2D {
    Vec2 min, max;
    Vec2 center() const { return (min + max) * 0.5f; }
    Vec2 size() const { return max - min; }
};

class Collider2D : public Component {
public:
    Collider2D();
    ~Collider2D() override;

    // Designer values.
    bool isTrigger = false;
    Vec2 offset{};
    float friction = 0.4f;
    float bounciness = 0;
    float density = 1;  // only the ratio between a body's colliders matters: the body sets the mass

    void SetTrigger(bool on);
    void SetOffset(Vec2 o);
    void SetFriction(float f);
    void SetBounciness(float b);

    // The body this collider feeds, or null for a static collider.
    Rigidbody2D* attachedRigidbody() const {
        return attached_ || !fixtures_.empty() ? attached_ : FindRigidbody();
    }
    int layer() const;
    // Creation order: queries list colliders in it.
    uint64_t serial() const { return serial_; }

    bool OverlapPoint(Vec2 worldPoint) const;
    Bounds2D bounds() const;
    // Whether this collider touches another (or any collider on the mask) after the last step.
    bool IsTouching(const Collider2D& other) const;
    bool IsTouchingLayers(LayerMask mask = LayerMask::kAll) const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Shapes of this collider in local space, offset included.
    virtual void BuildShapes(std::vector<ColliderShape>& out) const = 0;
    // Subclasses call this when a shape value changed at run time.
    void ShapeChanged();

private:
    friend class PhysicsSystem2D;
    friend struct PhysicsSystem2D::Impl;
    PhysicsSystem2D& physics() const;
    Rigidbody2D* FindRigidbody() const;  // before the shapes are built

    mutable PhysicsSystem2D* system_ = nullptr;
    uint64_t serial_ = 0;
    Rigidbody2D* attached_ = nullptr;   // valid while built
    b2Body* ownBody_ = nullptr;         // the static body of a collider without a Rigidbody2D
    std::vector<b2Fixture*> fixtures_;
    uint64_t syncedStamp_ = 0;
    uint32_t attachedEpoch_ = 0;
    Affine2 relative_{};  // object's local map in the body frame, as the fixtures were built
    int builtLayer_ = 0;
    bool queued_ = false;
    bool registered_ = false;
};

}  // namespace engine
