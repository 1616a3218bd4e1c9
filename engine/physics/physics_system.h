#pragma once
// The 2D physics of one World, over Box2D: owns the physics engine's world, steps it in the
// world's fixed steps, keeps bodies and transforms in agreement and dispatches contacts.
// A World gets one on first use (PhysicsSystem2D::Of(world)); components find it themselves.
//
// Each fixed step: build what was enabled since the last step, take placements changed from
// outside (transforms set, parents moved, objects mirrored), apply move requests, step the
// physics engine, write dynamic bodies' poses to their transforms, then dispatch the contacts
// buffered during the step. Contact steps therefore run outside the physics engine's step and
// may create, destroy and change anything.
//
// Units: one world unit is one physics metre; angles in the API are degrees.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world_system.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

class b2World;

namespace engine {

class Collider2D;
class Joint2D;
class Rigidbody2D;
class World;

class PhysicsSystem2D : public WorldSystem {
public:
    explicit PhysicsSystem2D(World& world);
    ~PhysicsSystem2D() override;

    // The world's physics, created and plugged in on first use.
    static PhysicsSystem2D& Of(World& world);
    static PhysicsSystem2D* Find(const World& world);

    World& world() const { return world_; }

    Vec2 gravity() const;
    void SetGravity(Vec2 g);
    int velocityIterations = 8;
    int positionIterations = 3;
    bool queriesHitTriggers = true;
    // A ray that starts inside a collider reports it at distance 0.
    bool queriesStartInColliders = true;

    // Collision filter beyond the layer matrix.
    void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
    bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) const;
    // Re-reads the layer matrix for existing contacts (after changing world.layers()).
    void RefilterAll();

    // Queries; the world as of the last step, plus everything built since.
    RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask);
    RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask);
    std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                            LayerMask mask);
    std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask);
    std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask);
    std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask);

    // Builds everything enabled since the last step (done by every step and query).
    void Flush();

    int bodyCount() const;
    int jointCount() const;
    int stepCount() const { return stepCount_; }
    // For benchmarks: while timeSteps is on, the CPU seconds (of the stepping thread) of the
    // steps so far: whole steps, and the part in the contact steps dispatched at their end.
    bool timeSteps = false;
    struct StepTimes {
        double whole = 0;
        double contacts = 0;
    };
    const StepTimes& stepTimes() const;

    void FixedStep(float dt) override;
    void ComponentDestroyed(Component& c) override;

    // Internal steps used by the physics components.
    struct Impl;
    Impl& impl() { return *impl_; }

private:
    World& world_;
    std::unique_ptr<Impl> impl_;
    int stepCount_ = 0;
};

}  // namespace engine
