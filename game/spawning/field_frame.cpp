/*
 * Sets an orthographic camera's size and position so that a world rectangle fills the screen above
 * the drawer. LateUpdate measures the screen and the drawer, and when either has changed it asks
 * Wanted for the rectangle and Fit for the view. The framed fields remember what the last framing
 * was made for.
 */
#include "game/spawning/field_frame.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/rect_transform.h"

namespace game {

RB_COMPONENT(FieldFrame) {
    f.Field("cam", &FieldFrame::cam);
    f.Field("drawer", &FieldFrame::drawer);
    f.Field("width", &FieldFrame::width, engine::range::kPositive);
    f.Field("height", &FieldFrame::height, engine::range::kPositive);
    f.Field("ground", &FieldFrame::ground, engine::range::kPosition);
    f.Field("gap", &FieldFrame::gap, engine::range::kNonNegative);
    f.Field("margin", &FieldFrame::margin, engine::range::kNonNegative);
    f.Field("keepInView", &FieldFrame::keepInView);
}

FieldFrame::View FieldFrame::Fit(engine::Vec2 lo, engine::Vec2 hi, float groundPixels, int screenWidth,
                                 int screenHeight) {
    const float w = static_cast<float>(std::max(1, screenWidth)),
                h = static_cast<float>(std::max(1, screenHeight));
    const float above = std::max(1.0f, h - groundPixels);
    // Pixels per unit, the tighter of the two fits. For x -50 to 50, y 0 to 30, 100 ground pixels
    // and a 1000 by 800 screen, the width gives 10 and the height 23.3, so 10 wins: size 40,
    // centre y 30, and the ground 10 units above the view's bottom.
    const float perUnit = std::min(w / std::max(1e-3f, hi.x - lo.x), above / std::max(1e-3f, hi.y - lo.y));
    View v;
    v.orthographicSize = h / (2 * perUnit);
    v.centre = {(lo.x + hi.x) / 2, lo.y + (h / 2 - groundPixels) / perUnit};
    return v;
}

// A tall window starts with zero width, which Fit floors to a tiny value, so height alone sets the
// scale unless a kept object widens it. Kept objects never lower lo.y, as Fit pins it to the
// ground line.
void FieldFrame::Wanted(bool tall, engine::Vec2& lo, engine::Vec2& hi) const {
    // Room for a fighter's body around the field's edges.
    const float across = tall ? 0 : width / 2 + margin;
    lo = {-across, ground};
    hi = {across, ground + height + margin};
    for (const auto& o : keepInView) {
        if (!o || !o->activeInHierarchy()) continue;
        for (const engine::SpriteRenderer* r : o->GetComponentsInChildren<engine::SpriteRenderer>()) {
            engine::Vec2 c[4];
            if (!r->WorldCorners(c)) continue;
            for (const engine::Vec2& p : c) {
                lo.x = std::min(lo.x, p.x - margin), hi.x = std::max(hi.x, p.x + margin);
                hi.y = std::max(hi.y, p.y + margin);
            }
        }
    }
}

// False only for a hidden drawer, which tells LateUpdate to leave the view alone. Without a drawer
// or its rectangle the top is 0.
bool FieldFrame::DrawerTop(float& pixels) const {
    pixels = 0;
    if (!drawer) return true;
    if (!drawer->activeInHierarchy()) return false;
    const auto* rect = drawer->GetComponent<engine::ui::RectTransform>();
    if (!rect) return true;
    engine::Vec2 c[4];
    rect->ScreenCorners(c);
    pixels = std::max({c[0].y, c[1].y, c[2].y, c[3].y, 0.0f});
    return true;
}

void FieldFrame::LateUpdate() {
    if (!cam) cam.reset(engine::Camera::main());
    engine::Camera* c = cam.get();
    if (!c || !c->orthographic) return;
    float top = 0;
    if (!DrawerTop(top)) return;
    const int w = c->pixelWidth(), h = c->pixelHeight();
    // The top is compared with the last framed one, so slow drifts add up until they reach half a
    // pixel. framedTop_ starts at -1 and a top is at least 0, so the first pass always frames.
    if (w == framedWidth_ && h == framedHeight_ && std::fabs(top - framedTop_) < 0.5f) return;
    framedWidth_ = w, framedHeight_ = h, framedTop_ = top;
    engine::Vec2 lo, hi;
    Wanted(Tall(w, h), lo, hi);
    const View v = Fit(lo, hi, top + gap, w, h);
    c->orthographicSize = v.orthographicSize;
    engine::Transform& t = c->transform();
    t.SetPosition(engine::Vec3{v.centre.x, v.centre.y, t.position().z});
}

}  // namespace game
