#pragma once
// Text in the world (floating labels over the field): `size` is the height of one line in world
// units; the glyphs are rendered at the screen's resolution so they stay sharp at any zoom.
#include <string>

#include "engine/core/color.h"
#include "engine/render/renderer.h"
#include "engine/render/text_anchor.h"

namespace engine {

class TextRenderer : public Renderer {
public:
    std::string text;
    float size = 0.5f;
    Color color = Color::White();
    TextAnchor anchor = TextAnchor::MiddleCenter;
    bool bold = false;

    void Draw(Painter& painter, const Camera& camera) override;
};

}  // namespace engine
