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

std::vector<RectTransform*> StackLayout::Children() const {
    if (!overlay) return Placed(exclude);
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (std::find(exclude.begin(), exclude.end(), o.name()) != exclude.end()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

std::vector<float> StackLayout::HeightsOf(const std::vector<RectTransform*>& children, float width) const {
    const float inner = width - padding.left - padding.right;
    std::vector<float> heights(children.size());
    for (size_t i = 0; i < children.size(); ++i) heights[i] = PreferredHeightOf(*children[i], inner, children[i]->sizeDelta.y);
    return heights;
}

float StackLayout::Stacked(const std::vector<float>& heights) const {
    float h = 0;
    for (size_t i = 0; i < heights.size(); ++i) h = overlay ? std::max(h, heights[i]) : h + heights[i] + (i ? spacing : 0);
    return h + padding.top + padding.bottom;
}

std::optional<float> StackLayout::PreferredHeight(float width) const {
    if (!fitHeight) return std::nullopt;
    return Stacked(HeightsOf(Children(), width));
}

bool StackLayout::Arrange(RectTransform& own) {
    const Vec2 size = own.size();
    const std::vector<RectTransform*> children = Children();
    const std::vector<float> heights = HeightsOf(children, size.x);
    if (fitHeight) {
        const float height = Stacked(heights);
        if (std::fabs(height - size.y) > 1e-3f) {
            own.SetSize({size.x, height});
            return true;
        }
    }
    float y = padding.top;
    for (size_t i = 0; i < children.size(); ++i) {
        RectTransform* child = children[i];
        const float h = heights[i];
        child->anchorMin = {0, 1};
        child->anchorMax = {1, 1};
        child->pivot = {0.5f, 1};
        child->sizeDelta = {-(padding.left + padding.right), h};
        child->anchoredPosition = {(padding.left - padding.right) / 2, -y};
        if (!overlay) y += h + spacing;
    }
    return false;
}

}  // namespace engine::ui
