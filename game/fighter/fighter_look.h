#pragma once
// The fighter's pictures: one atlas per skin and side, painted once and shared, out of which each
// body part's sprite is a rectangle. It runs when the fighter is created, before the body parts
// copy their sprites' textures to paint wounds into (the root wakes before its parts), and on
// the sleeping copy a drawer picture is taken from.
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/look_painter.h"
#include "engine/render/sprite_ref.h"

namespace game {

class FighterLook : public engine::Component, public engine::LookPainter {
public:
    engine::SpriteRef atlas;           // the whole atlas
    std::vector<std::string> pieces;   // object paths below the root
    std::vector<std::vector<int>> rects;  // per piece: x, y, width, height in atlas pixels

    void Awake() override { PaintLook(); }
    void PaintLook() override;
};

}  // namespace game
