#pragma once
// A box collider: `size` in local units around `offset`.
#include "engine/physics/collider.h"

namespace engine {

class BoxCollider2D : public Collider2D {
public:
    Vec2 size{1, 1};

    void SetSize(Vec2 s);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
