#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::Placed(const std::vector<std::string>& exclude) const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf() || std::find(exclude.begin(), exclude.end(), o.name()) != exclude.end()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::PreferredHeightOf(const RectTransform& child, float width, float fallback) {
    if (const auto* group = child.gameObject().GetComponent<LayoutGroup>(); group && group->enabled())
        if (std::optional<float> h = group->PreferredHeight(width)) return *h;
    return fallback;
}

}  // namespace engine::ui
