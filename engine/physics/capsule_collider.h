/*
 * Declares the capsule collider and the direction naming its long axis, with the text names of
 * that direction.
 */
#pragma once
// A capsule: a box of `size` whose short ends are half circles.
#include <string_view>
#include <utility>

#include "engine/physics/collider.h"

namespace engine {

enum class CapsuleDirection2D { Vertical, Horizontal };

// Pairs each direction with its text name; a new enumerator needs its own entry here.
template <>
struct EnumNames<CapsuleDirection2D> {
    static constexpr std::pair<std::string_view, CapsuleDirection2D> values[] = {
        {"Vertical", CapsuleDirection2D::Vertical},
        {"Horizontal", CapsuleDirection2D::Horizontal},
    };
};

class CapsuleCollider2D : public Collider2D {
public:
    Vec2 size{0.5f, 1};
    // Changing this leaves size as it is, so turning a capsule on its side usually means swapping
    // width and height too.
    CapsuleDirection2D direction = CapsuleDirection2D::Vertical;

    void SetSize(Vec2 s);
    void SetDirection(CapsuleDirection2D d);

protected:
    void BuildShapes(std::vector<ColliderShape>& out) const override;
};

}  // namespace engine
