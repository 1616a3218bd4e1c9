#pragma once
// An open line of segments through `points`, solid from both sides.
#include "engine/physics/collider.h"

namespace engine {

class EdgeCollider2D : public Collider2D {
public:
    std::vector<Vec2> points{{-0.5f, 0}, {0.5f, 0}};

    void SetPoints(std::vector<Vec2> p);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
