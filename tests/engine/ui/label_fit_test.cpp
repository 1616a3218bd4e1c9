// A label that keeps inside its rectangle: full size on one line when it fits, else smaller on
// one line down to the floor, else wrapped, and below the floor only when nothing else fits.
#include <gtest/gtest.h>

#include "engine/render/fonts.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/label.h"
#include "ui_fixture.h"

namespace {

using engine::Vec2;
using engine::ui::Label;

struct LabelFit : ui_test::UiFixture {
    Label* Make(const std::string& text, Vec2 box) {
        engine::GameObject& o = Element("Name", canvasObject, {0.5f, 0.5f}, box);
        auto* l = o.AddComponent<Label>();
        l->text = text;
        l->fontSize = 14;
        l->minFontSize = 11;
        l->bestFit = true;
        return l;
    }
    int LineHeight(int px) { return engine::Fonts::Current().lineHeight(px); }
};

TEST_F(LabelFit, ShrinksThenWrapsThenGoesBelowTheFloorOnlyToStayInside) {
    ASSERT_TRUE(engine::Fonts::Current().available());
    struct Case {
        const char* text;
        Vec2 box;
        int minPx, maxPx;
        int lines;
    };
    const Case cases[] = {
        {"Axe", {94, 32}, 14, 14, 1},                 // fits as it is
        {"Light Machine Gun", {130, 18}, 11, 13, 1},  // a little too wide: smaller, one line
        {"Three-Headed Flail", {94, 34}, 11, 14, 2},  // too wide even at the floor: two lines
        {"Supercalifragilistic", {60, 40}, 1, 10, 1}, // one long word: below the floor, inside
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Label* l = Make(c.text, c.box);
        const Label::Fitted f = l->Fit(c.box, 1);
        EXPECT_GE(f.pixelSize, c.minPx);
        EXPECT_LE(f.pixelSize, c.maxPx);
        EXPECT_LE(f.width, c.box.x);
        EXPECT_LE(f.height, c.box.y);
        EXPECT_EQ(f.height, c.lines * LineHeight(f.pixelSize));
    }
}

TEST_F(LabelFit, TheScreenBlockFollowsTheCanvasScaleAndStaysInTheRectangle) {
    Label* l = Make("Three-Headed Flail", {94, 34});
    auto* scaler = canvasObject.AddComponent<engine::ui::CanvasScaler>();  // two pixels a canvas unit
    scaler->uiScaleMode = engine::ui::ScaleMode::ConstantPixelSize;
    scaler->scaleFactor = 2;
    canvas->Layout();
    Vec2 lo, hi;
    int px = 0;
    ASSERT_TRUE(l->ScreenBlock(lo, hi, &px));
    EXPECT_GE(px, 22) << "the floor is 11 canvas units, 22 screen pixels";
    engine::Vec2 box[4];
    l->rectTransform()->ScreenCorners(box);
    EXPECT_GE(lo.x, box[0].x - 0.5f);
    EXPECT_GE(lo.y, box[0].y - 0.5f);
    EXPECT_LE(hi.x, box[2].x + 0.5f);
    EXPECT_LE(hi.y, box[2].y + 0.5f);
    // Without best fit the size stays as set, and an empty text draws nothing.
    l->bestFit = false;
    EXPECT_EQ(l->Fit({94, 34}, 2).pixelSize, 28);
    l->text.clear();
    EXPECT_FALSE(l->ScreenBlock(lo, hi));
}

}  // namespace
