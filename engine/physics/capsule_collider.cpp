/*
 * Describes a capsule to the physics code as one shape built from its size, direction and offset,
 * and queues a change when a setter alters them.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/physics/shared_fields.h"

namespace engine {

RB_COMPONENT(CapsuleCollider2D) {
    f.Field("size", &CapsuleCollider2D::size, range::kPositive);
    f.Field("direction", &CapsuleCollider2D::direction);
    ColliderFields(f);
}

void CapsuleCollider2D::SetSize(Vec2 s) {
    size = s;
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D d) {
    direction = d;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Capsule;
    s.center = offset;
    s.size = size;
    // Only the axis flag depends on direction; size is passed on as width and height, unswapped.
    s.vertical = direction == CapsuleDirection2D::Vertical;
    out.push_back(std::move(s));
}

}  // namespace engine
