// Drawing components read from template data: inline art, lines, text, camera, clips.
#include <gtest/gtest.h>

#include "engine/anim/clip_player.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_renderer.h"

using namespace engine;

// Loads a template from JSON text, instantiates it and reads the components back to see that each
// listed field arrived in its C++ member. One frame is then run so that the clip moves the object,
// and a second instance is compared with the first for shared art. Last, a template with an
// unknown shape is loaded to check the error text. The templates must be loaded before Instantiate
// can find "Prop" by name.
TEST(RenderTemplates, ComponentsReadTheirDesignerFields) {
    World world;
    world.templates().LoadText(R"({"templates": {"Prop": {"name": "Prop",
        "components": [
          {"type": "Camera", "orthographicSize": 7.5, "backgroundColor": "#102030"},
          {"type": "SpriteRenderer", "color": "#ff000080", "sortingLayer": "Foreground", "sortingOrder": 3,
           "sprite": {"size": [20, 10], "pixelsPerUnit": 10,
                      "shapes": [{"shape": "rect", "rect": [0, 0, 20, 10], "fill": "white"}]}},
          {"type": "LineRenderer", "positions": [[0, 0], [2, 3]], "startWidth": 0.2, "endColor": "blue"},
          {"type": "TextRenderer", "text": "Wave 3", "anchor": "lowerLeft", "size": 1.5},
          {"type": "ClipPlayer", "defaultClip": "bob", "playAutomatically": true,
           "clips": [{"name": "bob", "length": 1, "wrap": "loop", "curves": [{"property": "y", "keys": [[0, 0], [1, 2]]}]}]}]}}})",
                               "props.json", world.layers());
    GameObject& o = world.Instantiate("Prop", Vec3{});
    auto* sprite = o.GetComponent<SpriteRenderer>();
    // Stops the test here on a null, since the lines below dereference both pointers.
    ASSERT_TRUE(sprite && sprite->currentSprite());
    // 20 pixels at 10 pixels per unit make 2 world units.
    EXPECT_FLOAT_EQ(sprite->currentSprite()->size().x, 2.0f);
    EXPECT_EQ(sprite->sortingLayer, "Foreground");
    EXPECT_EQ(sprite->sortingOrder, 3);
    // The last two hex digits are alpha: 0x80 is 128, and 128 / 255 is about 0.502, hence the
    // tolerance.
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.01f);
    EXPECT_FLOAT_EQ(o.GetComponent<Camera>()->orthographicSize, 7.5f);
    // The JSON point has two numbers; z is filled with 0.
    EXPECT_EQ(o.GetComponent<LineRenderer>()->GetPosition(1), (Vec3{2, 3, 0}));
    EXPECT_EQ(o.GetComponent<LineRenderer>()->endColor, Color::Parse("blue").value());
    EXPECT_EQ(o.GetComponent<TextRenderer>()->anchor, TextAnchor::LowerLeft);
    // No Play call is made: playAutomatically starts "bob". The curve goes from 0 to 2 in one
    // second, so a quarter of a second in a straight line gives y = 0.5.
    world.Frame(0.25f);
    EXPECT_TRUE(o.GetComponent<ClipPlayer>()->IsPlaying("bob"));
    EXPECT_NEAR(o.transform().localPosition().y, 0.5f, 1e-4);

    // Two instances share the painted art, and a bad description fails at load naming the field.
    GameObject& again = world.Instantiate("Prop", Vec3{});
    // Compares pointers, not pixels: painting the art again for the second instance would fail
    // here.
    EXPECT_EQ(again.GetComponent<SpriteRenderer>()->currentSprite(), sprite->currentSprite());
    try {
        world.templates().LoadText(R"({"templates": {"Bad": {"name": "Bad", "components": [
            {"type": "SpriteRenderer", "sprite": {"size": [4, 4], "shapes": [{"shape": "hexagon"}]}}]}}})",
                                   "bad.json", world.layers());
        // Reached when LoadText does not throw; the error has to come at load, before anything is
        // instantiated.
        ADD_FAILURE() << "loaded a bad shape";
    } catch (const std::exception& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("bad.json"), std::string::npos) << what;
        EXPECT_NE(what.find("sprite"), std::string::npos) << what;
        EXPECT_NE(what.find("hexagon"), std::string::npos) << what;
    }
}
