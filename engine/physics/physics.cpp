/*
 * Offers physics queries and settings as free functions that forward to the physics system of the
 * current world. Line casts are rewritten as ray casts, and the single overlap queries keep one
 * result of their list versions. No state is held here.
 */
#include "engine/physics/physics.h"

#include "engine/core/world.h"
#include "engine/physics/physics_system.h"

namespace engine::Physics2D {

namespace {
// Looked up on every call and not cached, so a query follows a change of current world.
PhysicsSystem2D& Current() { return PhysicsSystem2D::Of(World::Current()); }
template <class T>
T* FirstOf(const std::vector<T*>& v) {
    // Takes whatever the system listed first; nothing here sorts by distance. An empty list gives
    // null.
    return v.empty() ? nullptr : v.front();
}
}  // namespace

RaycastHit2D Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Current().Raycast(origin, direction, distance, mask);
}
std::vector<RaycastHit2D> RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    return Current().RaycastAll(origin, direction, distance, mask);
}
RaycastHit2D Linecast(Vec2 start, Vec2 end, LayerMask mask) {
    // The direction is passed at full length: (1, 1) to (4, 5) gives direction (3, 4) and distance
    // 5. This relies on Raycast measuring distance in world units, not in multiples of the
    // direction. Equal ends pass a zero direction and zero distance.
    return Current().Raycast(start, end - start, (end - start).length(), mask);
}
std::vector<RaycastHit2D> LinecastAll(Vec2 start, Vec2 end, LayerMask mask) {
    return Current().RaycastAll(start, end - start, (end - start).length(), mask);
}
RaycastHit2D CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return Current().CircleCast(origin, radius, direction, distance, mask);
}
std::vector<RaycastHit2D> CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    return Current().CircleCastAll(origin, radius, direction, distance, mask);
}
Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask) {
    // The whole list is gathered before one entry is kept, so this costs no less than
    // OverlapCircleAll.
    return FirstOf(Current().OverlapCircleAll(center, radius, mask));
}
std::vector<Collider2D*> OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    return Current().OverlapCircleAll(center, radius, mask);
}
Collider2D* OverlapBox(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    return FirstOf(Current().OverlapBoxAll(center, size, angle, mask));
}
std::vector<Collider2D*> OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    return Current().OverlapBoxAll(center, size, angle, mask);
}
Collider2D* OverlapPoint(Vec2 point, LayerMask mask) { return FirstOf(Current().OverlapPointAll(point, mask)); }
std::vector<Collider2D*> OverlapPointAll(Vec2 point, LayerMask mask) { return Current().OverlapPointAll(point, mask); }

void IgnoreCollision(const Collider2D& a, const Collider2D& b, bool ignore) { Current().IgnoreCollision(a, b, ignore); }
bool GetIgnoreCollision(const Collider2D& a, const Collider2D& b) { return Current().GetIgnoreCollision(a, b); }

Vec2 gravity() { return Current().gravity(); }
void SetGravity(Vec2 g) { Current().SetGravity(g); }

}  // namespace engine::Physics2D
