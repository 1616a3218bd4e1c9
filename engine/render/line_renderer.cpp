/*
 * Draws a polyline as one quad per segment, with width and colour blended from start to end. Draw
 * takes each point to world space, then to pixels through the camera, and widens the segment
 * there.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/render/renderer_fields.h"

namespace engine {

RB_COMPONENT(LineRenderer) {
    f.Field("positions", &LineRenderer::positions, range::kPosition);
    f.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    f.Field("startWidth", &LineRenderer::startWidth, range::kNonNegative);
    f.Field("endWidth", &LineRenderer::endWidth, range::kNonNegative);
    f.Field("startColor", &LineRenderer::startColor);
    f.Field("endColor", &LineRenderer::endColor);
    DescribeRendererFields(f);
}

// Shrinking drops points from the end; a negative count empties the line.
void LineRenderer::SetPositionCount(int n) { positions.resize(static_cast<size_t>(std::max(0, n))); }

// An index outside the current count is ignored, so the count has to be raised before new points
// are set.
void LineRenderer::SetPosition(int index, Vec3 p) {
    if (index >= 0 && index < positionCount()) positions[index] = p;
}

Vec3 LineRenderer::GetPosition(int index) const {
    return index >= 0 && index < positionCount() ? positions[index] : Vec3{};
}

void LineRenderer::Draw(Painter& painter, const Camera& camera) {
    const int n = positionCount();
    if (n < 2) return;
    const Affine2 m = transform().localToWorld();
    auto world = [&](int i) { return useWorldSpace ? positions[i].xy() : m.apply(positions[i].xy()); };
    // Zero when the camera shows no height, which leaves the one-pixel minimum to decide the
    // width.
    const float pxPerUnit = camera.unitsPerPixel() > 0 ? 1 / camera.unitsPerPixel() : 0;
    for (int i = 0; i + 1 < n; ++i) {
        // The blend follows the point's index, not the length covered: three points get 0, 0.5 and
        // 1 however far apart they are.
        const float t0 = static_cast<float>(i) / (n - 1), t1 = static_cast<float>(i + 1) / (n - 1);
        const Vec2 a = camera.WorldToScreenPoint(world(i)), b = camera.WorldToScreenPoint(world(i + 1));
        const Vec2 dir = (b - a).normalized();
        // Coinciding points give no direction to widen across.
        if (dir.sqrLength() == 0) continue;
        const Vec2 normal{-dir.y, dir.x};
        // At least a pixel wide, so a thin aim line never vanishes.
        const float w0 = std::max(1.0f, Lerp(startWidth, endWidth, t0) * pxPerUnit) / 2;
        // Halved because the normal is applied to both sides: a width of 0.1 at 60 pixels per unit
        // is 6 pixels, 3 on each side.
        const float w1 = std::max(1.0f, Lerp(startWidth, endWidth, t1) * pxPerUnit) / 2;
        auto mix = [&](float t) {
            return Color{Lerp(startColor.r, endColor.r, t), Lerp(startColor.g, endColor.g, t),
                         Lerp(startColor.b, endColor.b, t), Lerp(startColor.a, endColor.a, t)};
        };
        // Corners run around the outline, and the colours below follow the same order: first and
        // last belong to a, the middle two to b.
        const Vec2 q[4] = {a - normal * w0, b - normal * w1, b + normal * w1, a + normal * w0};
        const Color c[4] = {mix(t0), mix(t1), mix(t1), mix(t0)};
        painter.FillQuad(q, c);
    }
}

}  // namespace engine
