/*
 * Turns anchors, pivot and offsets into a size and a Transform position, and maps points between
 * the rectangle and the screen. Layout must run parent first, since it takes the parent's size and
 * pivot; the screen queries then combine the size it stored with the current localToWorld matrix.
 * Layout also remembers what it wrote, so that a later move by other code can be told from its
 * own.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"

namespace engine::ui {

RB_COMPONENT(RectTransform) {
    f.Field("anchorMin", &RectTransform::anchorMin);
    f.Field("anchorMax", &RectTransform::anchorMax);
    f.Field("pivot", &RectTransform::pivot);
    f.Field("anchoredPosition", &RectTransform::anchoredPosition);
    f.Field("sizeDelta", &RectTransform::sizeDelta);
    f.Field("maxSize", &RectTransform::maxSize);
}

namespace {
Vec2 Mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
}  // namespace

void RectTransform::SetSize(Vec2 size) {
    // With size 300 and sizeDelta 100 the anchors span 200, so asking for 350 gives a sizeDelta of
    // 150. size() answers with the new value at once, before the next Layout.
    sizeDelta = size - (size_ - sizeDelta);  // the anchors' span stays as last laid out
    size_ = size;
}

Vec2 RectTransform::AnchorReference(Vec2 parentSize, Vec2 parentPivot) const {
    const Vec2 parentMin{-parentPivot.x * parentSize.x, -parentPivot.y * parentSize.y};
    // The pivot picks the point between the anchors: in a parent 400 wide with pivot 0.5, anchors
    // 0 to 1 and an own pivot of 0.25 give -200 + 100 = -100.
    const Vec2 anchor{Lerp(anchorMin.x, anchorMax.x, pivot.x), Lerp(anchorMin.y, anchorMax.y, pivot.y)};
    return parentMin + Mul(parentSize, anchor);
}

// If the last layout wrote x 30 against reference 20 and code then moved the element to 50,
// anchoredPosition.x becomes 30; should the reference now be 40, the element lands at 70. The
// first layout reads nothing back, so the authored offset holds.
void RectTransform::Layout(Vec2 parentSize, Vec2 parentPivot) {
    Transform& t = transform();
    const Vec2 reference = AnchorReference(parentSize, parentPivot);
    // Only a moved position is read back, against the layout it was moved from: a turned or
    // scaled element keeps its anchored position when the parent's size changes.
    if (laidOut_ && t.stamp() != writtenStamp_ && t.localPosition().xy() != writtenLocal_)
        anchoredPosition = t.localPosition().xy() - writtenReference_;
    size_ = Mul(parentSize, anchorMax - anchorMin) + sizeDelta;
    if (maxSize.x > 0) size_.x = std::min(size_.x, maxSize.x);
    if (maxSize.y > 0) size_.y = std::min(size_.y, maxSize.y);
    const Vec2 local = reference + anchoredPosition;
    const Vec3 old = t.localPosition();
    if (old.x != local.x || old.y != local.y) t.SetLocalPosition({local, old.z});
    // Taken after the write above, or the element's own placement would count as an outside move
    // next time.
    writtenStamp_ = t.stamp();
    writtenLocal_ = local;
    writtenReference_ = reference;
    laidOut_ = true;
}

void RectTransform::SetRootRect(Vec2 size) {
    anchorMin = anchorMax = pivot = {0.5f, 0.5f};
    anchoredPosition = {};
    sizeDelta = size_ = size;
}

void RectTransform::ScreenCorners(Vec2 out[4]) const {
    const Affine2 m = transform().localToWorld();
    const Vec2 lo = rectMin(), hi = rectMax();
    out[0] = m.apply(lo);
    out[1] = m.apply({hi.x, lo.y});
    out[2] = m.apply(hi);
    out[3] = m.apply({lo.x, hi.y});
}

bool RectTransform::Contains(Vec2 screen) const {
    const Affine2 m = transform().localToWorld();
    // An element scaled to nothing has no inverse matrix, so it contains no point.
    if (std::fabs(m.det()) < 1e-12f) return false;
    const Vec2 p = m.inverse().apply(screen);
    const Vec2 lo = rectMin(), hi = rectMax();
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

Vec2 RectTransform::ScreenPointAt(Vec2 n) const {
    const Vec2 lo = rectMin();
    return transform().localToWorld().apply({lo.x + n.x * size_.x, lo.y + n.y * size_.y});
}

Vec2 RectTransform::NormalizedAt(Vec2 screen) const {
    const Affine2 m = transform().localToWorld();
    if (std::fabs(m.det()) < 1e-12f || size_.x == 0 || size_.y == 0) return {};
    const Vec2 p = m.inverse().apply(screen) - rectMin();
    return {p.x / size_.x, p.y / size_.y};
}

}  // namespace engine::ui
