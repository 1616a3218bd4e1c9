#pragma once
// A circle collider. Under a non-uniform scale the radius follows the larger axis.
#include "engine/physics/collider.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

    void SetRadius(float r);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
