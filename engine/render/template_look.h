#pragma once
// What a template looks like before anything moves: the sprites of a built copy once its look
// painters have run (look_painter.h), in drawing order, active objects and enabled renderers
// only. The copy is built asleep in a world of its own that never runs, so none of it wakes,
// registers or reaches the game, and it is gone when the call returns.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/sprite_picture.h"

namespace engine {

class Template;
class World;

// The sprites of `t` (a template of `world`), or of its object at `path` ("Hand/Gun"; empty for
// the root). The copy's world has `world`'s layers. Throws TemplateError naming the template
// when the path names no object.
std::vector<PlacedSprite> TemplateLook(const World& world, const Template& t, const std::string& path = {});

// The look as one sprite: a single whole sprite as it stands, else composed into a picture at
// most `longSide` pixels on its longer side, of the whole look or the `crop` of it. Made once per
// template, path, size and crop, and shared by every world whose library shares the template.
// Null when the look has no sprite.
SpritePtr TemplatePictureSprite(World& world, const Template& t, const std::string& path, int longSide,
                                PictureCrop crop = {});

}  // namespace engine
