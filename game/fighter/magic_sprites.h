#pragma once
// The pictures of the magic table (data/tables/magic.json): "Template/piece" names the sprite
// that the look (FighterLook) of a fighter template gives one of its pieces, so a fighter turned
// by magic wears the very colours of the side it joins. Painted once and shared.
#include <string>

#include "engine/render/sprite.h"

namespace engine {
class TemplateLibrary;
}

namespace game {

// The sprite, or null when the template, its look or the piece is unknown.
engine::SpritePtr MagicSprite(const engine::TemplateLibrary& templates, const std::string& name);

}  // namespace game
