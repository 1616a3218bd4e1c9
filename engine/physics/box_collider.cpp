/*
 * Describes a box to the physics code as one four-point polygon and exposes its size as a positive
 * designer field.
 */
#include "engine/physics/box_collider.h"

#include "engine/physics/shared_fields.h"

namespace engine {

RB_COMPONENT(BoxCollider2D) {
    f.Field("size", &BoxCollider2D::size, range::kPositive);
    ColliderFields(f);
}

void BoxCollider2D::SetSize(Vec2 s) {
    size = s;
    ShapeChanged();
}

void BoxCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    Vec2 h = size * 0.5f;
    ColliderShape s;
    s.kind = ColliderShape::Kind::Polygon;
    // Corners run counter-clockwise; size (2, 1) at offset (3, 0) spans x 2 to 4 and y -0.5 to
    // 0.5.
    s.points = {offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y}, offset + Vec2{-h.x, h.y}};
    out.push_back(std::move(s));
}

}  // namespace engine
