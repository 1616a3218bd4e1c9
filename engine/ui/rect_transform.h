#pragma once
// Placement of a user-interface element inside its parent's rectangle, in canvas units.
// Anchors (0..1 of the parent rectangle) give the reference point (or stretch the element when
// min and max differ), `anchoredPosition` is the pivot's offset from it, `sizeDelta` the size
// beyond the anchors' span. Rotation and scale are the object's Transform's. Layout writes the
// Transform's local position, so a UI element's world position is its pivot's screen pixel; a
// Transform moved by code (or re-parented) is read back into `anchoredPosition`.
#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine::ui {

class RectTransform : public Component {
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 anchoredPosition;
    Vec2 sizeDelta{100, 100};
    // The largest size a stretched element takes (0: no limit), so a page grows with the window
    // only up to a readable width; it keeps its place by its pivot.
    Vec2 maxSize;

    // Size from the last layout, in canvas units.
    Vec2 size() const { return size_; }
    // Sets the size the element will have under its current anchors.
    void SetSize(Vec2 size);
    // Rectangle corners relative to the pivot, in the element's own units.
    Vec2 rectMin() const { return {-pivot.x * size_.x, -pivot.y * size_.y}; }
    Vec2 rectMax() const { return rectMin() + size_; }
    // Screen corners from the last layout: bottom-left, bottom-right, top-right, top-left.
    void ScreenCorners(Vec2 out[4]) const;
    // Screen point inside the rectangle (rotation and scale included).
    bool Contains(Vec2 screen) const;
    // Maps a point of the rectangle, (0, 0) its bottom-left and (1, 1) its top-right, to screen.
    Vec2 ScreenPointAt(Vec2 normalized) const;
    // Screen point to 0..1 of the rectangle (unclamped).
    Vec2 NormalizedAt(Vec2 screen) const;

    // Places the element in a parent rectangle of `parentSize` whose pivot is `parentPivot`.
    void Layout(Vec2 parentSize, Vec2 parentPivot);
    // The canvas's own rectangle: the whole canvas, centred on its placement.
    void SetRootRect(Vec2 size);

private:
    Vec2 AnchorReference(Vec2 parentSize, Vec2 parentPivot) const;
    Vec2 size_{100, 100};
    uint64_t writtenStamp_ = 0;
    Vec2 writtenLocal_, writtenReference_;
    bool laidOut_ = false;
};

}  // namespace engine::ui
