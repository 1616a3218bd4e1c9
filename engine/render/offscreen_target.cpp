/*
 * Pairs a 32-bit RGBA surface with an SDL software renderer that draws into it, so frames can be
 * read back or saved without a window. The surface is made first and freed last because the
 * renderer draws into it, and the constructor throws if either cannot be made.
 */
#include "engine/render/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

#include "engine/core/log.h"

namespace engine {

OffscreenTarget::OffscreenTarget(int width, int height) : width_(width), height_(height) {
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface_) throw std::runtime_error(std::string("cannot make the off-screen image: ") + SDL_GetError());
    renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        // The destructor does not run for a constructor that throws, so the surface is freed here.
        SDL_FreeSurface(surface_);
        throw std::runtime_error(std::string("cannot start the software renderer: ") + SDL_GetError());
    }
}

OffscreenTarget::~OffscreenTarget() {
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
}

Color OffscreenTarget::PixelAt(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return Color::Clear();
    // Surface rows run from the top down: in an image 720 high, y = 0 reads row 719.
    const int row = height_ - 1 - y;
    // Rows are pitch bytes apart, which can be more than width * 4.
    const auto* p = static_cast<const uint8_t*>(surface_->pixels) + row * surface_->pitch + x * 4;
    return Color::FromBytes(p[0], p[1], p[2], p[3]);
}

bool OffscreenTarget::SavePng(const std::string& path) const { return SaveSurfacePng(surface_, path); }

bool SaveSurfacePng(SDL_Surface* surface, const std::string& path) {
    if (IMG_SavePNG(surface, path.c_str()) != 0) {
        LogError("cannot write \"", path, "\": ", IMG_GetError());
        return false;
    }
    return true;
}

}  // namespace engine
