// Ray, line, circle casts and overlaps over the physics engine's broad phase.
#include <algorithm>
#include <cmath>

#include <box2d/b2_distance.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics_guard.h"
#include "engine/physics/physics_impl.h"
#include "engine/physics/rigidbody.h"

namespace engine {

namespace {
// Casts longer than this are cut: Box2D needs a finite segment.
constexpr float kMaxCastDistance = 1e5f;

// AddShape stores the collider's address in the fixture's user data. The const_cast is there to
// call GetUserData, and nothing is written through it.
Collider2D* ColliderOf(const b2Fixture* f) {
    return reinterpret_cast<Collider2D*>(const_cast<b2Fixture*>(f)->GetUserData().pointer);
}

// Copies the mask and the trigger setting, so one query applies the same rule from start to end.
struct Filter {
    uint32_t mask;
    bool triggers;
    bool Accept(const b2Fixture* f) const {
        const Collider2D* c = ColliderOf(f);
        // A fixture without a collider is turned down, so code after the filter may use the
        // pointer unchecked. The & 31 keeps the shift within 32 bits. Mask 4 accepts layer 2,
        // because 4 >> 2 leaves the lowest bit set.
        return c && ((mask >> (c->layer() & 31)) & 1u) && (triggers || !f->IsSensor());
    }
};

// Gathers candidates by bounding box. The boxes are looser than the shapes, so callers still need
// an exact test on what is found.
struct AabbQuery : b2QueryCallback {
    Filter filter;
    std::vector<b2Fixture*> found;
    explicit AabbQuery(Filter f) : filter(f) {}
    bool ReportFixture(b2Fixture* f) override {
        if (filter.Accept(f)) found.push_back(f);
        // True tells Box2D to go on; false would end the query at the first fixture.
        return true;
    }
};

// Box2D reports fixtures along a ray in no set order, so hits has to be sorted before its first
// entry means anything.
struct RayQuery : b2RayCastCallback {
    Filter filter;
    bool all;
    struct Hit {
        b2Fixture* fixture;
        b2Vec2 point, normal;
        float fraction;
    };
    std::vector<Hit> hits;
    RayQuery(Filter f, bool everything) : filter(f), all(everything) {}
    float ReportFixture(b2Fixture* f, const b2Vec2& p, const b2Vec2& n, float fraction) override {
        // Returning -1 makes Box2D carry on as if this fixture were not there.
        if (!filter.Accept(f)) return -1.0f;
        hits.push_back({f, p, n, fraction});
        // Returning the fraction shortens the ray to this hit, so farther fixtures drop out;
        // returning 1 keeps its full length so that everything on it is reported.
        return all ? 1.0f : fraction;
    }
};

// The length must be the cut one that was really cast: fraction 0.25 of a length of 20 gives
// distance 5. A collider with no rigidbody reports its own transform.
RaycastHit2D MakeHit(Collider2D* c, Vec2 point, Vec2 normal, float fraction, float length) {
    RaycastHit2D h;
    h.collider = c;
    h.rigidbody = c->attachedRigidbody();
    h.transform = h.rigidbody ? &h.rigidbody->transform() : &c->transform();
    h.point = point;
    h.normal = normal;
    h.fraction = fraction;
    h.distance = fraction * length;
    return h;
}

void SortHits(std::vector<RaycastHit2D>& hits) {
    std::sort(hits.begin(), hits.end(), [](const RaycastHit2D& a, const RaycastHit2D& b) {
        // Equal distances fall back to the serial, so the order of ties does not depend on Box2D's
        // tree.
        return a.distance != b.distance ? a.distance < b.distance : a.collider->serial() < b.collider->serial();
    });
}

// Keeps each collider's nearest hit.
void KeepNearest(std::vector<RaycastHit2D>& hits) {
    // Sorting first means that the first hit seen of a collider is its nearest, and that the
    // result stays sorted. A capsule built from two circles and a box can bring in three hits and
    // leaves with one.
    SortHits(hits);
    std::vector<RaycastHit2D> out;
    for (const auto& h : hits)
        if (std::none_of(out.begin(), out.end(), [&](const auto& o) { return o.collider == h.collider; }))
            out.push_back(h);
    hits.swap(out);
}

std::vector<Collider2D*> Colliders(std::vector<b2Fixture*> fixtures) {
    std::vector<Collider2D*> out;
    for (b2Fixture* f : fixtures) out.push_back(ColliderOf(f));
    // Sorting by serial also puts the fixtures of one collider side by side, which std::unique
    // needs to drop the repeats.
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return a->serial() < b->serial(); });
    out.erase(std::unique(out.begin(), out.end()), out.end());
    return out;
}

// Exact test behind the bounding box search. The query shape has a single child, hence index 0,
// while the fixture's children are tried one by one.
bool ShapeOverlaps(const b2Fixture* f, const b2Shape& shape, const b2Transform& xf) {
    for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i)
        if (b2TestOverlap(f->GetShape(), i, &shape, 0, f->GetBody()->GetTransform(), xf)) return true;
    return false;
}

// Works in two stages: the tree gives fixtures whose boxes meet, then ShapeOverlaps throws out
// those whose real shapes do not.
std::vector<Collider2D*> Overlap(b2World& world, const b2Shape& shape, const b2Transform& xf, Filter filter) {
    b2AABB box;
    shape.ComputeAABB(&box, xf, 0);
    AabbQuery q(filter);
    world.QueryAABB(&q, box);
    std::erase_if(q.found, [&](b2Fixture* f) { return !ShapeOverlaps(f, shape, xf); });
    return Colliders(std::move(q.found));
}

// Colliders that contain the point: what a cast starting inside them reports first.
std::vector<b2Fixture*> Containing(b2World& world, Vec2 p, Filter filter) {
    b2AABB box;
    // A point has no extent, so a tiny box around it is used to search the tree; TestPoint then
    // decides on the exact point.
    box.lowerBound = ToB2(p) - b2Vec2(1e-4f, 1e-4f);
    box.upperBound = ToB2(p) + b2Vec2(1e-4f, 1e-4f);
    AabbQuery q(filter);
    world.QueryAABB(&q, box);
    // Box2D edges have no inside and fail TestPoint, so segment colliders do not count as
    // containing a point.
    std::erase_if(q.found, [&](b2Fixture* f) { return !f->TestPoint(ToB2(p)); });
    return q.found;
}

// The ray's direction as a unit vector and its length cut to what Box2D can cast. False for a
// ray of no length; false with a log line for one Box2D cannot cast at all (a non-finite origin,
// direction or length, a zero direction).
bool Normalise(const char* call, Vec2 origin, Vec2& direction, float& distance) {
    // The distance is left out of this check because infinity is its default and is cut further
    // down.
    if (!AcceptFiniteQuery(call, {origin.x, origin.y, direction.x, direction.y})) return false;
    if (std::isnan(distance)) {
        LogQueryRefusal(call, "the length is not a number");
        return false;
    }
    // Scaled to its largest axis first, so the length of a huge direction cannot overflow.
    const float largest = std::max(std::fabs(direction.x), std::fabs(direction.y));
    if (!(largest > 0)) {
        LogQueryRefusal(call, "the direction is zero");
        return false;
    }
    // With (3e30, 4e30) the squares would overflow a float. Dividing by 4e30 gives (0.75, 1) of
    // length 1.25, and the next line turns that into (0.6, 0.8).
    direction = direction / largest;
    direction = direction / direction.length();
    // A zero or negative length is an ordinary empty result, so it is not logged.
    if (!(distance > 0)) return false;
    // Written back through the reference, so callers compute hit distances from the cut length and
    // not from infinity.
    if (distance > kMaxCastDistance) distance = kMaxCastDistance;
    // So far out that a step along the ray is lost in the origin's rounding: no segment to cast.
    if ((origin + direction * distance - origin).sqrLength() <= 0) {
        // Near 1e9 neighbouring floats lie 64 apart, so adding a step of length 1 gives back the
        // same origin.
        LogQueryRefusal(call, "the origin is too far out");
        return false;
    }
    return true;
}
}  // namespace

std::vector<RaycastHit2D> PhysicsSystem2D::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    // Bodies and colliders enabled or changed since the last step may still be queued; without
    // this the ray would miss them.
    Flush();
    std::vector<RaycastHit2D> out;
    if (!Normalise("Physics2D.RaycastAll", origin, direction, distance)) return out;
    Filter filter{mask.value, queriesHitTriggers};
    // Box2D does not report a solid shape when the ray starts inside it, so these are added by
    // hand at distance 0, with the normal facing back along the ray.
    if (queriesStartInColliders)
        for (b2Fixture* f : Containing(impl_->world, origin, filter))
            out.push_back(MakeHit(ColliderOf(f), origin, -direction, 0, distance));
    RayQuery q(filter, true);
    impl_->world.RayCast(&q, ToB2(origin), ToB2(origin + direction * distance));
    for (const auto& h : q.hits) out.push_back(MakeHit(ColliderOf(h.fixture), FromB2(h.point), FromB2(h.normal), h.fraction, distance));
    // A collider may have been added more than once, by its several fixtures; one hit per collider
    // is left, nearest first.
    KeepNearest(out);
    return out;
}

RaycastHit2D PhysicsSystem2D::Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
    Flush();
    if (!Normalise("Physics2D.Raycast", origin, direction, distance)) return {};
    Filter filter{mask.value, queriesHitTriggers};
    std::vector<RaycastHit2D> hits;
    if (queriesStartInColliders)
        for (b2Fixture* f : Containing(impl_->world, origin, filter))
            hits.push_back(MakeHit(ColliderOf(f), origin, -direction, 0, distance));
    // Nothing can be nearer than a collider around the origin, so the cast is skipped once one is
    // found.
    if (hits.empty()) {
        RayQuery q(filter, false);
        impl_->world.RayCast(&q, ToB2(origin), ToB2(origin + direction * distance));
        for (const auto& h : q.hits)
            hits.push_back(MakeHit(ColliderOf(h.fixture), FromB2(h.point), FromB2(h.normal), h.fraction, distance));
    }
    if (hits.empty()) return {};
    // The clipped ray can still have collected farther hits before the nearest one turned up.
    SortHits(hits);
    return hits.front();
}

std::vector<RaycastHit2D> PhysicsSystem2D::CircleCastAll(Vec2 origin, float radius, Vec2 direction, float distance,
                                                         LayerMask mask) {
    Flush();
    std::vector<RaycastHit2D> out;
    if (!Normalise("Physics2D.CircleCast", origin, direction, distance)) return out;
    if (!AcceptFiniteQuery("Physics2D.CircleCast (radius)", {radius})) return out;
    Filter filter{mask.value, queriesHitTriggers};
    b2CircleShape circle;
    // A negative radius counts as zero, which casts a point.
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform start(ToB2(origin), b2Rot(0));
    Vec2 end = origin + direction * distance;
    b2AABB box;
    // The box covers the whole sweep: from (0, 0) to (10, 0) with radius 1 it runs from (-1, -1)
    // to (11, 1).
    box.lowerBound = b2Min(ToB2(origin), ToB2(end)) - b2Vec2(circle.m_radius, circle.m_radius);
    box.upperBound = b2Max(ToB2(origin), ToB2(end)) + b2Vec2(circle.m_radius, circle.m_radius);
    AabbQuery q(filter);
    impl_->world.QueryAABB(&q, box);
    for (b2Fixture* f : q.found) {
        Collider2D* c = ColliderOf(f);
        // A collider touched at the start is either reported at distance 0 or, with
        // queriesStartInColliders off, left out for the whole cast.
        if (ShapeOverlaps(f, circle, start)) {
            if (queriesStartInColliders) {
                RaycastHit2D h = MakeHit(c, origin, -direction, 0, distance);
                h.centroid = origin;
                out.push_back(h);
            }
            continue;
        }
        for (int32 i = 0; i < f->GetShape()->GetChildCount(); ++i) {
            b2ShapeCastInput in;
            in.proxyA.Set(f->GetShape(), i);
            in.proxyB.Set(&circle, 0);
            in.transformA = f->GetBody()->GetTransform();
            in.transformB = start;
            // The fixture stands still and the circle does the moving, so res.lambda is the share
            // of the circle's path covered at contact.
            in.translationB = ToB2(direction * distance);
            b2ShapeCastOutput res;
            if (!b2ShapeCast(&res, &in)) continue;
            RaycastHit2D h = MakeHit(c, FromB2(res.point), FromB2(res.normal), res.lambda, distance);
            // Makes the normal point against the motion, as it does for rays.
            if (Dot(h.normal, direction) > 0) h.normal = -h.normal;
            // The centre of the circle at contact, not the touching point: 0.3 of a cast of 10
            // along x from the origin gives (3, 0).
            h.centroid = origin + direction * (distance * res.lambda);
            out.push_back(h);
        }
    }
    KeepNearest(out);
    return out;
}

RaycastHit2D PhysicsSystem2D::CircleCast(Vec2 origin, float radius, Vec2 direction, float distance, LayerMask mask) {
    // Runs the full cast and takes the front, which KeepNearest has made the nearest.
    auto hits = CircleCastAll(origin, radius, direction, distance, mask);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapCircleAll(Vec2 center, float radius, LayerMask mask) {
    // Checked before Flush, so a refused call leaves the queues as they are.
    if (!AcceptFiniteQuery("Physics2D.OverlapCircle", {center.x, center.y, radius})) return {};
    Flush();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    return Overlap(impl_->world, circle, b2Transform(ToB2(center), b2Rot(0)), {mask.value, queriesHitTriggers});
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapBoxAll(Vec2 center, Vec2 size, float angle, LayerMask mask) {
    if (!AcceptFiniteQuery("Physics2D.OverlapBox", {center.x, center.y, size.x, size.y, angle})) return {};
    Flush();
    b2PolygonShape box;
    // SetAsBox takes half sizes, so a width of 4 goes in as 2. Zero or negative sizes are raised
    // to the smallest shape Box2D is given.
    box.SetAsBox(std::max(size.x * 0.5f, kMinShapeSize * 0.5f), std::max(size.y * 0.5f, kMinShapeSize * 0.5f));
    return Overlap(impl_->world, box, b2Transform(ToB2(center), b2Rot(angle * kDeg2Rad)),
                   {mask.value, queriesHitTriggers});
}

std::vector<Collider2D*> PhysicsSystem2D::OverlapPointAll(Vec2 point, LayerMask mask) {
    if (!AcceptFiniteQuery("Physics2D.OverlapPoint", {point.x, point.y})) return {};
    Flush();
    return Colliders(Containing(impl_->world, point, {mask.value, queriesHitTriggers}));
}

}  // namespace engine
