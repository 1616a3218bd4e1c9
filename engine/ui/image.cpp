/*
 * Draws an image as a plain quad, as nine slices or as a partly filled shape. DrawGraphic drops
 * fully transparent images, works out the part of the rectangle that keeps the sprite's aspect,
 * and picks the path by type. Shapes are built in 0..1 of the rectangle or the sprite, and
 * ScreenPointAt turns them into screen points last, so the drawing code holds no screen
 * coordinates of its own.
 */
#include "engine/ui/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RB_COMPONENT(Image) {
    f.Field("sprite", &Image::sprite);
    // A pointer to an inherited member has the base's type, Color Graphic::*; the cast makes it a
    // member pointer of Image like the others here.
    f.Field("color", static_cast<Color Image::*>(&Graphic::color));
    f.Field("raycastTarget", static_cast<bool Image::*>(&Graphic::raycastTarget));
    f.Field("imageType", &Image::type);  // "type" names the component itself
    f.Field("fillMethod", &Image::fillMethod);
    f.Field("fillOrigin", &Image::fillOrigin);
    f.Field("fillClockwise", &Image::fillClockwise);
    f.Field("fillAmount", &Image::fillAmount, range::kProbability);
    f.Field("preserveAspect", &Image::preserveAspect);
}

void Image::SetFillAmount(float amount) { fillAmount = std::clamp(amount, 0.0f, 1.0f); }

bool Image::SetAnimatedValue(std::string_view property, float value) {
    if (property == "fillAmount") {
        SetFillAmount(value);
        return true;
    }
    return Graphic::SetAnimatedValue(property, value);
}

namespace {

// UV of a point given in 0..1 of the sprite's rectangle.
Vec2 Uv(const Sprite* s, Vec2 n) {
    if (!s || !s->texture) return n;
    const float w = static_cast<float>(s->texture->width()), h = static_cast<float>(s->texture->height());
    // The sprite may be one part of a larger texture: a rect at x 64, 128 wide, in a 256 wide
    // texture puts n.x 0.5 at (64 + 64) / 256 = 0.5.
    return {(s->rect.x + n.x * s->rect.width) / w, (s->rect.y + n.y * s->rect.height) / h};
}

}  // namespace

void Image::DrawGraphic(Painter& painter, const RectTransform& rect, float scale) {
    const Color c = drawColor();
    if (c.a <= 0) return;
    SpritePtr s = sprite.get();
    Vec2 lo{0, 0}, hi{1, 1};  // drawn part of the rectangle, 0..1
    if (preserveAspect && s && s->rect.width > 0 && s->rect.height > 0 && rect.size().x > 0 && rect.size().y > 0) {
        const float want = static_cast<float>(s->rect.width) / s->rect.height;
        const float have = rect.size().x / rect.size().y;
        if (have > want) {
            // A square sprite in a 200 by 100 rectangle has want 1 and have 2, so k is 0.5 and the
            // drawn part runs from 0.25 to 0.75, centred.
            const float k = want / have;
            lo.x = (1 - k) / 2, hi.x = 1 - lo.x;
        } else {
            const float k = have / want;
            lo.y = (1 - k) / 2, hi.y = 1 - lo.y;
        }
    }
    if (type == ImageType::Filled) {
        DrawFilled(painter, rect, s.get(), lo, hi);
        return;
    }
    // The aspect box is not passed on here, so slices cover the whole rectangle. A sliced image
    // without a sprite or border falls through to the plain quad.
    if (type == ImageType::Sliced && s && s->hasBorder()) {
        DrawSliced(painter, rect, *s, scale);
        return;
    }
    const Vec2 q[4] = {rect.ScreenPointAt(lo), rect.ScreenPointAt({hi.x, lo.y}), rect.ScreenPointAt(hi),
                       rect.ScreenPointAt({lo.x, hi.y})};
    if (s) painter.DrawTexture(s->texture, s->rect, q, c);
    else painter.FillQuad(q, c);
}

void Image::DrawFilled(Painter& painter, const RectTransform& rect, const Sprite* s, Vec2 lo, Vec2 hi) {
    // fillAmount can also be written directly, past SetFillAmount, so the range is enforced again
    // before drawing.
    const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    const Color c = drawColor();
    TexturePtr tex = s ? s->texture : nullptr;
    std::vector<Painter::Vertex> v;
    std::vector<int> idx;
    auto vertex = [&](Vec2 n) {  // n in 0..1 of the sprite
        // One n gives both the place and the texture point, so a partial fill crops the sprite
        // instead of squeezing it.
        v.push_back({rect.ScreenPointAt({Lerp(lo.x, hi.x, n.x), Lerp(lo.y, hi.y, n.y)}), c, Uv(s, n)});
        return static_cast<int>(v.size()) - 1;
    };
    if (fillMethod == FillMethod::Radial360) {
        // A fan around the centre from the origin edge, swept through `amount` of a full turn.
        static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
        const float start = kStart[std::clamp(fillOrigin, 0, 3)] * std::numbers::pi_v<float> / 180;
        // Angles grow counter-clockwise, so a clockwise sweep is negative: from the top (90
        // degrees), an amount of 0.25 sweeps -90 degrees and ends at the right, filling the upper
        // right quarter.
        const float sweep = amount * 2 * std::numbers::pi_v<float> * (fillClockwise ? -1 : 1);
        const int steps = std::max(2, static_cast<int>(std::ceil(amount * 64)));
        const int centre = vertex({0.5f, 0.5f});
        int prev = -1;
        for (int i = 0; i <= steps; ++i) {
            const float a = start + sweep * i / steps;
            // Project the ray onto the unit square so the fan fills the rectangle's corners.
            const float dx = std::cos(a), dy = std::sin(a);
            // Stretches the ray until its longer component is 0.5: at 45 degrees both are about
            // 0.707, k is about 0.707 and the point is the corner (1, 1). Sine and cosine are not
            // both zero, so the divisor stays above 0.
            const float k = 0.5f / std::max(std::fabs(dx), std::fabs(dy));
            const int cur = vertex({0.5f + dx * k, 0.5f + dy * k});
            // The first rim point has no predecessor; each later one closes a triangle with the
            // centre.
            if (prev >= 0) idx.insert(idx.end(), {centre, prev, cur});
            prev = cur;
        }
    } else {
        Vec2 a{0, 0}, b{1, 1};
        const bool horizontal = fillMethod == FillMethod::Horizontal;
        float& from = horizontal ? a.x : a.y;
        float& to = horizontal ? b.x : b.y;
        // Origin 0 fills from the left or bottom, any other value from the right or top: amount
        // 0.3 then covers 0.7 to 1.
        if (fillOrigin == 0) to = amount;
        else from = 1 - amount;
        const int i0 = vertex(a), i1 = vertex({b.x, a.y}), i2 = vertex(b), i3 = vertex({a.x, b.y});
        idx = {i0, i1, i2, i0, i2, i3};
    }
    painter.DrawTriangles(tex, v, idx);
}

void Image::DrawSliced(Painter& painter, const RectTransform& rect, const Sprite& s, float scale) {
    // Borders keep their pixel size on screen (one texture pixel per canvas unit), shrunk
    // together when the rectangle is smaller than both borders.
    const Vec2 size = rect.size();
    if (size.x <= 0 || size.y <= 0 || s.rect.width <= 0 || s.rect.height <= 0) return;
    (void)scale;
    float bl = static_cast<float>(s.border[0]), bb = static_cast<float>(s.border[1]);
    float br = static_cast<float>(s.border[2]), bt = static_cast<float>(s.border[3]);
    // Borders of 20 and 20 in a width of 30 give kx 0.75, so each shrinks to 15 and they meet in
    // the middle at 0.5.
    const float kx = bl + br > size.x ? size.x / (bl + br) : 1.0f;
    const float ky = bb + bt > size.y ? size.y / (bb + bt) : 1.0f;
    const float xs[4] = {0, bl * kx / size.x, 1 - br * kx / size.x, 1};
    const float ys[4] = {0, bb * ky / size.y, 1 - bt * ky / size.y, 1};
    // Texture columns and rows of the slices, in whole texture pixels.
    const int tx[4] = {s.rect.x, s.rect.x + s.border[0], s.rect.x + s.rect.width - s.border[2], s.rect.x + s.rect.width};
    const int ty[4] = {s.rect.y, s.rect.y + s.border[1], s.rect.y + s.rect.height - s.border[3],
                       s.rect.y + s.rect.height};
    const Color c = drawColor();
    // Nine quads, each a rectangle of the texture: the painter draws a quad by its fastest path.
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            // Slices without area are skipped, such as the column of a zero border or a middle
            // squeezed out by shrunken borders.
            if (tx[i + 1] <= tx[i] || ty[j + 1] <= ty[j] || xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            const Vec2 q[4] = {rect.ScreenPointAt({xs[i], ys[j]}), rect.ScreenPointAt({xs[i + 1], ys[j]}),
                               rect.ScreenPointAt({xs[i + 1], ys[j + 1]}), rect.ScreenPointAt({xs[i], ys[j + 1]})};
            painter.DrawTexture(s.texture, {tx[i], ty[j], tx[i + 1] - tx[i], ty[j + 1] - ty[j]}, q, c);
        }
}

}  // namespace engine::ui
