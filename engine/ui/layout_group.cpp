/*
 * Gives layout groups their list of children to place and a per-pass memory of preferred heights.
 * A parent asks PreferredHeightOf, which finds the child's group and goes through
 * PreferredHeightInPass; outside a pass nothing is remembered.
 */
#include "engine/ui/layout_group.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

namespace {
uint64_t g_passCount = 0;
uint64_t g_currentPass = 0;  // 0: outside any pass
}  // namespace

// Numbers start at 1 and are not reused, so a height remembered in an earlier pass cannot match.
// The destructor puts the outer pass back, which lets passes nest.
LayoutGroup::Pass::Pass() : outer_(g_currentPass) { g_currentPass = ++g_passCount; }
LayoutGroup::Pass::~Pass() { g_currentPass = outer_; }

std::optional<float> LayoutGroup::PreferredHeightInPass(float width) const {
    if (g_currentPass == 0) return PreferredHeight(width);
    // Only one width is kept: asking at another width works the height out again and replaces it.
    if (remembered_.pass != g_currentPass || remembered_.width != width)
        remembered_ = {g_currentPass, width, PreferredHeight(width)};
    return remembered_.height;
}

std::vector<RectTransform*> LayoutGroup::Placed(const std::vector<std::string>& exclude) const {
    std::vector<RectTransform*> out;
    out.reserve(transform().children().size());
    for (Transform* child : transform().children()) {
        GameObject& o = child->gameObject();
        if (!o.activeSelf() || std::find(exclude.begin(), exclude.end(), o.name()) != exclude.end()) continue;
        if (auto* rt = o.GetComponent<RectTransform>()) out.push_back(rt);
    }
    return out;
}

float LayoutGroup::PreferredHeightOf(const RectTransform& child, float width, float fallback) {
    if (const auto* group = child.gameObject().GetComponent<LayoutGroup>(); group && group->enabled())
        if (std::optional<float> h = group->PreferredHeightInPass(width)) return *h;
    return fallback;
}

}  // namespace engine::ui
