#pragma once
// The one drawing path of every backend: textured and coloured triangles through an SDL renderer
// (the software renderer on an off-screen surface headless, the window's renderer otherwise).
// Points are screen pixels with (0, 0) at the bottom-left, y up. Each Texture gets a GPU copy
// the first time it is drawn, refreshed only when its version changed (Texture::Apply).
// Given the surface a software renderer draws into, quads (sprites, labels, panels, flat
// quads) go straight into it through SoftwareRaster instead, from a CPU copy of each texture
// kept the same way; everything else still goes through SDL.
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/software_frame.h"
#include "engine/render/software_raster.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

namespace engine {

class Painter {
public:
    // `softwareTarget`: the surface `renderer` draws into, when it is SDL's software renderer.
    explicit Painter(SDL_Renderer* renderer, SDL_Surface* softwareTarget = nullptr);
    // A painter of a `width` × `height` frame that builds all its geometry and hands none of it
    // to a renderer: what drawing costs the game itself, without the rasterising (benchmarks).
    Painter(int width, int height);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    int width() const;
    int height() const;
    SDL_Renderer* renderer() const { return renderer_; }
    // The window's surface changes when the window is resized; null goes back to SDL for all.
    void SetSoftwareTarget(SDL_Surface* surface);

    // Starts a frame (the render system calls it before Clear). On the software path the
    // frame's draws are then recorded and played at EndFrame, the unchanged scenery copied back.
    void BeginFrame();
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

    // Plays a recorded frame, and drops texture copies nobody holds any more; once per frame.
    void EndFrame();
    size_t keptDraws() const { return frame_.keptDraws(); }  // scenery draws copied back, for tests
    // The part of the surface the frame just ended changed, in pixels from the top-left: none
    // when it was the same as the one before. Off the software path, the whole frame.
    SoftwareFrame::Area changedArea() const {
        return raster_ ? frame_.changed() : SoftwareFrame::Area{0, 0, width(), height()};
    }
    size_t cachedTextures() const { return cache_.size(); }
    size_t uploads() const { return uploads_; }  // texture copies written, for tests

private:
    struct Cached {
        std::weak_ptr<Texture> texture;
        SDL_Texture* gpu = nullptr;
        uint64_t gpuVersion = 0;
        std::vector<Rgba8> pixels;  // the software path's copy
        uint64_t cpuVersion = 0;
        uint64_t copyId = 0;  // names the copy's content
    };
    Cached& CacheOf(const TexturePtr& texture);
    SDL_Texture* Upload(const TexturePtr& texture);
    const Rgba8* CpuCopy(const TexturePtr& texture);
    // Runs what SDL has queued, before pixels are written past it.
    void SyncSdl();
    void Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount);
    float FlipY(float y) const;
    SDL_Renderer* renderer_;
    // A software quad: drawn now, or recorded when a frame is.
    void Quad(const SoftwareFrame::Quad& quad);
    std::unique_ptr<SoftwareRaster> raster_;
    SDL_Surface* softwareSurface_ = nullptr;
    SoftwareFrame frame_;
    uint64_t copies_ = 0;
    bool sdlQueued_ = false;
    int width_ = 0, height_ = 0;  // of a painter without a renderer
    std::unordered_map<const Texture*, Cached> cache_;
    std::vector<unsigned char> scratch_;
    size_t uploads_ = 0;
};

}  // namespace engine
