#pragma once
// A CPU image of RGBA8 pixels, (0, 0) at the bottom-left, x to the right and y up. Drawing keeps a
// GPU copy that is refreshed only after Apply(), so many pixel writes cost one upload.
// Textures are shared by every sprite made from them; to paint one object only, paint a Copy().
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/color.h"

namespace engine {

struct Rgba8 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Rgba8&) const = default;
    static Rgba8 From(const Color& c);
    Color toColor() const { return Color::FromBytes(r, g, b, a); }
};

class Texture {
public:
    Texture(int width, int height, Color fill = Color::Clear(), std::string name = {});

    int width() const { return width_; }
    int height() const { return height_; }
    const std::string& name() const { return name_; }

    // Coordinates past an edge address the edge pixel (clamp addressing), so a write never lands
    // outside the image. An empty image reads clear and ignores writes.
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).toColor(); }
    Rgba8 GetPixel32(int x, int y) const;
    void SetPixel(int x, int y, const Color& c) { SetPixel32(x, y, Rgba8::From(c)); }
    void SetPixel32(int x, int y, Rgba8 c);
    void Fill(const Color& c);

    // Marks the pixels changed: the next drawn frame uploads them once.
    void Apply() { ++version_; }
    uint64_t version() const { return version_; }

    // A new texture with the same pixels, owned by whoever asked; writing it leaves this one alone.
    std::shared_ptr<Texture> Copy(std::string name = {}) const;

    // Rows bottom-up, 4 bytes a pixel.
    const std::vector<Rgba8>& pixels() const { return pixels_; }
    std::vector<Rgba8>& pixels() { return pixels_; }

private:
    int width_;
    int height_;
    std::string name_;
    std::vector<Rgba8> pixels_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
