#pragma once
// Quads drawn straight into a 32-bit surface with 8-bit channels: the drawing of SDL's software
// renderer (headless, screenshots, a window without graphics acceleration), whose own triangle
// filler costs many times more per pixel. A quad is a parallelogram, the image of a rectangle
// under an affine map, as every sprite, label and panel is. A pixel is drawn when its centre
// lies inside (edges shared by two quads belong to one of them); a textured pixel takes the
// nearest texel. The tint is multiplied in and the result blended over the surface with SDL's
// own blend arithmetic, so these quads mix with what SDL draws.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Surface;

namespace engine {

class SoftwareRaster {
public:
    // Draws into `surface`; nothing is drawn (and Usable() is false) unless it is 32-bit with
    // 8-bit channels.
    explicit SoftwareRaster(SDL_Surface* surface);
    bool Usable() const { return pixels_ != nullptr; }
    int width() const { return width_; }
    int height() const { return height_; }
    // Whether four corners (in order) make a parallelogram, the only quad drawn here.
    static bool IsParallelogram(const Vec2 corners[4]);

    // `corners`: where the bottom-left, bottom-right, top-right and top-left of the rectangle
    // `src` of a `width` × `height` image (rows bottom-up, as a Texture keeps them) land, in
    // surface pixels (y down). False, with nothing drawn, when they are not a parallelogram.
    bool DrawTexture(const Rgba8* texels, int width, int height, const PixelRect& src, const Vec2 corners[4],
                     Rgba8 tint);
    // One colour over the quad; the same rules.
    bool Fill(const Vec2 corners[4], Rgba8 color);
    // Every pixel set to `color`, nothing blended (as SDL clears).
    void ClearTo(Rgba8 color);
    // Limits every draw and clear to the pixels x0 <= x < x1, y0 <= y < y1 (y down), until
    // Unclip; a frame redrawn only where it changed.
    void Clip(int x0, int y0, int x1, int y1);
    void Unclip() { Clip(0, 0, width_, height_); }
    // A copy of the whole surface, and putting one back (false when it does not fit).
    void Save(std::vector<uint8_t>& out) const;
    bool Restore(const std::vector<uint8_t>& saved);

private:
    // A `columns` × `rows` rectangle of texels from `origin`, row 0 at its bottom, rows
    // `stride` texels apart, multiplied by `tint` when `tinted`.
    struct Image {
        const Rgba8* origin;
        int stride, columns, rows;
        Rgba8 tint;
        bool tinted;
    };
    bool Draw(const Vec2 corners[4], const Image& image);

    uint8_t* pixels_ = nullptr;
    int pitch_ = 0, width_ = 0, height_ = 0;
    int clipX0_ = 0, clipY0_ = 0, clipX1_ = 0, clipY1_ = 0;
    int shift_[4] = {0, 0, 0, 0};  // of red, green, blue, alpha in a pixel
    bool hasAlpha_ = false;
    bool rgbaOrder_ = false;  // pixels laid out as Rgba8: an opaque texel is copied as it is
};

}  // namespace engine
