#pragma once
// A component that places its object's children (a grid of buttons, a row of tabs), the way a
// container lays out what it holds. The canvas asks it on every layout pass, after the object's
// own rectangle and before the children's, so the children follow the rectangle's size.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace engine::ui {

class RectTransform;

class LayoutGroup : public Component {
public:
    // Sets the children's placement inside `own`. A group that grows with its content may
    // change `own`'s size instead and return true: the canvas lays `own` out again and asks once
    // more.
    virtual bool Arrange(RectTransform& own) = 0;
    // The height a group that grows with its content wants at that width; none when its
    // height is its own rectangle's.
    virtual std::optional<float> PreferredHeight(float /*width*/) const { return std::nullopt; }

    // One layout pass over a canvas. While it lasts, a nested group's preferred height at a width
    // is worked out once and reused: its parent asks for it, asks again after resizing itself,
    // and a grid's cards ask their own children, so unshared the work grows with every level.
    // Nothing a preferred height reads (children, their groups, the heights of those that do
    // not grow) changes during a pass; arranging writes only the sizes and places it hands down.
    class Pass {
    public:
        Pass();
        ~Pass();
        Pass(const Pass&) = delete;
        Pass& operator=(const Pass&) = delete;

    private:
        uint64_t outer_;
    };

protected:
    // The children it places: active, with a rectangle, not named in `exclude`, in order.
    std::vector<RectTransform*> Placed(const std::vector<std::string>& exclude) const;
    // The height a child group that grows with its content wants at `width`, else `fallback`.
    static float PreferredHeightOf(const RectTransform& child, float width, float fallback);

private:
    // PreferredHeight, remembered for the width last asked within the current pass.
    std::optional<float> PreferredHeightInPass(float width) const;
    struct Remembered {
        uint64_t pass = 0;  // 0: none
        float width = 0;
        std::optional<float> height;
    };
    mutable Remembered remembered_;
};

}  // namespace engine::ui
