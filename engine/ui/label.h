#pragma once
// A text label: `fontSize` in canvas units, lined up in its rectangle by `alignment`, wrapped
// at the rectangle's width unless `wrap` is off. Colour from "#RRGGBB", "#RRGGBBAA" or a name.
// With `bestFit` the text keeps inside its rectangle: the largest size from `fontSize` down to
// `minFontSize` that holds it on one line, else the largest that holds it wrapped; below
// `minFontSize` only when nothing else keeps it inside.
#include <string>
#include <tuple>

#include "engine/core/math.h"
#include "engine/render/text_anchor.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

class Label : public Graphic {
public:
    std::string text;
    float fontSize = 24;
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;
    bool wrap = true;
    bool bestFit = false;
    float minFontSize = 0;  // canvas units; 0 keeps `fontSize` (wrapping only)

    // How the text is drawn in a rectangle `box` canvas units large at `pixelsPerUnit` screen
    // pixels a unit: the pixel size, the wrap width and the text block's size in pixels.
    struct Fitted {
        int pixelSize = 0, wrapPixels = 0, width = 0, height = 0;
    };
    Fitted Fit(Vec2 box, float pixelsPerUnit) const;
    // Where the text lands on screen after the last layout: bottom-left and top-right of its
    // block, and its pixel size. False when nothing is drawn (no text, no font, clear colour).
    bool ScreenBlock(Vec2& lo, Vec2& hi, int* pixelSize = nullptr) const;

    void SetText(std::string t) { text = std::move(t); }
    void DrawGraphic(Painter& painter, const RectTransform& rect, float scale) override;

private:
    float PixelsPerUnit() const;
    // Whether anything is drawn in `rect`, and how it fits.
    bool Drawn(const RectTransform& rect, Fitted& fit) const;
    // The screen corners (bottom-left first, counter-clockwise) of a block of that many pixels.
    void Place(const RectTransform& rect, int width, int height, Vec2 corners[4]) const;
    using FitKey = std::tuple<std::string, int, int, int, int, bool, bool, bool>;
    mutable FitKey lastKey_;
    mutable Fitted lastFit_;
};

}  // namespace engine::ui
