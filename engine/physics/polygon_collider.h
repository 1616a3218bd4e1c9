#pragma once
// A polygon collider from one closed outline (any winding, convex or not; a concave outline
// is split into triangles).
#include "engine/physics/collider.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};

    void SetPoints(std::vector<Vec2> p);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
