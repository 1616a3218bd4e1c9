/*
 * Keeps an image as one flat row-by-row array, with pixel (x, y) at index y * width + x. Pixel
 * writes, fills and copies touch only this array and leave the version number alone.
 */
#include "engine/render/texture.h"

#include <algorithm>

namespace engine {

Rgba8 Rgba8::From(const Color& c) {
    const uint32_t v = c.toRGBA8();
    return {static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
            static_cast<uint8_t>(v)};
}

// Negative sizes become 0. The pixel count uses the clamped members, which works because they are
// declared before pixels_.
Texture::Texture(int width, int height, Color fill, std::string name)
    : width_(std::max(0, width)), height_(std::max(0, height)), name_(std::move(name)),
      pixels_(static_cast<size_t>(width_) * height_, Rgba8::From(fill)) {}

Rgba8 Texture::GetPixel32(int x, int y) const {
    if (pixels_.empty()) return {};
    // The empty check has to come first: with a width of 0 the upper bound would be -1, below the
    // lower one, which std::clamp does not allow.
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel32(int x, int y, Rgba8 c) {
    if (pixels_.empty()) return;
    x = std::clamp(x, 0, width_ - 1);
    y = std::clamp(y, 0, height_ - 1);
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture::Fill(const Color& c) { std::fill(pixels_.begin(), pixels_.end(), Rgba8::From(c)); }

std::shared_ptr<Texture> Texture::Copy(std::string name) const {
    // Starting at 0 by 0 avoids filling pixels that are replaced at once.
    auto copy = std::make_shared<Texture>(0, 0, Color::Clear(), name.empty() ? name_ : std::move(name));
    copy->width_ = width_;
    copy->height_ = height_;
    copy->pixels_ = pixels_;
    return copy;
}

}  // namespace engine
