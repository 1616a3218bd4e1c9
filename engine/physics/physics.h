/*
 * Gives component code a world-free way to cast rays and circles, test overlaps and change
 * settings. Casts and overlaps come in pairs, one returning a single result and one ending in All
 * that returns a vector. Their layer masks default to letting each layer through, and cast lengths
 * default to infinity.
 */
#pragma once
// Queries and settings of the current world's 2D physics, for component code. Colliders come
// back in creation order; hits along a ray by distance. Masks select layers; triggers are
// found unless PhysicsSystem2D::queriesHitTriggers is off.
#include <limits>
#include <vector>

#include "engine/core/math.h"
#include "engine/physics/layer_mask.h"
#include "engine/physics/raycast_hit.h"

namespace engine {

// A forward declaration is enough, because the functions below use colliders through pointers and
// references.
class Collider2D;

namespace Physics2D {

inline constexpr float kInfinity = std::numeric_limits<float>::infinity();
inline constexpr uint32_t AllLayers = LayerMask::kAll;
inline constexpr uint32_t DefaultRaycastLayers = LayerMask::kAll;

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance = kInfinity,
                     LayerMask mask = DefaultRaycastLayers);
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance = kInfinity,
                                     LayerMask mask = DefaultRaycastLayers);
// Takes two end points instead of a direction and a length.
RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask = DefaultRaycastLayers);
std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, LayerMask mask = DefaultRaycastLayers);
RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                        LayerMask mask = DefaultRaycastLayers);
std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance = kInfinity,
                                        LayerMask mask = DefaultRaycastLayers);

Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = AllLayers);
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask = AllLayers);
// PhysicsSystem2D::OverlapBoxAll reads size as full width and height and angle as degrees.
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask = AllLayers);
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask = AllLayers);
Collider2D* OverlapPoint(Vec2 point, LayerMask mask = AllLayers);
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask = AllLayers);

// Passing false for ignore takes the pair off the ignore list again.
void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore = true);
bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b);

Vec2 gravity();
// A new physics world starts with gravity (0, -9.81).
void SetGravity(Vec2 g);

}  // namespace Physics2D
}  // namespace engine
