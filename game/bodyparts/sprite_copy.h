#pragma once
// Gives the sprite on `owner`'s object its own copy of its texture and shows the sprite through
// it (same rectangle, pivot at its centre, 100 pixels per unit). The copy is stored in `canvas`
// and returned; null, and nothing changes, when the object shows no sprite.
#include "engine/render/texture.h"

namespace engine {
class Component;
}

namespace game {

engine::TexturePtr ShowThroughCopy(engine::Component& owner, engine::TexturePtr& canvas);

}  // namespace game
