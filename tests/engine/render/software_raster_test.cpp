// Quads drawn straight into a surface: which pixels they cover, which texel each pixel takes,
// and that blending matches SDL's software renderer to the byte.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/render/software_raster.h"

using namespace engine;

namespace {

struct Surface {
    SDL_Surface* s;
    explicit Surface(int w, int h, Uint32 format = SDL_PIXELFORMAT_RGBA32)
        : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format)) {}
    Surface(const Surface&) = delete;
    ~Surface() { SDL_FreeSurface(s); }
    Rgba8 At(int x, int y) const {  // y down, as the surface stores rows
        Uint32 p = static_cast<const Uint32*>(s->pixels)[y * (s->pitch / 4) + x];
        Rgba8 c;
        SDL_GetRGBA(p, s->format, &c.r, &c.g, &c.b, &c.a);
        return c;
    }
    void Fill(Rgba8 c) { SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a)); }
};

// A 4 × 2 image, rows bottom-up: texel (x, y) = {10 x, 10 y, 0, 255}.
std::vector<Rgba8> Ramp() {
    std::vector<Rgba8> t;
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 4; ++x) t.push_back({static_cast<uint8_t>(10 * x), static_cast<uint8_t>(10 * y), 0, 255});
    return t;
}

const Rgba8 kWhite{255, 255, 255, 255};

}  // namespace

TEST(SoftwareRaster, MapsTexelsOntoPixelsUprightMirroredAndTurned) {
    const std::vector<Rgba8> ramp = Ramp();
    struct Case {
        const char* name;
        Vec2 corners[4];  // bottom-left, bottom-right, top-right, top-left of the image, y down
        int px, py;       // a pixel
        int tx, ty;       // the texel it must show
    };
    const Case cases[] = {
        {"upright, one pixel a texel", {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, 3, 1, 3, 0},
        {"upright top row", {{0, 2}, {4, 2}, {4, 0}, {0, 0}}, 1, 0, 1, 1},
        {"scaled twice", {{0, 4}, {8, 4}, {8, 0}, {0, 0}}, 5, 3, 2, 0},
        {"mirrored left to right", {{4, 2}, {0, 2}, {0, 0}, {4, 0}}, 0, 1, 3, 0},
        {"turned a quarter", {{0, 0}, {0, 4}, {2, 4}, {2, 0}}, 0, 3, 3, 0},
    };
    for (const Case& c : cases) {
        Surface s(8, 8);
        s.Fill({0, 0, 0, 255});
        SoftwareRaster r(s.s);
        ASSERT_TRUE(r.Usable());
        ASSERT_TRUE(r.DrawTexture(ramp.data(), 4, 2, {0, 0, 4, 2}, c.corners, kWhite)) << c.name;
        const Rgba8 want = ramp[c.ty * 4 + c.tx];
        EXPECT_EQ(s.At(c.px, c.py), want) << c.name;
    }
}

TEST(SoftwareRaster, CoversPixelsWhoseCentresLieInsideAndSharedEdgesOnce) {
    Surface s(4, 1);
    s.Fill({0, 0, 0, 255});
    SoftwareRaster r(s.s);
    const Rgba8 half{255, 0, 0, 128};
    // Two flat quads meeting at x = 2: every pixel is blended exactly once.
    const Vec2 left[4] = {{0, 1}, {2, 1}, {2, 0}, {0, 0}};
    const Vec2 right[4] = {{2, 1}, {4, 1}, {4, 0}, {2, 0}};
    ASSERT_TRUE(r.Fill(left, half));
    ASSERT_TRUE(r.Fill(right, half));
    for (int x = 0; x < 4; ++x) EXPECT_EQ(s.At(x, 0), s.At(0, 0)) << x;
    // A quad ending at x = 0.4 covers no centre.
    Surface t(2, 1);
    t.Fill({0, 0, 0, 255});
    SoftwareRaster rt(t.s);
    const Vec2 thin[4] = {{0, 1}, {0.4f, 1}, {0.4f, 0}, {0, 0}};
    ASSERT_TRUE(rt.Fill(thin, {255, 255, 255, 255}));
    EXPECT_EQ(t.At(0, 0), (Rgba8{0, 0, 0, 255}));
}

TEST(SoftwareRaster, QuadsMeetingOnAPixelCentreLeaveNoGap) {
    // The slices of a stretched panel: edges at half pixels, widths whose texel step rounds
    // either way in fixed point. Every pixel of the row is blended exactly once.
    const float widths[] = {185.625f, 209.625f, 12.0f, 97.3f, 40.5f, 131.875f};
    for (float start : {886.5f, 10.5f, 3.25f}) {
        for (float w : widths) {
            SCOPED_TRACE(std::to_string(start) + " + " + std::to_string(w));
            const int size = static_cast<int>(start + w + 40);
            Surface s(size, 1);
            s.Fill({0, 0, 0, 255});
            SoftwareRaster r(s.s);
            const std::vector<Rgba8> texels(8, Rgba8{255, 0, 0, 128});
            const float edges[] = {start, start + 12, start + 12 + w, start + 24 + w};
            for (int i = 0; i < 3; ++i) {
                const Vec2 q[4] = {{edges[i], 1}, {edges[i + 1], 1}, {edges[i + 1], 0}, {edges[i], 0}};
                ASSERT_TRUE(r.DrawTexture(texels.data(), 8, 1, {0, 0, 8, 1}, q, kWhite));
            }
            const Rgba8 once = s.At(static_cast<int>(start) + 2, 0);
            for (int x = static_cast<int>(std::ceil(start - 0.5f)); x + 0.5f < edges[3]; ++x)
                ASSERT_EQ(s.At(x, 0), once) << "pixel " << x;
        }
    }
}

TEST(SoftwareRaster, AWideQuadOfFewTexelsReachesItsEdges) {
    // A panel as wide as a wide window, of one plain colour or of a two-texel picture, drawn
    // either way round: every pixel from edge to edge, and each half of the picture its texel.
    const Rgba8 red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    const Rgba8 pair[2] = {red, blue};
    for (int width : {2560, 1080, 3840, 776}) {
        for (bool mirrored : {false, true}) {
            SCOPED_TRACE(std::to_string(width) + (mirrored ? " mirrored" : ""));
            Surface s(width, 2);
            s.Fill({0, 0, 0, 255});
            SoftwareRaster r(s.s);
            const float w = static_cast<float>(width), l = mirrored ? w : 0, rt = mirrored ? 0 : w;
            const Vec2 plain[4] = {{l, 1}, {rt, 1}, {rt, 0}, {l, 0}};
            ASSERT_TRUE(r.Fill(plain, {0, 255, 0, 255}));
            const Vec2 picture[4] = {{l, 2}, {rt, 2}, {rt, 1}, {l, 1}};
            ASSERT_TRUE(r.DrawTexture(pair, 2, 1, {0, 0, 2, 1}, picture, kWhite));
            for (int x = 0; x < width; ++x) {
                ASSERT_EQ(s.At(x, 0), (Rgba8{0, 255, 0, 255})) << "plain, pixel " << x;
                const bool leftHalf = x < width / 2;
                ASSERT_EQ(s.At(x, 1), leftHalf != mirrored ? red : blue) << "picture, pixel " << x;
            }
        }
    }
}

TEST(SoftwareRaster, QuadsOfOneWidthCoverTheSameColumnsWhateverTheirHeight) {
    // The pieces of a sliced panel's edge: a corner and the stretched side between two corners
    // share their left and right edges, so they end on the same pixel column.
    for (float left : {0.0f, 10.5f, 3.25f, 101.7f}) {
        for (float width : {8.5f, 185.625f, 6.8f, 13.6f, 40.0f, 97.3f, 527.5f}) {
            SCOPED_TRACE(std::to_string(left) + " + " + std::to_string(width));
            const int size = static_cast<int>(left + width) + 4;
            std::vector<std::vector<bool>> columns;
            for (float height : {6.8f, 13.6f, 31.45f, 44.2f, 1.7f}) {
                Surface s(size, 1);
                s.Fill({0, 0, 0, 255});
                SoftwareRaster r(s.s);
                const std::vector<Rgba8> texels(4, kWhite);
                const Vec2 q[4] = {{left, height}, {left + width, height}, {left + width, 0}, {left, 0}};
                ASSERT_TRUE(r.DrawTexture(texels.data(), 2, 2, {0, 0, 2, 2}, q, kWhite));
                std::vector<bool> drawn;
                for (int x = 0; x < size; ++x) drawn.push_back(s.At(x, 0) == kWhite);
                columns.push_back(drawn);
            }
            for (const std::vector<bool>& c : columns) EXPECT_EQ(c, columns.front());
        }
    }
}

// What SDL's software renderer makes of one texel drawn as a triangle over `below`: the path
// the quads replace.
Rgba8 SdlTriangle(Uint32 format, Rgba8 below, Rgba8 texel, Rgba8 tint) {
    Surface dst(1, 1, format);
    dst.Fill(below);
    SDL_Renderer* r = SDL_CreateSoftwareRenderer(dst.s);
    SDL_Texture* t = SDL_CreateTexture(r, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
    SDL_UpdateTexture(t, nullptr, &texel, 4);
    SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    const SDL_Color c{tint.r, tint.g, tint.b, tint.a};
    const SDL_Vertex v[3] = {{{-1, -1}, c, {0, 0}}, {{3, -1}, c, {1, 0}}, {{-1, 3}, c, {0, 1}}};
    SDL_RenderGeometry(r, t, v, 3, nullptr, 0);
    SDL_RenderFlush(r);
    const Rgba8 out = dst.At(0, 0);
    SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    return out;
}

TEST(SoftwareRaster, BlendsAndTintsAsSdlsSoftwareRendererDoes) {
    const Rgba8 texels[] = {{200, 100, 50, 128}, {255, 255, 255, 1}, {10, 240, 90, 254}, {77, 0, 255, 255}};
    const Rgba8 tints[] = {{255, 255, 255, 255}, {128, 200, 30, 180}};
    const Rgba8 below{40, 80, 120, 200};
    for (Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_XRGB8888})
        for (Rgba8 texel : texels)
            for (Rgba8 tint : tints) {
                Surface mine(1, 1, format);
                mine.Fill(below);
                SoftwareRaster r(mine.s);
                ASSERT_TRUE(r.Usable()) << SDL_GetPixelFormatName(format);
                const Vec2 q[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
                ASSERT_TRUE(r.DrawTexture(&texel, 1, 1, {0, 0, 1, 1}, q, tint));
                EXPECT_EQ(mine.At(0, 0), SdlTriangle(format, below, texel, tint))
                    << SDL_GetPixelFormatName(format) << " texel a=" << int(texel.a) << " tint a=" << int(tint.a);
            }
}

TEST(SoftwareRaster, RefusesWhatItCannotDraw) {
    Surface s(4, 4);
    SoftwareRaster r(s.s);
    const Rgba8 c{1, 2, 3, 255};
    const Vec2 kite[4] = {{0, 2}, {2, 4}, {4, 2}, {2, 1}};  // not a parallelogram: SDL draws it
    EXPECT_FALSE(r.Fill(kite, c));
    const Vec2 square[4] = {{0, 4}, {4, 4}, {4, 0}, {0, 0}};
    EXPECT_FALSE(r.DrawTexture(&c, 1, 1, {0, 0, 2, 2}, square, kWhite)) << "a rectangle past the image's edge";
    SDL_Surface* shallow = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 16, SDL_PIXELFORMAT_RGB565);
    EXPECT_FALSE(SoftwareRaster(shallow).Usable());
    SDL_FreeSurface(shallow);
}
