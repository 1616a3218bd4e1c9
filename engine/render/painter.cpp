/*
 * Turns quads, polygons and triangle lists into either direct pixel writes through raster_ or SDL
 * geometry calls. While a frame is recording, both kinds go into frame_ and run in EndFrame;
 * otherwise they run at once. SDL queues its own work, so sdlQueued_ marks when a flush is due
 * before pixels are written past it. cache_ holds the texture copies that both routes draw from,
 * and EndFrame drops those whose texture is gone.
 */
#include "engine/render/painter.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>

#include "engine/core/log.h"

namespace engine {

namespace {
SDL_Color ToSdl(const Color& c) {
    const Rgba8 b = Rgba8::From(c);
    return {b.r, b.g, b.b, b.a};
}

// The two triangles of a quad. SDL's software renderer copies an upright rectangle split along
// its top-left to bottom-right diagonal as one rectangle, many times faster than two triangles;
// every other quad keeps the split from its first corner.
void QuadIndices(const SDL_Vertex v[4], int idx[6]) {
    auto& p = v;
    const bool upright = (p[0].position.x == p[3].position.x && p[1].position.x == p[2].position.x &&
                          p[0].position.y == p[1].position.y && p[3].position.y == p[2].position.y) ||
                         (p[0].position.x == p[1].position.x && p[3].position.x == p[2].position.x &&
                          p[0].position.y == p[3].position.y && p[1].position.y == p[2].position.y);
    // With y pointing down, a negative product means corners 0 and 2 lie on the bottom-left to
    // top-right diagonal. Corner 0 at (0, 10) and corner 2 at (10, 0) give -100, so the indices
    // become 1, 2, 3, 1, 3, 0.
    const bool otherDiagonal = upright && (p[0].position.x - p[2].position.x) * (p[0].position.y - p[2].position.y) < 0;
    const int first = otherDiagonal ? 1 : 0;
    const int order[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i) idx[i] = (order[i] + first) % 4;
}
}  // namespace

Painter::Painter(SDL_Renderer* renderer, SDL_Surface* softwareTarget) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SetSoftwareTarget(softwareTarget);
}

void Painter::SetSoftwareTarget(SDL_Surface* surface) {
    // A surface already served needs nothing; one whose raster was not usable is tried again,
    // since raster_ is still null.
    if (surface == softwareSurface_ && (!surface || raster_)) return;
    softwareSurface_ = surface;
    raster_.reset();
    frame_.Reset();
    if (!surface || !renderer_) return;
    auto raster = std::make_unique<SoftwareRaster>(surface);
    // Without a usable raster, raster_ stays null and every draw takes the SDL path.
    if (raster->Usable()) raster_ = std::move(raster);
}

void Painter::BeginFrame() {
    // Recording starts only with a raster, which is why EndFrame may dereference raster_ while one
    // is on.
    if (raster_) frame_.Begin();
}

void Painter::Quad(const SoftwareFrame::Quad& quad) {
    if (frame_.recording()) {
        frame_.Add(quad);
        return;
    }
    SyncSdl();
    if (quad.texels) raster_->DrawTexture(quad.texels, quad.width, quad.height, quad.src, quad.corners, quad.color);
    else raster_->Fill(quad.corners, quad.color);
}

void Painter::SyncSdl() {
    // SDL batches render calls, so without this flush earlier geometry would land on top of pixels
    // written directly after it.
    if (sdlQueued_) SDL_RenderFlush(renderer_);
    sdlQueued_ = false;
}

void Painter::Geometry(SDL_Texture* texture, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
    if (!renderer_) return;
    if (frame_.recording()) {
        // Playback comes after the caller has returned, so vertices and indices are copied. The
        // texture stays a raw pointer and must live until EndFrame has played the frame.
        frame_.AddOther([this, texture, vs = std::vector<SDL_Vertex>(v, v + count),
                         is = std::vector<int>(indices, indices + indexCount)] {
            SDL_RenderGeometry(renderer_, texture, vs.data(), static_cast<int>(vs.size()), is.data(),
                               static_cast<int>(is.size()));
            sdlQueued_ = true;
        });
        return;
    }
    SDL_RenderGeometry(renderer_, texture, v, count, indices, indexCount);
    sdlQueued_ = true;
}

// With renderer_ null, raster_ is never set, so draws build their vertices and stop in Geometry.
Painter::Painter(int width, int height) : renderer_(nullptr), width_(width), height_(height) {}

Painter::~Painter() {
    // SDL textures belong to their renderer, so the painter has to be destroyed before it.
    for (auto& [key, c] : cache_)
        if (c.gpu) SDL_DestroyTexture(c.gpu);
}

int Painter::width() const {
    if (!renderer_) return width_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int Painter::height() const {
    if (!renderer_) return height_;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

// With a height of 720, y = 700 becomes 20.
float Painter::FlipY(float y) const { return static_cast<float>(height()) - y; }

void Painter::Clear(const Color& c) {
    if (!renderer_) return;
    if (frame_.recording()) {
        frame_.Clear(Rgba8::From(c));
        return;
    }
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
    sdlQueued_ = true;
}

Painter::Cached& Painter::CacheOf(const TexturePtr& texture) {
    // The key is a bare address, which a later texture can reuse; the weak pointer tells the two
    // apart without keeping a texture alive. A brand-new entry counts as expired and is filled in
    // the same way.
    Cached& c = cache_[texture.get()];
    if (c.texture.expired() || c.texture.lock() != texture) {
        // A new texture at an address a freed one used: start over.
        if (c.gpu) SDL_DestroyTexture(c.gpu);
        c = {};
        c.texture = texture;
    }
    return c;
}

const Rgba8* Painter::CpuCopy(const TexturePtr& texture) {
    Cached& c = CacheOf(texture);
    if (c.cpuVersion != texture->version()) {
        c.pixels = texture->pixels();
        c.cpuVersion = texture->version();
        // One counter serves all textures, so a new copy never repeats an earlier id, even at a
        // reused address.
        c.copyId = ++copies_;
        ++uploads_;
    }
    return c.pixels.data();
}

// Returns null when there is nothing to draw with. Callers look at renderer_ to tell a failed copy
// from a painter without a renderer, which still builds its geometry.
SDL_Texture* Painter::Upload(const TexturePtr& texture) {
    if (!renderer_ || !texture || texture->width() == 0 || texture->height() == 0) return nullptr;
    Cached& c = CacheOf(texture);
    if (!c.gpu) {
        c.gpu = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, texture->width(),
                                  texture->height());
        if (!c.gpu) {
            LogWarning("cannot make a GPU copy of texture \"", texture->name(), "\": ", SDL_GetError());
            return nullptr;
        }
        SDL_SetTextureBlendMode(c.gpu, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(c.gpu, SDL_ScaleModeNearest);  // point filtering keeps painted pixels crisp
    }
    if (c.gpuVersion != texture->version()) {
        // Rows are stored bottom-up; the GPU copy wants them top-down.
        const int w = texture->width(), h = texture->height();
        const size_t row = static_cast<size_t>(w) * 4;
        // With three rows, source row 0 lands in row 2. The buffer is kept between uploads and
        // only resized.
        scratch_.resize(row * h);
        const auto* src = reinterpret_cast<const unsigned char*>(texture->pixels().data());
        for (int y = 0; y < h; ++y) std::memcpy(&scratch_[row * (h - 1 - y)], src + row * y, row);
        SDL_UpdateTexture(c.gpu, nullptr, scratch_.data(), static_cast<int>(row));
        c.gpuVersion = texture->version();
        ++uploads_;
    }
    return c.gpu;
}

void Painter::DrawTexture(const TexturePtr& texture, const PixelRect& src, const Vec2 corners[4], const Color& tint) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return;
    // Only parallelograms can go to the raster; other corner shapes fall through to SDL even on
    // the software path.
    if (raster_) {
        SoftwareFrame::Quad q;
        for (int i = 0; i < 4; ++i) q.corners[i] = {corners[i].x, FlipY(corners[i].y)};
        if (SoftwareRaster::IsParallelogram(q.corners)) {
            q.texels = CpuCopy(texture);
            // CpuCopy has just made or refreshed this entry, so the id matches the texels taken
            // above.
            q.copy = cache_[texture.get()].copyId;
            q.width = texture->width(), q.height = texture->height();
            q.src = src;
            q.color = Rgba8::From(tint);
            Quad(q);
            return;
        }
    }
    SDL_Texture* gpu = Upload(texture);
    if (!gpu && renderer_) return;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float u0 = src.x / w, u1 = (src.x + src.width) / w;
    // In a texture 64 pixels high, src.y = 16 and src.height = 32 give v0 = 0.75 and v1 = 0.25.
    const float v0 = 1 - src.y / h, v1 = 1 - (src.y + src.height) / h;  // texture bottom → larger v
    const SDL_Color col = ToSdl(tint);
    SDL_Vertex v[4] = {
        {{corners[0].x, FlipY(corners[0].y)}, col, {u0, v0}},
        {{corners[1].x, FlipY(corners[1].y)}, col, {u1, v0}},
        {{corners[2].x, FlipY(corners[2].y)}, col, {u1, v1}},
        {{corners[3].x, FlipY(corners[3].y)}, col, {u0, v1}},
    };
    int idx[6];
    QuadIndices(v, idx);
    Geometry(gpu, v, 4, idx, 6);
}

void Painter::FillQuad(const Vec2 corners[4], const Color& c) {
    const Color colors[4] = {c, c, c, c};
    FillQuad(corners, colors);
}

void Painter::FillQuad(const Vec2 corners[4], const Color colors[4]) {
    const Rgba8 first = Rgba8::From(colors[0]);
    // Colours are compared as bytes, so tiny differences that round away still count as flat.
    // Corners that really differ need SDL's per-vertex colour.
    if (raster_ && Rgba8::From(colors[1]) == first && Rgba8::From(colors[2]) == first && Rgba8::From(colors[3]) == first) {
        SoftwareFrame::Quad q;
        for (int i = 0; i < 4; ++i) q.corners[i] = {corners[i].x, FlipY(corners[i].y)};
        if (SoftwareRaster::IsParallelogram(q.corners)) {
            q.color = first;
            Quad(q);
            return;
        }
    }
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, FlipY(corners[i].y)}, ToSdl(colors[i]), {0, 0}};
    int idx[6];
    QuadIndices(v, idx);
    Geometry(nullptr, v, 4, idx, 6);
}

void Painter::FillPolygon(const std::vector<Vec2>& points, const Color& c) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const SDL_Color col = ToSdl(c);
    for (const Vec2& p : points) v.push_back({{p.x, FlipY(p.y)}, col, {0, 0}});
    // Five points give the triangles 0-1-2, 0-2-3 and 0-3-4.
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    Geometry(nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
}

void Painter::FillRect(float x, float y, float w, float h, const Color& c) {
    const Vec2 q[4] = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    FillQuad(q, c);
}

void Painter::DrawTriangles(const TexturePtr& texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices) {
    if (vertices.empty() || indices.empty()) return;
    if (texture && (texture->width() == 0 || texture->height() == 0)) return;
    SDL_Texture* gpu = texture ? Upload(texture) : nullptr;
    if (texture && !gpu && renderer_) return;
    std::vector<SDL_Vertex> v;
    v.reserve(vertices.size());
    for (const Vertex& p : vertices) v.push_back({{p.position.x, FlipY(p.position.y)}, ToSdl(p.color), {p.uv.x, 1 - p.uv.y}});
    Geometry(gpu, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Painter::EndFrame() {
    // Playing comes before the sweep below, because recorded draws hold raw pointers to textures
    // and pixels that the sweep may free.
    if (frame_.recording()) frame_.Play(*raster_, [this] { SyncSdl(); });
    for (auto it = cache_.begin(); it != cache_.end();) {
        if (it->second.texture.expired()) {
            if (it->second.gpu) SDL_DestroyTexture(it->second.gpu);
            it = cache_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
