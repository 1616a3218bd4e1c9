#pragma once
// What a contact step receives. Seen from one object: `otherCollider` is its own collider,
// `collider`, `rigidbody` and `gameObject` are the party it touched.
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Collider2D;
class GameObject;
class Rigidbody2D;
class Transform;

struct ContactPoint2D {
    Vec2 point;
    Vec2 normal;           // unit, pointing from the other party toward this object
    float separation = 0;  // negative when overlapping
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the touching collider (never null)
    Collider2D* otherCollider = nullptr;    // this object's collider (never null)
    Rigidbody2D* rigidbody = nullptr;       // the touching collider's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, or null
    GameObject* gameObject = nullptr;       // the touching body's object, else the touching collider's
    Transform* transform = nullptr;         // gameObject's transform
    Vec2 relativeVelocity;                  // the touching party's velocity minus ours when contact began
    std::vector<ContactPoint2D> contacts;   // may be empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts[i]; }
};

}  // namespace engine
