#pragma once
// Stacks its object's children from the top, each as wide as the rectangle less `padding` and
// as tall as it wants (a growing group's preferred height, else its own), `spacing` apart. With
// `fitHeight` the rectangle's height follows the stack. With `overlay` the children lie on top of
// one another instead (pages of which one shows), hidden ones too, and the height is the
// tallest one's, so it does not change as the pages do. Children without a rectangle, those
// named in `exclude` and (unless overlaid) inactive ones are left alone.
#include <string>
#include <vector>

#include "engine/ui/grid_layout.h"

namespace engine::ui {

class StackLayout : public LayoutGroup {
public:
    float spacing = 0;
    RectOffset padding;
    bool fitHeight = false;
    bool overlay = false;
    std::vector<std::string> exclude;

    bool Arrange(RectTransform& own) override;
    std::optional<float> PreferredHeight(float width) const override;

private:
    // Calls `fn` with each child it places, in order.
    template <class Fn>
    void ForEachChild(Fn&& fn) const;
    std::vector<RectTransform*> Children() const;
    // Each child's height at the inner width of a rectangle `width` wide, and all of them
    // stacked with the padding: a nested group's height is asked for once a pass, not twice.
    std::vector<float> HeightsOf(const std::vector<RectTransform*>& children, float width) const;
    float Stacked(const std::vector<float>& heights) const;
    // The height stacked so far with one more child of `height` on it.
    float StackOn(float stacked, float height, bool first) const;
};

}  // namespace engine::ui
