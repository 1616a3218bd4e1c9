/*
 * Fits text to its rectangle in screen pixels, renders it to a texture and draws that as a quad.
 * DrawGraphic and ScreenBlock both go through Drawn, which refuses empty, clear or zero-scaled
 * text and otherwise calls Fit; Place then turns the block's pixel size into four screen corners.
 * Fit keeps its last answer in mutable fields, so both callers share one measurement while its
 * inputs stay the same.
 */
#include "engine/ui/label.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/fonts.h"
#include "engine/render/painter.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RB_COMPONENT(Label) {
    f.Field("text", &Label::text);
    f.Field("fontSize", &Label::fontSize, range::Above(0, 1000));
    f.Field("color", static_cast<Color Label::*>(&Graphic::color));
    f.Field("raycastTarget", static_cast<bool Label::*>(&Graphic::raycastTarget));
    f.Field("alignment", &Label::alignment);
    f.Field("bold", &Label::bold);
    f.Field("wrap", &Label::wrap);
    f.Field("bestFit", &Label::bestFit);
    f.Field("minFontSize", &Label::minFontSize);
}

// A best fit searches downward in three passes: on one line, then wrapped (skipped when wrap is
// off), both from the full size to the floor, and last below the floor. With fontSize 24,
// minFontSize 12 and 2 pixels a unit, the first two try 48 to 24 and the third 23 to 1.
Label::Fitted Label::Fit(Vec2 box, float pixelsPerUnit) const {
    const int full = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    const int boxW = static_cast<int>(std::floor(box.x * pixelsPerUnit + 0.5f));
    const int boxH = static_cast<int>(std::floor(box.y * pixelsPerUnit + 0.5f));
    const int wrapPx = wrap ? boxW : 0;
    if (text.empty() || full <= 0) return {};
    const int floor =
        bestFit && minFontSize > 0 ? std::clamp(static_cast<int>(std::lround(minFontSize * pixelsPerUnit)), 1, full) : full;
    // Measured again only when the text, its size or its box changed, not every frame.
    const FitKey key{text, full, floor, boxW, boxH, bold, wrap, bestFit};
    // A fresh label's key holds empty text, which has already returned above, so the default fit
    // is never mistaken for an answer.
    if (key == lastKey_) return lastFit_;
    Fonts& fonts = Fonts::Current();
    auto at = [&](int px, int wrapWidth) {
        const Fonts::Extent e = fonts.Measure(text, px, bold, wrapWidth);
        return Fitted{px, wrapPx, e.width, e.height};
    };
    auto fits = [&](const Fitted& f) { return f.width <= boxW && f.height <= boxH; };
    Fitted found{};
    bool done = !bestFit;
    if (!bestFit) found = at(full, wrapPx);
    for (int px = full; px >= floor && !done; --px)  // one line, shrinking
        if (Fitted f = at(px, 0); fits(f)) found = f, done = true;
    for (int px = full; wrap && px >= floor && !done; --px)  // wrapped
        if (Fitted f = at(px, wrapPx); fits(f)) found = f, done = true;
    // Size 1 is accepted even when it overflows, so the search ends with something to draw.
    for (int px = floor - 1; px >= 1 && !done; --px)  // what the floor cannot hold
        if (Fitted f = at(px, wrapPx); fits(f) || px == 1) found = f, done = true;
    if (!done) found = at(floor, wrapPx);
    found.wrapPixels = wrapPx;
    lastKey_ = key;
    lastFit_ = found;
    return found;
}

float Label::PixelsPerUnit() const {
    // Drawn at the size it appears on screen (canvas and element scale), so glyphs are never
    // stretched.
    return std::sqrt(std::fabs(transform().localToWorld().det()));
}

void Label::Place(const RectTransform& rect, int width, int height, Vec2 q[4]) const {
    // Text block size in the rectangle's units, placed by the alignment.
    const float pixelsPerUnit = PixelsPerUnit();
    const Vec2 size = rect.size();
    // A block 100 pixels wide at 2 pixels a unit takes 50 units; in a 200-unit rectangle with
    // AnchorX 0.5 it starts at 75.
    const float w = width / pixelsPerUnit, h = height / pixelsPerUnit;
    const float x0 = (size.x - w) * AnchorX(alignment), y0 = (size.y - h) * AnchorY(alignment);
    auto at = [&](float x, float y) { return rect.ScreenPointAt({size.x > 0 ? x / size.x : 0, size.y > 0 ? y / size.y : 0}); };
    q[0] = at(x0, y0), q[1] = at(x0 + w, y0), q[2] = at(x0 + w, y0 + h), q[3] = at(x0, y0 + h);
    // Unrotated text lands on whole pixels so it stays crisp.
    if (std::fabs(q[0].y - q[1].y) < 1e-3f) {
        // The bottom-left corner sets one shift for all four, so the block keeps its size: a
        // corner at (10.3, 20.6) moves everything by (-0.3, 0.4).
        const Vec2 shift{std::round(q[0].x) - q[0].x, std::round(q[0].y) - q[0].y};
        for (int i = 0; i < 4; ++i) q[i] += shift;
    }
}

bool Label::Drawn(const RectTransform& rect, Fitted& fit) const {
    // Place divides by the pixels per unit, so a zero scale has to stop here.
    if (text.empty() || drawColor().a <= 0 || PixelsPerUnit() <= 0) return false;
    fit = Fit(rect.size(), PixelsPerUnit());
    return fit.width > 0 && fit.height > 0;
}

bool Label::ScreenBlock(Vec2& lo, Vec2& hi, int* pixelSize) const {
    const RectTransform* rect = rectTransform();
    Fitted fit;
    if (!rect || !Drawn(*rect, fit)) return false;
    Vec2 q[4];
    Place(*rect, fit.width, fit.height, q);
    lo = hi = q[0];
    for (const Vec2& p : q) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    if (pixelSize) *pixelSize = fit.pixelSize;
    return true;
}

void Label::DrawGraphic(Painter& painter, const RectTransform& rect, float /*scale*/) {
    Fitted fit;
    if (!Drawn(rect, fit)) return;
    TexturePtr tex = Fonts::Current().Render(text, fit.pixelSize, alignment, bold, fit.wrapPixels);
    if (!tex) return;
    Vec2 q[4];
    // Placed by the texture's own size, not the measured one, so the picture is not stretched to
    // fit a measurement.
    Place(rect, tex->width(), tex->height(), q);
    painter.DrawTexture(tex, {0, 0, tex->width(), tex->height()}, q, drawColor());
}

}  // namespace engine::ui
