#include "engine/ui/label.h"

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
}

void Label::DrawGraphic(Painter& painter, const RectTransform& rect, float /*scale*/) {
    const Color c = drawColor();
    if (text.empty() || c.a <= 0) return;
    // Rendered at the size it appears on screen (canvas and element scale), so glyphs are never
    // stretched.
    const float pixelsPerUnit = std::sqrt(std::fabs(transform().localToWorld().det()));
    const int px = static_cast<int>(std::lround(fontSize * pixelsPerUnit));
    const int wrapPx = wrap ? static_cast<int>(rect.size().x * pixelsPerUnit) : 0;
    TexturePtr tex = Fonts::Current().Render(text, px, alignment, bold, wrapPx);
    if (!tex || pixelsPerUnit <= 0) return;
    // Text block size in the rectangle's units, placed by the alignment.
    const Vec2 size = rect.size();
    const float w = tex->width() / pixelsPerUnit, h = tex->height() / pixelsPerUnit;
    const float ax = AnchorX(alignment), ay = AnchorY(alignment);
    const float x0 = (size.x - w) * ax, y0 = (size.y - h) * ay;
    auto at = [&](float x, float y) { return rect.ScreenPointAt({size.x > 0 ? x / size.x : 0, size.y > 0 ? y / size.y : 0}); };
    Vec2 q[4] = {at(x0, y0), at(x0 + w, y0), at(x0 + w, y0 + h), at(x0, y0 + h)};
    // Unrotated text lands on whole pixels so it stays crisp.
    if (std::fabs(q[0].y - q[1].y) < 1e-3f) {
        const Vec2 shift{std::round(q[0].x) - q[0].x, std::round(q[0].y) - q[0].y};
        for (Vec2& p : q) p += shift;
    }
    painter.DrawTexture(tex, {0, 0, tex->width(), tex->height()}, q, c);
}

}  // namespace engine::ui
