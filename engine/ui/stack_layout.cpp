/*
 * Works out child heights, sums them (or takes the tallest in an overlay) and pins each child to
 * the top edge at its offset. With fitHeight, Arrange takes two calls: the first only resizes the
 * rectangle and returns true, the second finds the height right and places the children.
 * PreferredHeight answers a parent group with the same sum, so both must keep to StackOn and the
 * same choice of children.
 */
#include "engine/ui/stack_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

RB_COMPONENT(StackLayout) {
    f.Field("spacing", &StackLayout::spacing);
    f.Field("padding", &StackLayout::padding);
    f.Field("fitHeight", &StackLayout::fitHeight);
    f.Field("overlay", &StackLayout::overlay);
    f.Field("exclude", &StackLayout::exclude);
}

template <class Fn>
void StackLayout::ForEachChild(Fn&& fn) const {
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        // An overlay takes inactive children too, but `exclude` applies in both modes.
        if ((!overlay && !o.activeSelf()) || std::find(exclude.begin(), exclude.end(), o.name()) != exclude.end()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) fn(*rt);
    }
}

std::vector<RectTransform*> StackLayout::Children() const {
    std::vector<RectTransform*> out;
    out.reserve(transform().children().size());
    ForEachChild([&out](RectTransform& rt) { out.push_back(&rt); });
    return out;
}

std::vector<float> StackLayout::HeightsOf(const std::vector<RectTransform*>& children, float width) const {
    const float inner = width - padding.left - padding.right;
    std::vector<float> heights(children.size());
    // The fallback is sizeDelta.y, a child's full height once its vertical anchors meet; Arrange
    // writes the same number back, so repeated passes do not drift.
    for (size_t i = 0; i < children.size(); ++i) heights[i] = PreferredHeightOf(*children[i], inner, children[i]->sizeDelta.y);
    return heights;
}

float StackLayout::StackOn(float stacked, float height, bool first) const {
    // Heights 40 and 30 with spacing 10 stack to 80, while an overlay gives 40. The first child
    // gets no spacing, and the callers add the padding once at the end.
    return overlay ? std::max(stacked, height) : stacked + height + (first ? 0 : spacing);
}

float StackLayout::Stacked(const std::vector<float>& heights) const {
    float h = 0;
    for (size_t i = 0; i < heights.size(); ++i) h = StackOn(h, heights[i], i == 0);
    return h + padding.top + padding.bottom;
}

// Stacked(HeightsOf(Children(), width)) without the lists, the same sums in the same order: an
// overlay's hidden pages ask it of every card they hold on each pass.
std::optional<float> StackLayout::PreferredHeight(float width) const {
    if (!fitHeight) return std::nullopt;
    const float inner = width - padding.left - padding.right;
    float h = 0;
    bool first = true;
    ForEachChild([&](const RectTransform& child) {
        h = StackOn(h, PreferredHeightOf(child, inner, child.sizeDelta.y), first);
        first = false;
    });
    return h + padding.top + padding.bottom;
}

bool StackLayout::Arrange(RectTransform& own) {
    const Vec2 size = own.size();
    const std::vector<RectTransform*> children = Children();
    const std::vector<float> heights = HeightsOf(children, size.x);
    if (fitHeight) {
        const float height = Stacked(heights);
        // The tolerance keeps float rounding from asking for another layout on every pass.
        if (std::fabs(height - size.y) > 1e-3f) {
            own.SetSize({size.x, height});
            return true;
        }
    }
    float y = padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const float h = heights[i];
        // Both vertical anchors and the pivot sit at the top, so a child hangs down from its
        // offset and its height does not depend on the parent's.
        child->anchorMin = {0, 1};
        child->anchorMax = {1, 1};
        child->pivot = {0.5f, 1};
        // The anchors span the full width, so a negative sizeDelta takes the padding off. In a
        // rectangle 300 wide with padding 20 left and 10 right, the child is 270 wide and its
        // centre shifts by 5, covering 20 to 290.
        child->sizeDelta = {-(padding.left + padding.right), h};
        child->anchoredPosition = {(padding.left - padding.right) / 2, -y};
        // In an overlay y stays at the top padding, so the pages share one place.
        if (!overlay) y += h + spacing;
    }
    return false;
}

}  // namespace engine::ui
