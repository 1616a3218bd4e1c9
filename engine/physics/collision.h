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

// The contact points of a collision, worked out when first read (most contact steps never
// look at them). Copies hold their own points.
class ContactList {
public:
    using Source = void (*)(const void* pair, bool flip, std::vector<ContactPoint2D>& out);

    ContactList() = default;
    ContactList(const ContactList& o) : points_(o.points()), filled_(true) {}
    ContactList& operator=(const ContactList& o) {
        if (this != &o) points_ = o.points(), filled_ = true, source_ = nullptr;
        return *this;
    }

    size_t size() const { return points().size(); }
    bool empty() const { return points().empty(); }
    const ContactPoint2D& operator[](size_t i) const { return points()[i]; }
    std::vector<ContactPoint2D>::const_iterator begin() const { return points().begin(); }
    std::vector<ContactPoint2D>::const_iterator end() const { return points().end(); }

    // Used by the physics system while it dispatches.
    void Reset(Source source, const void* pair, bool flip) {
        source_ = source, pair_ = pair, flip_ = flip, filled_ = false;
    }

private:
    const std::vector<ContactPoint2D>& points() const {
        if (!filled_) {
            points_.clear();
            if (source_) source_(pair_, flip_, points_);
            filled_ = true;
        }
        return points_;
    }
    mutable std::vector<ContactPoint2D> points_;
    mutable bool filled_ = true;
    Source source_ = nullptr;
    const void* pair_ = nullptr;
    bool flip_ = false;
};

struct Collision2D {
    Collider2D* collider = nullptr;         // the touching collider (never null)
    Collider2D* otherCollider = nullptr;    // this object's collider (never null)
    Rigidbody2D* rigidbody = nullptr;       // the touching collider's body; null for a static collider
    Rigidbody2D* otherRigidbody = nullptr;  // this collider's body, or null
    GameObject* gameObject = nullptr;       // the touching body's object, else the touching collider's
    Transform* transform = nullptr;         // gameObject's transform
    Vec2 relativeVelocity;                  // the touching party's velocity minus ours when contact began
    ContactList contacts;                   // empty on exit

    int contactCount() const { return static_cast<int>(contacts.size()); }
    const ContactPoint2D& GetContact(int i) const { return contacts[static_cast<size_t>(i)]; }
};

}  // namespace engine
