#pragma once
// A text label: `fontSize` in canvas units, lined up in its rectangle by `alignment`, wrapped
// at the rectangle's width unless `wrap` is off. Colour from "#RRGGBB", "#RRGGBBAA" or a name.
#include <string>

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

    void SetText(std::string t) { text = std::move(t); }
    void DrawGraphic(Painter& painter, const RectTransform& rect, float scale) override;
};

}  // namespace engine::ui
