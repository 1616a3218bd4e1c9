// Procedural art: shapes land where described, palettes recolour one description per skin,
// bad descriptions name the shape and field.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/render/shape_art.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_ref.h"

using namespace engine;

namespace {
// Parses art descriptions, paints them into textures and reads single pixels back, with y counted
// from the bottom. Torso supplies the common description: a palette-coloured square on the left,
// an outlined disc on the right and a hole erased from the disc's middle. It returns a new JSON
// value on each call, so a test can change its copy and still compare it with the plain one. The
// later tests reach the same art by name through a SpriteLibrary, and feed in descriptions that
// must be refused while parsing or while painting.
nlohmann::json Torso() {
    return nlohmann::json::parse(R"({
        "size": [40, 20], "pivot": [0.5, 0], "pixelsPerUnit": 50,
        "palette": { "main": "#3b6fd6" },
        "shapes": [ { "shape": "rect", "rect": [0, 0, 20, 20], "fill": "$main" },
                    { "shape": "circle", "center": [30, 10], "radius": 6, "fill": "white", "outline": "black", "outlineWidth": 2 },
                    { "shape": "circle", "center": [30, 10], "radius": 2, "erase": true } ] })");
}
}  // namespace

// The disc is centred on (30, 10) with radius 6, and its outline of 2 lies inside the edge, from 4
// to 6. Pixel (30, 12) is about 2.5 from the centre, past the hole of radius 2, so it is white;
// (30, 15) is about 5.5 away, so it is black.
TEST(ShapeArt, PaintsShapesOutlinesAndHoles) {
    SpritePtr s = MakeArtSprite(ParseArtDescription(Torso()));
    const Texture& t = *s->texture;
    EXPECT_EQ(t.GetPixel(5, 5), *Color::Parse("#3b6fd6"));
    EXPECT_EQ(t.GetPixel(30, 12).toRGBA8(), Color::White().toRGBA8());  // inside the ring
    EXPECT_LT(t.GetPixel(30, 15).r, 0.05f);                              // on the outline
    EXPECT_GT(t.GetPixel(30, 15).a, 0.95f);
    EXPECT_EQ(t.GetPixel(30, 10).a, 0.0f);                               // erased hole
    EXPECT_EQ(t.GetPixel(39, 19).a, 0.0f);                               // outside every shape
    // 40 pixels at 50 pixels per unit make 0.8 units.
    EXPECT_FLOAT_EQ(s->size().x, 0.8f);
    EXPECT_FLOAT_EQ(s->localMin().y, 0.0f);  // pivot at the bottom
}

TEST(ShapeArt, DetailPaintsMorePixelsForTheSameShapesAtTheSameSize) {
    nlohmann::json j = Torso();
    j["border"] = {2, 1, 2, 1};
    // This rectangle ends at x = 16 and the disc starts at x = 24, so the ring checks below still
    // hold.
    j["shapes"].push_back(nlohmann::json::parse(
        R"({"shape": "rect", "rect": [2, 2, 14, 16], "fill": "#204080", "gradient": {"to": "#80a0ff"},
            "outline": "#ffffff", "outlineWidth": 1.5})"));
    SpritePtr plain = MakeArtSprite(ParseArtDescription(Torso()));
    // Detail multiplies the pixels and the pixels per unit alike: 40 by 20 becomes 160 by 80 and
    // 50 becomes 200, so 160 / 200 is still 0.8 units. The border is counted in pixels, so it
    // grows as well, 2 to 8 and 1 to 4.
    j["detail"] = 4;
    SpritePtr fine = MakeArtSprite(ParseArtDescription(j));
    const Texture& t = *fine->texture;
    ASSERT_EQ(t.width(), 160);
    ASSERT_EQ(t.height(), 80);
    EXPECT_FLOAT_EQ(fine->size().x, plain->size().x) << "the same size in the world";
    EXPECT_FLOAT_EQ(fine->pixelsPerUnit, 200);
    EXPECT_EQ(fine->border[0], 8);
    EXPECT_EQ(fine->border[1], 4);
    // The ring's edges where the description puts them, four pixels to its one.
    EXPECT_EQ(t.GetPixel(120, 48).toRGBA8(), Color::White().toRGBA8()) << "inside the ring";
    EXPECT_LT(t.GetPixel(120, 62).r, 0.05f) << "on the outline";
    EXPECT_EQ(t.GetPixel(120, 40).a, 0.0f) << "the erased hole";
    EXPECT_EQ(t.GetPixel(120, 67).a, 0.0f) << "just outside the ring";
    // The gradient rectangle: its outline inside its edge, its inside shaded bottom to top.
    EXPECT_EQ(t.GetPixel(36, 9).toRGBA8(), Color::White().toRGBA8()) << "the outline along the bottom";
    EXPECT_EQ(t.GetPixel(9, 40).toRGBA8(), Color::White().toRGBA8()) << "the outline along the left";
    // At detail 4 the rectangle covers y from 8 to 72 with an outline of 6 pixels, so rows 16 and
    // 64 are both in the shaded inside.
    const Color low = t.GetPixel(36, 16), high = t.GetPixel(36, 64);
    EXPECT_LT(low.b, high.b) << "lighter towards the top";
    EXPECT_EQ(t.GetPixel(20, 40).toRGBA8(), t.GetPixel(50, 40).toRGBA8()) << "one colour along a row";
    EXPECT_EQ(t.GetPixel(20, 40).a, 1.0f);
}

TEST(ShapeArt, NamedPalettesRecolourAndSpritesAreShared) {
    SpriteLibrary lib;
    // SpriteRef is given a bare name and looks it up in the current library, so lib must be set
    // before the get calls below.
    SpriteLibrary::SetCurrent(&lib);
    lib.AddArt("torso", ParseArtDescription(Torso()));
    // The part after "@" picks this palette, whose "main" replaces the colour in the description's
    // own palette.
    lib.AddPalette("red", {{"main", *Color::Parse("#d64545")}});
    SpritePtr blue = SpriteRef("torso").get();
    SpritePtr red = SpriteRef("torso@red").get();
    ASSERT_TRUE(blue && red);
    EXPECT_EQ(red->texture->GetPixel(5, 5), *Color::Parse("#d64545"));
    EXPECT_EQ(blue->texture->GetPixel(5, 5), *Color::Parse("#3b6fd6"));
    EXPECT_EQ(SpriteRef("torso@red").get(), red);  // painted once
    // An unknown palette gives null and does not fall back to the default colours; an unknown art
    // name gives null too.
    EXPECT_EQ(SpriteRef("torso@green").get(), nullptr);
    EXPECT_EQ(SpriteRef("legs").get(), nullptr);
    SpriteLibrary::SetCurrent(nullptr);
}

TEST(ShapeArt, BadDescriptionsNameTheShapeAndField) {
    // Each pair is a description and a piece of text its error must contain. In the case with size
    // 2048, a detail of 4 is within 1 to 8, but it would make the image 8192 pixels wide, so the
    // two values have to be checked together.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"size": [0, 4]})", "\"size\""},
        {R"({"size": [4, 4], "shapes": [{"shape": "blob"}]})", "shape 0: unknown shape \"blob\""},
        {R"({"size": [4, 4], "shapes": [{"shape": "rect", "rect": [0, 0, 4, 4]}, {"shape": "circle"}]})",
         "shape 1: missing \"center\""},
        {R"({"size": [4, 4], "shapes": [{"shape": "polygon", "points": [[0, 0], [1, 1]]}]})", "\"points\""},
        {R"({"size": [4, 4], "border": [1, 2]})", "\"border\""},
        {R"({"size": [4, 4], "detail": 0})", "\"detail\""},
        {R"({"size": [4, 4], "detail": 2.5})", "\"detail\""},
        {R"({"size": [2048, 4], "detail": 4})", "\"detail\""},
        // Read as an int, these wrapped to 1 and 1: a whole number is held to its range first.
        {R"({"size": [4, 4], "detail": 4294967297})", "\"detail\": expected a whole number from 1 to 8, got 4294967297"},
        {R"({"size": [4, 4], "border": [1, 1, 1, 4294967297]})",
         "\"border\": expected a whole number from 0 to 4096, got 4294967297"},
    };
    for (const auto& [text, mentions] : cases) {
        try {
            ParseArtDescription(nlohmann::json::parse(text));
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& e) {
            // The message may hold more than the expected piece. Another exception type is not
            // caught here and fails the test.
            EXPECT_NE(std::string(e.what()).find(mentions), std::string::npos) << e.what();
        }
    }
    // A colour problem shows when painting: an unknown palette key.
    auto art = ParseArtDescription(nlohmann::json::parse(R"({"size": [4, 4], "shapes": [{"shape": "rect", "rect": [0, 0, 4, 4], "fill": "$skin"}]})"));
    // Parsing keeps "$skin" unresolved, because the palette can be handed over as late as the
    // PaintArt call, as the next line does.
    EXPECT_THROW(PaintArt(art), std::runtime_error);
    EXPECT_NO_THROW(PaintArt(art, {{"skin", Color::White()}}));
}
