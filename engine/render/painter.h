#pragma once
// The one drawing path of every backend: textured and coloured triangles through an SDL renderer
// (the software renderer on an off-screen surface headless, the window's renderer otherwise).
// Points are screen pixels with (0, 0) at the bottom-left, y up. Each Texture gets a GPU copy
// the first time it is drawn, refreshed only when its version changed (Texture::Apply).
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class Painter {
public:
    explicit Painter(SDL_Renderer* renderer);
    // A painter of a `width` × `height` frame that builds all its geometry and hands none of it
    // to a renderer: what drawing costs the game itself, without the rasterising (benchmarks).
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const;
    int height() const;
    SDL_Renderer* renderer() const { return renderer_; }

    void Clear(const Color& c);
    // corners: bottom-left, bottom-right, top-right, top-left of the texture rectangle `src`.
    void DrawTexture(const TexturePtr& texture, const PixelRect& src, const Vec2 corners[4], const Color& tint);
    void FillQuad(const Vec2 corners[4], const Color& c);
    void FillQuad(const Vec2 corners[4], const Color colors[4]);
    // A filled convex polygon (a fan from the first point).
    void FillPolygon(const std::vector<Vec2>& points, const Color& c);
    void FillRect(float x, float y, float w, float h, const Color& c);

    // Triangles with per-vertex colour and texture coordinates (u, v in 0..1 of the texture,
    // v = 0 at its bottom); a null texture draws flat colour.
    struct Vertex {
        Vec2 position;
        Color color = Color::White();
        Vec2 uv;
    };
    void DrawTriangles(const TexturePtr& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices);

    // Drops GPU copies of textures nobody holds any more; call once per frame.
    void EndFrame();
    size_t cachedTextures() const { return cache_.size(); }
    size_t uploads() const { return uploads_; }  // GPU copies written, for tests

private:
    struct Cached {
        std::weak_ptr<Texture> texture;
        SDL_Texture* gpu = nullptr;
        uint64_t version = 0;
    };
    SDL_Texture* Upload(const TexturePtr& texture);
    float FlipY(float y) const;
    SDL_Renderer* renderer_;
    int width_ = 0, height_ = 0;  // of a painter without a renderer
    std::unordered_map<const Texture*, Cached> cache_;
    std::vector<unsigned char> scratch_;
    size_t uploads_ = 0;
};

}  // namespace engine
