#include "engine/render/software_raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {

// Byte offset of an 8-bit channel given by its mask, or -1 when it is not one.
int ShiftOf(uint32_t mask) {
    for (int s = 0; s <= 24; s += 8)
        if (mask == 0xffu << s) return s;
    return -1;
}

// a × b / 255 rounded down, exact for bytes, without a division.
inline uint32_t Mul255(uint32_t a, uint32_t b) {
    const uint32_t x = a * b;
    return (x + 1 + (x >> 8)) >> 8;
}

// The xc range (pixel centres) of one row where t = a + b * xc stays in [0, 1).
// `inverse` is 1 / b, worked out once per quad.
void Narrow(float a, float b, float inverse, float& lo, float& hi) {
    if (b == 0) {
        if (a < 0 || a >= 1) lo = 1, hi = 0;
        return;
    }
    float t0 = -a * inverse, t1 = (1 - a) * inverse;
    if (t0 > t1) std::swap(t0, t1);
    lo = std::max(lo, t0);
    hi = std::min(hi, t1);
}

}  // namespace

SoftwareRaster::SoftwareRaster(SDL_Surface* surface) {
    if (!surface || !surface->format || surface->format->BytesPerPixel != 4 || !surface->pixels) return;
    const SDL_PixelFormat& f = *surface->format;
    const int r = ShiftOf(f.Rmask), g = ShiftOf(f.Gmask), b = ShiftOf(f.Bmask);
    const int a = f.Amask ? ShiftOf(f.Amask) : 48 - r - g - b;  // alpha, or the unused byte
    if (r < 0 || g < 0 || b < 0 || a < 0 || a > 24 || (r | g | b | a) % 8 != 0 || r + g + b + a != 48) return;
    shift_[0] = r, shift_[1] = g, shift_[2] = b, shift_[3] = a;
    hasAlpha_ = f.Amask != 0;
    // Bytes in the order Rgba8 keeps them (little-endian red lowest), alpha included.
    rgbaOrder_ = hasAlpha_ && r == 0 && g == 8 && b == 16 && a == 24 && SDL_BYTEORDER == SDL_LIL_ENDIAN;
    pixels_ = static_cast<uint8_t*>(surface->pixels);
    pitch_ = surface->pitch;
    width_ = surface->w;
    height_ = surface->h;
    Unclip();
}

void SoftwareRaster::Clip(int x0, int y0, int x1, int y1) {
    clipX0_ = std::clamp(x0, 0, width_), clipX1_ = std::clamp(x1, clipX0_, width_);
    clipY0_ = std::clamp(y0, 0, height_), clipY1_ = std::clamp(y1, clipY0_, height_);
}

namespace {

// Where the channels sit in a surface pixel, copied into each run so nothing is reloaded per pixel.
struct Layout {
    int r, g, b, a;
    bool hasAlpha;
};

// SDL's blend of a source pixel over `pixel`: the source premultiplied by its alpha, the
// destination kept by the rest; an opaque source simply replaces it.
template <bool kRgbaOrder>
inline uint32_t Blend(uint32_t pixel, Rgba8 s, Layout f) {
    if (s.a == 255) {
        if constexpr (kRgbaOrder) {
            uint32_t out;
            std::memcpy(&out, &s, 4);
            return out;
        }
        return (uint32_t{s.r} << f.r) | (uint32_t{s.g} << f.g) | (uint32_t{s.b} << f.b) | (f.hasAlpha ? 0xffu << f.a : 0u);
    }
    // Two channels at a time, in the 16-bit lanes of a word (bytes 0 and 2, then 1 and 3): each
    // product fits its lane, and the division by 255 is done per lane, exactly.
    auto lanes = [](uint32_t x) { return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu; };
    const uint32_t a = s.a, inv = 255u - a;
    const uint32_t src = (uint32_t{s.r} << f.r) | (uint32_t{s.g} << f.g) | (uint32_t{s.b} << f.b);
    const uint32_t even = lanes((src & 0x00ff00ffu) * a) + lanes((pixel & 0x00ff00ffu) * inv);
    const uint32_t odd = lanes(((src >> 8) & 0x00ff00ffu) * a) + lanes(((pixel >> 8) & 0x00ff00ffu) * inv);
    const uint32_t out = even | (odd << 8);  // alpha's byte holds the destination's kept part
    return f.hasAlpha ? out + (a << f.a) : out & ~(0xffu << f.a);
}

// One row's run of pixels, texels stepped in 32.32 fixed point.
template <bool kTinted, bool kRgbaOrder, bool kUpright>
void Run(uint32_t* out, uint32_t* end, const Rgba8* origin, ptrdiff_t stride, int64_t S, int64_t T, int64_t dS,
         int64_t dT, Rgba8 tint, Layout f) {
    const Rgba8* line = origin + static_cast<ptrdiff_t>(T >> 32) * stride;
    for (; out < end; ++out, S += dS) {
        if constexpr (!kUpright) {
            line = origin + static_cast<ptrdiff_t>(T >> 32) * stride;
            T += dT;
        }
        Rgba8 p = line[S >> 32];
        if constexpr (kTinted) {
            p.r = static_cast<uint8_t>(Mul255(p.r, tint.r));
            p.g = static_cast<uint8_t>(Mul255(p.g, tint.g));
            p.b = static_cast<uint8_t>(Mul255(p.b, tint.b));
            p.a = static_cast<uint8_t>(Mul255(p.a, tint.a));
        }
        if (p.a != 0) *out = Blend<kRgbaOrder>(*out, p, f);  // a clear pixel leaves the surface as it is
    }
}

using RunFn = void (*)(uint32_t*, uint32_t*, const Rgba8*, ptrdiff_t, int64_t, int64_t, int64_t, int64_t, Rgba8, Layout);

template <bool kTinted, bool kRgbaOrder>
RunFn PickUpright(bool upright) {
    return upright ? &Run<kTinted, kRgbaOrder, true> : &Run<kTinted, kRgbaOrder, false>;
}

RunFn PickRun(bool tinted, bool rgbaOrder, bool upright) {
    if (tinted) return rgbaOrder ? PickUpright<true, true>(upright) : PickUpright<true, false>(upright);
    return rgbaOrder ? PickUpright<false, true>(upright) : PickUpright<false, false>(upright);
}

}  // namespace

bool SoftwareRaster::IsParallelogram(const Vec2 c[4]) {
    const Vec2 u = c[1] - c[0], v = c[3] - c[0];
    const Vec2 far = c[1] + v;
    const float span = std::max({std::fabs(u.x), std::fabs(u.y), std::fabs(v.x), std::fabs(v.y), 1.0f});
    return std::fabs(far.x - c[2].x) <= 1e-3f * span && std::fabs(far.y - c[2].y) <= 1e-3f * span;
}

bool SoftwareRaster::Draw(const Vec2 c[4], const Image& image) {
    if (!IsParallelogram(c)) return false;
    if (!pixels_) return true;
    const Vec2 u = c[1] - c[0], v = c[3] - c[0];
    if (std::fabs(u.x * v.y - u.y * v.x) < 1e-6f || image.columns > 32767 || image.rows > 32767) return true;
    // (s, t) in 0..1 of the rectangle: s = (p - c0) × v / det, t = u × (p - c0) / det. Worked out
    // in double, where the products of the corners' floats are exact, so quads of one width share
    // their s to the last bit (the edge of a sliced panel ends where its corners do), and held in
    // 32.32 fixed point of texel columns and rows, so a pixel costs two additions. (In 16.16 the
    // step drifted a pixel every few hundred: a wide panel of one colour stopped tens of pixels
    // short of a wide window's edge.)
    const double det = double{u.x} * v.y - double{u.y} * v.x;
    const double sx = v.y / det, sy = -v.x / det, tx = -u.y / det, ty = u.x / det;
    const float sxF = static_cast<float>(sx), txF = static_cast<float>(tx);
    const float sxInverse = sxF != 0 ? 1 / sxF : 0, txInverse = txF != 0 ? 1 / txF : 0;
    constexpr double kOne = 4294967296.0;
    // A centre on an edge belongs to the quad on the edge's high side (s or t 0, not 1), so two
    // quads meeting on a pixel centre cover it once.
    constexpr double kTie = 1e-12;
    const double kS = kOne * image.columns, kT = kOne * image.rows;
    const int64_t sEnd = int64_t{image.columns} << 32, tEnd = int64_t{image.rows} << 32;
    const Layout layout{shift_[0], shift_[1], shift_[2], shift_[3], hasAlpha_};
    const RunFn run = PickRun(image.tinted, rgbaOrder_, tx == 0);
    const float top = std::min({c[0].y, c[1].y, c[2].y, c[3].y}), bottom = std::max({c[0].y, c[1].y, c[2].y, c[3].y});
    const int y0 = std::max(clipY0_, static_cast<int>(std::ceil(top - 0.5f)));
    const int y1 = std::min(clipY1_ - 1, static_cast<int>(std::floor(bottom - 0.5f)));
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5 - c[0].y;
        // Along the row s = sa + sx * xc and t = ta + tx * xc, with xc from c0.x.
        const double sa = sy * yc, ta = ty * yc;
        float lo = -1e30f, hi = 1e30f;
        Narrow(static_cast<float>(sa), sxF, sxInverse, lo, hi);
        Narrow(static_cast<float>(ta), txF, txInverse, lo, hi);
        if (lo > hi) continue;
        int xa = std::max(clipX0_, static_cast<int>(std::ceil(lo + c[0].x - 0.5f)) - 1);
        int xb = std::min(clipX1_ - 1, static_cast<int>(std::floor(hi + c[0].x - 0.5f)) + 1);
        if (xa > xb) continue;
        int64_t S = 0, T = 0;
        auto at = [&](int x) {
            const double xc = x + 0.5 - c[0].x;
            S = static_cast<int64_t>(std::floor((sa + sx * xc + kTie) * kS));
            T = static_cast<int64_t>(std::floor((ta + tx * xc + kTie) * kT));
        };
        // Both ends worked out and trimmed where a centre lies outside; the step between them
        // then never leaves the image (truncated towards zero), so the run needs no test.
        auto inside = [&] { return S >= 0 && S < sEnd && T >= 0 && T < tEnd; };
        for (at(xa); xa <= xb && !inside();) at(++xa);
        if (xa > xb) continue;
        const int64_t firstS = S, firstT = T;
        for (at(xb); xb > xa && !inside();) at(--xb);
        const int n = xb - xa;
        const int64_t dS = n ? (S - firstS) / n : 0, dT = n ? (T - firstT) / n : 0;
        uint32_t* out = reinterpret_cast<uint32_t*>(pixels_ + static_cast<size_t>(y) * pitch_) + xa;
        run(out, out + (n + 1), image.origin, image.stride, firstS, firstT, dS, dT, image.tint, layout);
    }
    return true;
}

bool SoftwareRaster::DrawTexture(const Rgba8* texels, int w, int h, const PixelRect& src, const Vec2 corners[4],
                                 Rgba8 tint) {
    if (src.width <= 0 || src.height <= 0 || w <= 0 || h <= 0) return true;
    if (src.x < 0 || src.y < 0 || src.x + src.width > w || src.y + src.height > h) return false;
    const Image image{texels + static_cast<size_t>(src.y) * w + src.x, w, src.width, src.height, tint,
                      tint != Rgba8{255, 255, 255, 255}};
    return Draw(corners, image);
}

bool SoftwareRaster::Fill(const Vec2 corners[4], Rgba8 color) {
    return Draw(corners, Image{&color, 0, 1, 1, {}, false});
}


void SoftwareRaster::ClearTo(Rgba8 c) {
    if (!pixels_) return;
    const uint32_t v = (uint32_t{c.r} << shift_[0]) | (uint32_t{c.g} << shift_[1]) | (uint32_t{c.b} << shift_[2]) |
                       (hasAlpha_ ? uint32_t{c.a} << shift_[3] : 0u);
    for (int y = clipY0_; y < clipY1_; ++y) {
        auto* row = reinterpret_cast<uint32_t*>(pixels_ + static_cast<size_t>(y) * pitch_);
        std::fill(row + clipX0_, row + clipX1_, v);
    }
}

void SoftwareRaster::Save(std::vector<uint8_t>& out) const {
    out.assign(pixels_, pixels_ + static_cast<size_t>(pitch_) * height_);
}

bool SoftwareRaster::Restore(const std::vector<uint8_t>& saved) {
    if (!pixels_ || saved.size() != static_cast<size_t>(pitch_) * height_) return false;
    std::memcpy(pixels_, saved.data(), saved.size());
    return true;
}

}  // namespace engine
