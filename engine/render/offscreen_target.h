#pragma once
// An image in memory drawn by SDL's software renderer: the headless backend's screen, and the
// source of screenshots. Needs no display.
#include <string>

#include "engine/core/color.h"

struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class OffscreenTarget {
public:
    OffscreenTarget(int width, int height);
    ~OffscreenTarget();
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    SDL_Renderer* renderer() const { return renderer_; }
    SDL_Surface* surface() const { return surface_; }

    // Pixel at (x, y) with (0, 0) at the bottom-left, as Screen points are.
    Color PixelAt(int x, int y) const;
    // Writes the image as a PNG; false (and a logged reason) on failure.
    bool SavePng(const std::string& path) const;

private:
    int width_, height_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

// Writes any surface as a PNG (SDL2_image).
bool SaveSurfacePng(SDL_Surface* surface, const std::string& path);

}  // namespace engine
