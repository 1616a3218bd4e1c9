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
class TemplateLibrary;
class World;

// The sprites of `t`, or of its object at `path` ("Hand/Gun"; empty for the root). Throws
// TemplateError naming the template when the path names no object.
std::vector<PlacedSprite> TemplateLook(const TemplateLibrary& library, const Template& t, const std::string& path = {});

// The look as one sprite: a single sprite as it stands, several composed into a picture at most
// `longSide` pixels on its longer side. Made once per world, template, path and size, and
// shared. Null when the look has no sprite.
SpritePtr TemplatePictureSprite(World& world, const Template& t, const std::string& path, int longSide);

}  // namespace engine
