// A template's picture: the sprites of a copy that never wakes, after its look painters ran,
// in drawing order, composed into one picture; a single plain sprite is used as it stands.
#include <gtest/gtest.h>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/render/look_painter.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/template_look.h"
#include "engine/ui/image.h"
#include "engine/ui/template_picture.h"

using namespace engine;

namespace {

// Builds pictures of templates without putting the pictured object into the world. TemplateLook
// gives the placed sprites in drawing order, ComposePicture paints such a list into one texture,
// and TemplatePictureSprite returns a finished sprite that is kept for the next request. The tests
// follow that path with small squares whose corners and pixels can be worked out by hand. g_woken
// is shared by the whole process, so the fixture sets it to 0 before each test.
int g_woken = 0;

// Paints its object's sprite itself, as a fighter's atlas does; counts wake-ups.
class GreenPainter : public Component, public LookPainter {
public:
    void Awake() override { ++g_woken; }
    // Runs on a copy whose Awake has not been called, so it relies on nothing that Awake would set
    // up. The sprite is 10 pixels at 10 per unit with a centred pivot: a square of one unit around
    // the object.
    void PaintLook() override {
        auto tex = std::make_shared<Texture>(10, 10, Color{0, 1, 0, 1});
        GetComponent<SpriteRenderer>()->SetSprite(Sprite::Create(tex, {0.5f, 0.5f}, 10));
    }
};
// Lets templates name this class as a component type; the body is empty because it reads no fields
// from the JSON.
RB_COMPONENT(GreenPainter) {}

// The sorting orders in "Sign" differ from the order of declaration, so a list that was not sorted
// would show. "Hidden" and "Off" sit far out at 9 and -9: if either were taken in, the composed
// picture would also change its proportions.
const char* kTemplates = R"({"templates": {
  "Sign": {"components": [
    {"type": "SpriteRenderer", "sortingOrder": 2,
     "sprite": {"size": [10, 10], "pixelsPerUnit": 10, "shapes": [{"shape": "rect", "rect": [0, 0, 10, 10], "fill": "#ff0000"}]}}],
   "children": [
    {"name": "Post", "position": [0.5, 0, 0], "components": [
      {"type": "SpriteRenderer", "sortingOrder": 1,
       "sprite": {"size": [10, 10], "pixelsPerUnit": 10, "shapes": [{"shape": "rect", "rect": [0, 0, 10, 10], "fill": "#0000ff"}]}}]},
    {"name": "Painted", "position": [0, -2, 0], "components": [{"type": "SpriteRenderer", "sortingOrder": 3}, {"type": "GreenPainter"}]},
    {"name": "Hidden", "active": false, "position": [9, 9, 0], "components": [
      {"type": "SpriteRenderer", "sprite": {"size": [2, 2], "shapes": [{"shape": "rect", "rect": [0, 0, 2, 2], "fill": "#ffffff"}]}}]},
    {"name": "Off", "position": [-9, -9, 0], "components": [
      {"type": "SpriteRenderer", "enabled": false, "sprite": {"size": [2, 2], "shapes": [{"shape": "rect", "rect": [0, 0, 2, 2], "fill": "#ffffff"}]}}]}]},
  "Plain": {"components": [{"type": "SpriteRenderer",
    "sprite": {"size": [8, 4], "pixelsPerUnit": 4, "shapes": [{"shape": "rect", "rect": [0, 0, 8, 4], "fill": "#ffff00"}]}}]},
  "Board": {"components": [{"type": "RectTransform"}, {"type": "Image"}, {"type": "TemplatePicture", "template": "Plain"}]}
}})";

struct TemplateLookTest : testing::Test {
    World world;
    void SetUp() override {
        g_woken = 0;
        world.templates().LoadText(kTemplates, "look.json", world.layers());
    }
};

// Alpha is compared as well, so a colour blended at part strength does not pass for a solid one.
bool Near(Color a, Color b) {
    return std::fabs(a.r - b.r) < 0.05f && std::fabs(a.g - b.g) < 0.05f && std::fabs(a.b - b.b) < 0.05f &&
           std::fabs(a.a - b.a) < 0.05f;
}

TEST_F(TemplateLookTest, TakesTheSpritesOfACopyThatNeverWakesInDrawingOrder) {
    // Counted before the look is taken, to compare with the count after it.
    const size_t objects = world.objectCount();
    std::vector<PlacedSprite> look = TemplateLook(world, world.templates().Get("Sign"));
    EXPECT_EQ(g_woken, 0) << "nothing of the copy wakes";
    EXPECT_EQ(world.objectCount(), objects) << "nothing of the copy enters the world";
    ASSERT_EQ(look.size(), 3u) << "the inactive object and the disabled renderer are left out";
    // Order 1 (the post), 2 (the sign), 3 (the painted part).
    EXPECT_FLOAT_EQ(look[0].corners[0].x, 0.0f);
    // Corner 0 is the bottom-left one. The sign is one unit wide around x = 0, so it starts at
    // -0.5; the post around 0.5 starts at 0.
    EXPECT_FLOAT_EQ(look[1].corners[0].x, -0.5f);
    EXPECT_FLOAT_EQ(look[2].corners[0].y, -2.5f) << "the painter gave the copy its sprite";

    // Composed: x from -0.5 to 1, y from -2.5 to 0.5; 10 pixels a unit, 2 of margin all round.
    TexturePtr picture = ComposePicture(look, 34, 2);
    ASSERT_TRUE(picture);
    // The longer side is 34 pixels with the margins, which leaves 30 for 3 units of height. The
    // width is 1.5 units, so 15 + 4 = 19.
    EXPECT_EQ(picture->width(), 19);
    EXPECT_EQ(picture->height(), 34);
    EXPECT_TRUE(Near(picture->GetPixel(4, 28), {1, 0, 0, 1})) << "the sign alone";
    // Pixel 9 has its centre at 9.5; less the margin of 2, over 10, from -0.5, that is x = 0.25.
    // The sign and the post both cover it, and the sign has the higher order.
    EXPECT_TRUE(Near(picture->GetPixel(9, 28), {1, 0, 0, 1})) << "the sign over the post";
    EXPECT_TRUE(Near(picture->GetPixel(15, 28), {0, 0, 1, 1})) << "the post beside it";
    EXPECT_TRUE(Near(picture->GetPixel(7, 7), {0, 1, 0, 1})) << "the painted part";
    EXPECT_EQ(picture->GetPixel(15, 7).a, 0.0f) << "clear where nothing is";
    EXPECT_EQ(picture->GetPixel(0, 0).a, 0.0f) << "the margin";
}

TEST_F(TemplateLookTest, APictureOfAnObjectAndAPlainSpriteAsItStands) {
    // The third argument names an object inside the template, and the look is then taken from
    // there; the other calls pass an empty name or none for the whole template.
    std::vector<PlacedSprite> post = TemplateLook(world, world.templates().Get("Sign"), "Post");
    ASSERT_EQ(post.size(), 1u);
    // A name that is not in the template throws; it does not come back as an empty look.
    EXPECT_THROW(TemplateLook(world, world.templates().Get("Sign"), "Nowhere"), TemplateError);

    // No frame is run: the Image must have its sprite as soon as Instantiate returns.
    GameObject& board = world.Instantiate("Board", Vec3{});
    SpritePtr shown = board.GetComponent<ui::Image>()->sprite.get();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown, world.Instantiate("Plain", Vec3{}).GetComponent<SpriteRenderer>()->currentSprite())
        << "one sprite is shown as it stands, not drawn again";
    // Several sprites make one picture, made once.
    SpritePtr a = TemplatePictureSprite(world, world.templates().Get("Sign"), "", 64);
    ASSERT_TRUE(a);
    EXPECT_EQ(a, TemplatePictureSprite(world, world.templates().Get("Sign"), "", 64));
    // The sign's look is 3 units high and 1.5 wide, so the size of 64 applies to the height.
    EXPECT_EQ(a->rect.height, 64) << "the longer side";
}

TEST_F(TemplateLookTest, WorldsSharingATemplateShareItsPictures) {
    SpritePtr a = TemplatePictureSprite(world, world.templates().Get("Sign"), "", 64);
    World sharing;
    // Assigning the library makes the second world use the same loaded template, and the picture
    // is found again through it.
    sharing.templates() = world.templates();
    EXPECT_EQ(TemplatePictureSprite(sharing, sharing.templates().Get("Sign"), "", 64), a);
    World apart;
    // The text and the file name are the same as before, so the kept pictures must belong to the
    // loaded template itself and not to its name or source.
    apart.templates().LoadText(kTemplates, "look.json", apart.layers());
    SpritePtr b = TemplatePictureSprite(apart, apart.templates().Get("Sign"), "", 64);
    ASSERT_TRUE(b);
    EXPECT_NE(b, a) << "a template loaded again is pictured again";
}

}  // namespace
