/*
 * Describes a circle to the physics code as one shape with a centre and radius.
 */
#include "engine/physics/circle_collider.h"

#include "engine/physics/shared_fields.h"

namespace engine {

RB_COMPONENT(CircleCollider2D) {
    f.Field("radius", &CircleCollider2D::radius, range::kPositive);
    ColliderFields(f);
}

void CircleCollider2D::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    ColliderShape s;
    s.kind = ColliderShape::Kind::Circle;
    // The centre and radius stay in local units here; the object's scale is not applied yet.
    s.center = offset;
    s.radius = radius;
    out.push_back(std::move(s));
}

}  // namespace engine
