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
}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

Painter::Painter(int width, int height) : renderer_(nullptr), width_(width), height_(height) {}

Painter::~Painter() {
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

float Painter::FlipY(float y) const { return static_cast<float>(height()) - y; }

void Painter::Clear(const Color& c) {
    if (!renderer_) return;
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
}

SDL_Texture* Painter::Upload(const TexturePtr& texture) {
    if (!renderer_ || !texture || texture->width() == 0 || texture->height() == 0) return nullptr;
    Cached& c = cache_[texture.get()];
    if (c.texture.expired() || c.texture.lock() != texture) {
        // A new texture at an address a freed one used: start over.
        if (c.gpu) SDL_DestroyTexture(c.gpu);
        c = {};
        c.texture = texture;
    }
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
    if (c.version != texture->version()) {
        // Rows are stored bottom-up; the GPU copy wants them top-down.
        const int w = texture->width(), h = texture->height();
        const size_t row = static_cast<size_t>(w) * 4;
        scratch_.resize(row * h);
        const auto* src = reinterpret_cast<const unsigned char*>(texture->pixels().data());
        for (int y = 0; y < h; ++y) std::memcpy(&scratch_[row * (h - 1 - y)], src + row * y, row);
        SDL_UpdateTexture(c.gpu, nullptr, scratch_.data(), static_cast<int>(row));
        c.version = texture->version();
        ++uploads_;
    }
    return c.gpu;
}

void Painter::DrawTexture(const TexturePtr& texture, const PixelRect& src, const Vec2 corners[4], const Color& tint) {
    if (!texture || texture->width() == 0 || texture->height() == 0) return;
    SDL_Texture* gpu = Upload(texture);
    if (!gpu && renderer_) return;
    const float w = static_cast<float>(texture->width()), h = static_cast<float>(texture->height());
    const float u0 = src.x / w, u1 = (src.x + src.width) / w;
    const float v0 = 1 - src.y / h, v1 = 1 - (src.y + src.height) / h;  // texture bottom → larger v
    const SDL_Color col = ToSdl(tint);
    SDL_Vertex v[4] = {
        {{corners[0].x, FlipY(corners[0].y)}, col, {u0, v0}},
        {{corners[1].x, FlipY(corners[1].y)}, col, {u1, v0}},
        {{corners[2].x, FlipY(corners[2].y)}, col, {u1, v1}},
        {{corners[3].x, FlipY(corners[3].y)}, col, {u0, v1}},
    };
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (renderer_) SDL_RenderGeometry(renderer_, gpu, v, 4, idx, 6);
}

void Painter::FillQuad(const Vec2 corners[4], const Color& c) {
    const Color colors[4] = {c, c, c, c};
    FillQuad(corners, colors);
}

void Painter::FillQuad(const Vec2 corners[4], const Color colors[4]) {
    SDL_Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = {{corners[i].x, FlipY(corners[i].y)}, ToSdl(colors[i]), {0, 0}};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    if (renderer_) SDL_RenderGeometry(renderer_, nullptr, v, 4, idx, 6);
}

void Painter::FillPolygon(const std::vector<Vec2>& points, const Color& c) {
    if (points.size() < 3) return;
    std::vector<SDL_Vertex> v;
    std::vector<int> idx;
    const SDL_Color col = ToSdl(c);
    for (const Vec2& p : points) v.push_back({{p.x, FlipY(p.y)}, col, {0, 0}});
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i) idx.insert(idx.end(), {0, i, i + 1});
    if (renderer_) SDL_RenderGeometry(renderer_, nullptr, v.data(), static_cast<int>(v.size()), idx.data(), static_cast<int>(idx.size()));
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
    if (renderer_) SDL_RenderGeometry(renderer_, gpu, v.data(), static_cast<int>(v.size()), indices.data(), static_cast<int>(indices.size()));
}

void Painter::EndFrame() {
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
