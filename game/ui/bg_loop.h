#pragma once
// Slides the match background sideways while enabled: `offset` (in picture widths) grows by
// frame time × scrollSpeed / 10 each frame and is never wrapped, so 0.5 moves the picture by a
// twentieth of its width per second. The picture repeats: a second copy follows it on its
// right, and the pair shifts left by the offset's fraction of a width. Disabling it stops the
// movement and keeps the offset.
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/sprite_renderer.h"

namespace game {

class BGLoop : public engine::Component {
public:
    float scrollSpeed = 0.5f;
    float offset = 0;
    engine::Ref<engine::SpriteRenderer> mat;  // taken from this object when it first runs

    void Start() override;
    void Update() override;

private:
    void Place();
    engine::Ref<engine::SpriteRenderer> twin_;
    engine::Vec3 home_;  // the picture's place before any scrolling
};

}  // namespace game
