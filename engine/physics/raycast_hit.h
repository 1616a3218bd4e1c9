#pragma once
// The result of a ray, line or circle cast.
#include "engine/core/math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class Transform;

struct RaycastHit2D {
    Collider2D* collider = nullptr;    // null when nothing was hit
    Rigidbody2D* rigidbody = nullptr;  // the collider's body, or null
    Transform* transform = nullptr;    // the body's object, else the collider's
    Vec2 point;                        // where the cast met the collider
    Vec2 normal;                       // surface normal there
    Vec2 centroid;                     // circle casts: the circle's centre at the hit
    float distance = 0;                // from the origin along the direction
    float fraction = 0;                // distance over the cast's length

    explicit operator bool() const { return collider != nullptr; }
};

}  // namespace engine
