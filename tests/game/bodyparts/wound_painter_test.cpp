// The leg painters: every painter writes its own copy, never the source or another fighter.
#include <gtest/gtest.h>

#include "body_fixture.h"
#include "game/bodyparts/wound_table.h"

namespace bodyparts_test {
namespace {

using engine::Rgba8;

class WoundPainter : public BodyTest {
protected:
    game::PixelColor& Painter(engine::TexturePtr source, const std::string& name = "Leg") {
        engine::GameObject& o = world.CreateObject(name);
        // The sprite must be in place before the painter is added, since the painter copies the
        // texture shown there. The off-centre pivot and the 50 pixels per unit differ from what
        // the painter sets, so the test can see both replaced.
        o.AddComponent<engine::SpriteRenderer>()->SetSprite(
            engine::Sprite::Create(source, engine::PixelRect{8, 0, 56, 64}, {0.2f, 0.7f}, 50));
        auto* p = o.AddComponent<game::PixelColor>();
        Shade(*p);
        return *p;
    }
    // Counts pixels that differ at the same index. Both textures must have the same size, because
    // the loop runs over the first and indexes the second.
    static int Changed(const engine::Texture& t, const engine::Texture& before) {
        int n = 0;
        for (size_t i = 0; i < t.pixels().size(); ++i) n += t.pixels()[i] != before.pixels()[i];
        return n;
    }
    const Rgba8 skin = Rgba8::From(kSkinColour);
};

TEST_F(WoundPainter, CopiesAreIndependentOfEachOtherAndOfTheSource) {
    game::PixelColor& a = Painter(atlas, "A");
    game::PixelColor& b = Painter(atlas, "B");
    ASSERT_TRUE(a.canvas() && b.canvas());
    EXPECT_NE(a.canvas(), b.canvas());
    EXPECT_NE(a.canvas(), atlas.get());

    // Two different routines, a leg band with holes and a torso pattern, both have to stay within
    // the one copy.
    a.LowLeg_Ragdoll(true);
    a.Belly_Holes();
    EXPECT_GT(Changed(*a.canvas(), *atlas), 0);
    EXPECT_EQ(Changed(*b.canvas(), *atlas), 0) << "the other fighter's copy is untouched";
    // Stops at the first wrong pixel instead of reporting a failure for each one.
    for (const Rgba8& p : atlas->pixels()) ASSERT_EQ(p, skin) << "the source is untouched";

    // The sprite now shows the copy, over the same rectangle, pivot centred, 100 px per unit.
    engine::SpritePtr shown = a.GetComponent<engine::SpriteRenderer>()->currentSprite();
    EXPECT_EQ(shown->texture.get(), a.canvas());
    // The rectangle survives unchanged because the copy keeps the layout of the whole source, so
    // pixel coordinates mean the same in both.
    EXPECT_EQ(shown->rect, (engine::PixelRect{8, 0, 56, 64}));
    EXPECT_EQ(shown->pivot, (engine::Vec2{0.5f, 0.5f}));
    EXPECT_FLOAT_EQ(shown->pixelsPerUnit, 100);
}

TEST_F(WoundPainter, BodyPartCopiesAreIndependentToo) {
    TestFighter one = Build(Skin::Ragdoll);
    TestFighter two = Build(Skin::Ragdoll, false);
    // 200 lies between the ragdoll head's thresholds of 130 and 260, so a hit of 0 is enough to
    // paint a wound.
    one.part(BodyPartType::Head).health = 200;
    one.part(BodyPartType::Head).Head_Ragdoll(0);
    EXPECT_GT(Changed(*one.part(BodyPartType::Head).texture, *atlas), 0);
    EXPECT_EQ(Changed(*two.part(BodyPartType::Head).texture, *atlas), 0);
    EXPECT_EQ(Changed(*one.part(BodyPartType::Chest).texture, *atlas), 0) << "each part has its own copy";
    EXPECT_FALSE(Build(Skin::Bone).part(BodyPartType::Head).texture) << "a skeleton makes no copy";
}

TEST_F(WoundPainter, HoleBandsClearTheirEdgeColumnsOnEveryCall) {
    // x0 and x1 are the edge columns that must be cleared, and rows counts upward from row 0.
    // Passing true to the routine selects the hole band.
    struct Band {
        void (game::PixelColor::*paint)(bool);
        int x0, x1, rows;
    };
    for (Band b : {Band{&game::PixelColor::LowLeg_Ragdoll, 31, 40, 6}, Band{&game::PixelColor::Leg_Bamboo, 48, 60, 4},
                   Band{&game::PixelColor::Leg_Android, 35, 49, 4}}) {
        game::PixelColor& p = Painter(atlas);
        // Three calls on the same canvas show that a repeat does not paint over an edge column
        // cleared before.
        for (int call = 0; call < 3; ++call) {
            (p.*b.paint)(true);
            for (int y = 0; y < b.rows; ++y) {
                EXPECT_EQ(p.canvas()->GetPixel32(b.x0, y).a, 0);
                EXPECT_EQ(p.canvas()->GetPixel32(b.x1, y).a, 0);
            }
        }
        // Unlike the wound band, a hole band has no ragged edge reaching one column further: for
        // the ragdoll, column 30 keeps its skin.
        EXPECT_EQ(p.canvas()->GetPixel32(b.x0 - 1, 0), skin) << "nothing left of a hole band";
    }
}

TEST_F(WoundPainter, WoundBandStaysInItsColumnsOrOneToTheLeft) {
    game::PixelColor& p = Painter(atlas);
    // One call may not reach the ragged column, so twenty calls on the same canvas give it enough
    // chances to show.
    for (int i = 0; i < 20; ++i) p.LowLeg_Ragdoll(false);
    int leftOfBand = 0;
    for (int x = 0; x < 64; ++x)
        for (int y = 0; y < 64; ++y) {
            Rgba8 c = p.canvas()->GetPixel32(x, y);
            if (c == skin) continue;
            // The band proper covers columns 34 to 40 in rows 0 to 5; column 33 is the one allowed
            // beyond it.
            EXPECT_TRUE(x >= 33 && x <= 40 && y <= 5) << x << "," << y;
            EXPECT_NE(c.a, 0) << "a wound band makes no holes";
            leftOfBand += x == 33;
        }
    EXPECT_GT(leftOfBand, 0) << "the ragged edge reaches column 33";
}

TEST_F(WoundPainter, TorsoPatternsWriteTheirFixedPixels) {
    struct Pattern {
        void (game::PixelColor::*paint)();
        // The number of distinct pixels changed, which is less than the area of the box.
        // Chest_Holes spans 9 columns by 12 rows, or 108 pixels, and writes 99 of them.
        int written;
        int x0, x1, y0, y1;
    };
    // Chest, belly and hip share one texture layout: their boxes use the same columns and start 13
    // rows apart (28, 15, 2). With 12 rows each they cannot overlap.
    for (Pattern t : {Pattern{&game::PixelColor::Chest_Holes, 99, 4, 12, 28, 39},
                      Pattern{&game::PixelColor::Belly_Holes, 100, 4, 12, 15, 26},
                      Pattern{&game::PixelColor::Hip_Holes, 100, 4, 12, 2, 13},
                      Pattern{&game::PixelColor::Chest_Wound, 67, 6, 12, 28, 39},
                      Pattern{&game::PixelColor::Belly_Wound, 68, 6, 12, 15, 26},
                      Pattern{&game::PixelColor::Hip_Wound, 68, 6, 12, 2, 13}}) {
        // A source of a colour no pattern uses, so every written pixel shows.
        auto source = std::make_shared<engine::Texture>(64, 64, engine::Color::FromBytes(1, 2, 3));
        game::PixelColor& p = Painter(source);
        (p.*t.paint)();
        EXPECT_EQ(Changed(*p.canvas(), *source), t.written);
        // A copy by value, taken before the second call, so that the second picture is compared
        // with the first and not with itself.
        engine::Texture once = *p.canvas();
        (p.*t.paint)();
        EXPECT_EQ(Changed(*p.canvas(), once), 0) << "a pattern repaints the same picture";
        for (int x = 0; x < 64; ++x)
            for (int y = 0; y < 64; ++y)
                if (p.canvas()->GetPixel32(x, y) != source->GetPixel32(x, y)) {
                    EXPECT_TRUE(x >= t.x0 && x <= t.x1 && y >= t.y0 && y <= t.y1);
                }
    }
}

TEST_F(WoundPainter, PaintingPastTheEdgesStaysInsideTheTexture) {
    // A texture smaller than every band: writes land on edge pixels, never outside.
    auto tiny = std::make_shared<engine::Texture>(8, 4, kSkinColour);
    game::PixelColor& p = Painter(tiny);
    p.Leg_Android(true);
    p.Leg_Bamboo(false);
    p.Chest_Holes();
    EXPECT_EQ(p.canvas()->width(), 8);
    // 8 x 4 = 32: painting must not enlarge the canvas.
    EXPECT_EQ(p.canvas()->pixels().size(), 32u);
    EXPECT_NE(p.canvas()->GetPixel32(7, 3), Rgba8::From(kSkinColour)) << "clamped onto the top-right pixel";
}

TEST_F(WoundPainter, WithoutASpriteThereIsNothingToPaint) {
    engine::GameObject& o = world.CreateObject("Bare");
    auto* p = o.AddComponent<game::PixelColor>();
    EXPECT_EQ(p->canvas(), nullptr);
    // These calls have no expectation of their own. The test passes if they return without
    // touching the null canvas.
    p->LowLeg_Ragdoll(true);
    p->Hip_Wound();
}

}  // namespace
}  // namespace bodyparts_test
