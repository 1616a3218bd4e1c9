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

float StackLayout::HeightOf(const RectTransform& child, float width) {
    if (const auto* group = child.gameObject().GetComponent<LayoutGroup>(); group && group->enabled())
        if (std::optional<float> h = group->PreferredHeight(width)) return *h;
    return child.sizeDelta.y;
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

std::optional<float> StackLayout::PreferredHeight(float width) const {
    if (!fitHeight) return std::nullopt;
    const float inner = width - padding.left - padding.right;
    const std::vector<RectTransform*> children = Children();
    float h = 0;
    for (size_t i = 0; i < children.size(); ++i) {
        const float own = HeightOf(*children[i], inner);
        h = overlay ? std::max(h, own) : h + own + (i ? spacing : 0);
    }
    return h + padding.top + padding.bottom;
}

bool StackLayout::Arrange(RectTransform& own) {
    const Vec2 size = own.size();
    if (fitHeight) {
        const float height = *PreferredHeight(size.x);
        if (std::fabs(height - size.y) > 1e-3f) {
            own.SetSize({size.x, height});
            return true;
        }
    }
    const float inner = size.x - padding.left - padding.right;
    float y = padding.top;
    for (RectTransform* child : Children()) {
        const float h = HeightOf(*child, inner);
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
