/*
 * Registers the points of an open line as component data and turns each pair of neighbours into
 * one segment shape, shifted by the offset.
 */
#include "engine/physics/edge_collider.h"

#include "engine/physics/shared_fields.h"

namespace engine {

RB_COMPONENT(EdgeCollider2D) {
    // A line needs two ends; a single point has no side to touch.
    f.Field("points", &EdgeCollider2D::points, range::kPosition, [](const std::vector<Vec2>& points) {
        if (points.size() < 2) throw FieldError("expected at least two points, got " + std::to_string(points.size()));
    });
    ColliderFields(f);
}

void EdgeCollider2D::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    ShapeChanged();
}

void EdgeCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    // Comparing i + 1 keeps an empty list from wrapping below zero; three points give two
    // segments, one point gives none.
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Segment;
        s.points = {points[i] + offset, points[i + 1] + offset};
        out.push_back(std::move(s));
    }
}

}  // namespace engine
