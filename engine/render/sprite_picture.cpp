/*
 * Draws sprites by inverse mapping: for sample points within a picture pixel it solves for the
 * place in the sprite's rectangle, reads the texture there and averages. ComposePicture measures
 * the common bounds, picks one scale and origin for all sprites, then calls Draw for each in list
 * order, which matters because BlendOver mixes with what is already there. Colours pass between
 * the steps unmultiplied: each average is weighted by alpha and divided by the summed alpha at the
 * end.
 */
#include "engine/render/sprite_picture.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Starts inside out, so the first Add sets both corners and a box without points counts as empty,
// as does one without width or height.
struct Bounds {
    Vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    void Add(Vec2 p) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    bool empty() const { return hi.x <= lo.x || hi.y <= lo.y; }
};

Color Sample(const Texture& tex, const PixelRect& r, float u, float v) {
    // Bilinear, inside the sprite's own rectangle of the texture.
    const float x = r.x + std::clamp(u, 0.0f, 1.0f) * r.width - 0.5f;
    // Texel centres lie at half positions, hence the half taken off: in a rectangle 4 wide at x 0,
    // u = 0.5 gives x = 1.5, an equal mix of texels 1 and 2.
    const float y = r.y + std::clamp(v, 0.0f, 1.0f) * r.height - 0.5f;
    const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
    const float fx = x - x0, fy = y - y0;
    auto at = [&](int px, int py) {
        // Clamped to the rectangle, so a sprite's edge takes no colour from its neighbours in a
        // shared texture.
        return tex.GetPixel(std::clamp(px, r.x, r.x + r.width - 1), std::clamp(py, r.y, r.y + r.height - 1));
    };
    // Colours weighted by their alpha, so a clear neighbour's colour does not bleed in.
    Color sum{0, 0, 0, 0};
    const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
    const Color c[4] = {at(x0, y0), at(x0 + 1, y0), at(x0, y0 + 1), at(x0 + 1, y0 + 1)};
    for (int i = 0; i < 4; ++i) {
        const float k = w[i] * c[i].a;
        sum = {sum.r + c[i].r * k, sum.g + c[i].g * k, sum.b + c[i].b * k, sum.a + k};
    }
    if (sum.a <= 0) return {0, 0, 0, 0};
    return {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a};
}

void BlendOver(Texture& out, int x, int y, const Color& s) {
    if (s.a <= 0) return;
    const Color d = out.GetPixel(x, y);
    // Half-opaque over half-opaque gives 0.5 + 0.5 * 0.5 = 0.75, of which the new colour makes two
    // thirds. The early return keeps a above zero for the division in mix.
    const float a = s.a + d.a * (1 - s.a);
    const auto mix = [&](float sc, float dc) { return (sc * s.a + dc * d.a * (1 - s.a)) / a; };
    out.SetPixel(x, y, {mix(s.r, d.r), mix(s.g, d.g), mix(s.b, d.b), a});
}

void Draw(Texture& out, const PlacedSprite& p, Vec2 origin, float scale) {
    const Sprite& s = *p.sprite;
    Vec2 q[4];
    for (int i = 0; i < 4; ++i) q[i] = (p.corners[i] - origin) * scale;
    // Picture point = q0 + u (q1 - q0) + v (q3 - q0); invert for (u, v).
    const Vec2 eu = q[1] - q[0], ev = q[3] - q[0];
    // The quad's signed area in picture pixels. Near zero the map cannot be inverted and there is
    // nothing to draw; for a mirrored quad it is negative, and the sign cancels in u and v.
    const float det = eu.x * ev.y - eu.y * ev.x;
    if (std::fabs(det) < 1e-6f) return;
    Bounds b;
    for (const Vec2& c : q) b.Add(c);
    const int x0 = std::max(0, static_cast<int>(std::floor(b.lo.x))), x1 = std::min(out.width() - 1, static_cast<int>(b.hi.x));
    const int y0 = std::max(0, static_cast<int>(std::floor(b.lo.y))), y1 = std::min(out.height() - 1, static_cast<int>(b.hi.y));
    // Texture pixels under one picture pixel, along each axis: that many samples a side.
    const float across = std::max(s.rect.width / std::max(1e-3f, eu.length()), s.rect.height / std::max(1e-3f, ev.length()));
    // A rectangle 64 texels wide shown 20 pixels wide gives 3.2, so 4 samples a side, 16 a pixel.
    // The cap of 4 bounds the cost however far the sprite shrinks.
    const int n = std::clamp(static_cast<int>(std::ceil(across)), 1, 4);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            Color sum{0, 0, 0, 0};
            for (int sy = 0; sy < n; ++sy)
                for (int sx = 0; sx < n; ++sx) {
                    const Vec2 d = Vec2{x + (sx + 0.5f) / n, y + (sy + 0.5f) / n} - q[0];
                    const float u = (d.x * ev.y - d.y * ev.x) / det, v = (eu.x * d.y - eu.y * d.x) / det;
                    // Samples outside add nothing but still count in the n * n below, which
                    // smooths the edges: 8 opaque samples of 16 give alpha 0.5.
                    if (u < 0 || u > 1 || v < 0 || v > 1) continue;
                    const Color c = Sample(*s.texture, s.rect, u, v) * p.tint;
                    sum = {sum.r + c.r * c.a, sum.g + c.g * c.a, sum.b + c.b * c.a, sum.a + c.a};
                }
            if (sum.a <= 0) continue;
            BlendOver(out, x, y, {sum.r / sum.a, sum.g / sum.a, sum.b / sum.a, sum.a / (n * n)});
        }
}

}  // namespace

TexturePtr ComposePicture(const std::vector<PlacedSprite>& sprites, int longSide, int margin, PictureCrop crop) {
    Bounds all;
    for (const PlacedSprite& p : sprites)
        if (p.sprite && p.sprite->texture)
            for (const Vec2& c : p.corners) all.Add(c);
    // The margins have to leave at least one pixel, or the scale would be zero or negative.
    if (all.empty() || longSide <= 2 * margin) return nullptr;
    const Vec2 size = all.hi - all.lo;
    Bounds b;
    // Crop fractions are of the full bounds and limited to 0..1; a left at or past the right gives
    // an empty box and so null.
    b.lo = all.lo + Vec2{std::clamp(crop.left, 0.0f, 1.0f) * size.x, std::clamp(crop.bottom, 0.0f, 1.0f) * size.y};
    b.hi = all.lo + Vec2{std::clamp(crop.right, 0.0f, 1.0f) * size.x, std::clamp(crop.top, 0.0f, 1.0f) * size.y};
    if (b.empty()) return nullptr;
    const Vec2 extent = b.hi - b.lo;
    // With longSide 64, margin 2 and an extent of 3 by 1.5, the scale is 60 / 3 = 20 and the
    // picture 64 by 34.
    const float scale = (longSide - 2 * margin) / std::max(extent.x, extent.y);
    const int w = std::max(1, static_cast<int>(std::ceil(extent.x * scale))) + 2 * margin;
    const int h = std::max(1, static_cast<int>(std::ceil(extent.y * scale))) + 2 * margin;
    auto out = std::make_shared<Texture>(w, h, Color::Clear(), "picture");
    // Moved out by the margin in world units, so that b.lo lands margin pixels in from the corner.
    const Vec2 origin = b.lo - Vec2{margin / scale, margin / scale};
    // Empty rectangles are left out because Sample clamps to x + width - 1, and std::clamp needs
    // its upper limit no lower than its lower one.
    for (const PlacedSprite& p : sprites)
        if (p.sprite && p.sprite->texture && p.sprite->rect.width > 0 && p.sprite->rect.height > 0)
            Draw(*out, p, origin, scale);
    out->Apply();
    return out;
}

}  // namespace engine
