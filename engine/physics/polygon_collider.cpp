/*
 * Turns one closed outline into convex pieces that Box2D accepts. BuildShapes shifts the points by
 * the collider's offset, produces nothing for fewer than three points, makes the winding
 * counter-clockwise, then cuts a convex outline into a fan or hands a concave one to ear clipping.
 * The convexity and triangle tests depend on that winding, so the reversal has to come first.
 */
#include "engine/physics/polygon_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/shared_fields.h"

namespace engine {

RB_COMPONENT(PolygonCollider2D) {
    f.Field("points", &PolygonCollider2D::points, range::kPosition);
    ColliderFields(f);
}

void PolygonCollider2D::SetPoints(std::vector<Vec2> p) {
    points = std::move(p);
    ShapeChanged();
}

namespace {
constexpr size_t kMaxPiece = 8;  // Box2D's vertex limit per convex polygon

// Shoelace sum: positive for a counter-clockwise outline, negative for a clockwise one, so the
// sign gives the winding. The default unit square gives four terms of 0.5, halved to 1.
float SignedArea(const std::vector<Vec2>& p) {
    float a = 0;
    for (size_t i = 0; i < p.size(); ++i) a += Cross(p[i], p[(i + 1) % p.size()]);
    return a * 0.5f;
}

bool IsConvex(const std::vector<Vec2>& p, float sign) {
    for (size_t i = 0; i < p.size(); ++i) {
        Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        if (Cross(b - a, c - b) * sign < -1e-9f) return false;
    }
    return true;
}

bool InTriangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    float d1 = Cross(b - a, p - a), d2 = Cross(c - b, p - b), d3 = Cross(a - c, p - c);
    return d1 >= 0 && d2 >= 0 && d3 >= 0;
}

// Ear clipping of a counter-clockwise simple outline.
std::vector<std::vector<Vec2>> Triangulate(std::vector<Vec2> p) {
    std::vector<std::vector<Vec2>> out;
    size_t guard = p.size() * p.size() + 8;
    while (p.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < p.size(); ++i) {
            size_t ia = (i + p.size() - 1) % p.size(), ic = (i + 1) % p.size();
            Vec2 a = p[ia], b = p[i], c = p[ic];
            if (Cross(b - a, c - b) <= 0) continue;  // reflex or flat corner
            // A corner is an ear only if no other vertex lies in its triangle. InTriangle counts
            // the border as inside, so a vertex touching an edge also blocks the cut.
            bool empty = true;
            for (size_t k = 0; k < p.size() && empty; ++k)
                if (k != ia && k != i && k != ic && InTriangle(p[k], a, b, c)) empty = false;
            if (!empty) continue;
            out.push_back({a, b, c});
            p.erase(p.begin() + static_cast<long>(i));
            clipped = true;
            break;
        }
        if (!clipped) break;  // not a simple outline: keep what we have
    }
    if (p.size() == 3) out.push_back(p);
    return out;
}
}  // namespace

void PolygonCollider2D::BuildShapes(std::vector<ColliderShape>& out) const {
    std::vector<Vec2> p;
    for (Vec2 v : points) p.push_back(v + offset);
    if (p.size() < 3) return;
    float area = SignedArea(p);
    auto emit = [&out](std::vector<Vec2> piece) {
        ColliderShape s;
        s.kind = ColliderShape::Kind::Polygon;
        s.points = std::move(piece);
        out.push_back(std::move(s));
    };
    if (std::fabs(area) < 1e-12f) {
        emit(p);  // degenerate: the builder raises it to a minimal box
        return;
    }
    if (area < 0) std::reverse(p.begin(), p.end());
    if (IsConvex(p, 1.0f)) {
        // A fan of convex pieces within the vertex limit.
        for (size_t start = 1; start + 1 < p.size(); start += kMaxPiece - 2) {
            // Every piece starts at p[0], and the next one begins at the vertex the last one ended
            // on, so no gap is left. With 10 points the pieces are 0 to 7, then 0, 7, 8, 9.
            std::vector<Vec2> piece{p[0]};
            for (size_t i = start; i < p.size() && piece.size() < kMaxPiece; ++i) piece.push_back(p[i]);
            emit(std::move(piece));
        }
        return;
    }
    for (auto& tri : Triangulate(p)) emit(std::move(tri));
}

}  // namespace engine
