/*
 * Scrolls a sprite without end by moving it left together with a child copy one picture width to
 * its right. Start creates the copy, Update advances the offset and Place sets the position from
 * it.
 */
#include "game/ui/bg_loop.h"

#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/component_registry.h"
#include "engine/core/game_object.h"
#include "engine/core/world.h"

namespace game {

RB_COMPONENT(BGLoop) {
    f.Field("scrollSpeed", &BGLoop::scrollSpeed);
    f.Field("offset", &BGLoop::offset);
}

void BGLoop::Start() {
    mat.reset(GetComponent<engine::SpriteRenderer>());
    home_ = transform().localPosition();
    if (!mat) return;
    engine::GameObject& copy = world().CreateObject(gameObject().name() + " (repeat)", &transform());
    twin_.reset(copy.AddComponent<engine::SpriteRenderer>());
    twin_->sortingLayer = mat->sortingLayer;
    twin_->sortingOrder = mat->sortingOrder;
    Place();
}

void BGLoop::Update() {
    offset += engine::Time::deltaTime() * scrollSpeed / 10;
    Place();
}

void BGLoop::Place() {
    if (!mat || !twin_) return;
    engine::SpritePtr picture = mat->sprite.get();
    const float width = picture ? picture->size().x : 0;
    // Follow what the chooser or a clip does to the picture.
    twin_->sprite = mat->sprite;
    twin_->color = mat->color;
    twin_->flipX = mat->flipX;
    twin_->flipY = mat->flipY;
    twin_->transform().SetLocalPosition({width, 0, 0});
    // Subtracting the floor keeps the shift in 0 to 1 for negative offsets too: 2.25 gives 0.25
    // and -0.25 gives 0.75.
    const float shift = offset - std::floor(offset);
    engine::Vec3 p = home_;
    // The picture's width is in its own units, so the scale converts it to the parent's.
    p.x -= shift * width * transform().localScale().x;
    transform().SetLocalPosition(p);
}

}  // namespace game
