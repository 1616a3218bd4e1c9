// The hit test: nested and hidden panels, rotation, raycast targets, canvas order.
#include "ui_fixture.h"

#include "engine/ui/canvas_scaler.h"
#include "engine/ui/panel.h"

using namespace engine;
using ui_test::UiFixture;
using Names = std::vector<std::string>;

TEST_F(UiFixture, ListsNestedElementsTopmostFirst) {
    GameObject& panel = Element("Panel", canvasObject, {0.5f, 0.5f}, {400, 200});
    // Anchor {0, 0} is the panel's lower left corner at (300, 150), and the offset counts from
    // there. The button covers 310 to 410 by 165 to 215.
    GameObject& button = Element("Button", panel, {0, 0}, {100, 50}, {60, 40});  // centre at 360, 190
    Element("Icon", button, {0.5f, 0.5f}, {20, 20});
    Element("Sibling", panel, {1, 1}, {50, 50});

    // Children come before the parent they lie on. The icon reaches 10 pixels from its centre, so
    // x = 330 is off it but still on the button.
    EXPECT_EQ(NamesAt({360, 190}), (Names{"Icon", "Button", "Panel"}));
    EXPECT_EQ(NamesAt({330, 190}), (Names{"Button", "Panel"}));
    EXPECT_EQ(NamesAt({500, 250}), (Names{"Panel"}));
    // The sibling is centred on this corner and covers 675 to 725 by 325 to 375. The point lies
    // right on the panel's edge, so an edge has to count as inside.
    EXPECT_EQ(NamesAt({700, 350}), (Names{"Sibling", "Panel"}));  // the panel's corner
    EXPECT_EQ(NamesAt({900, 480}), Names{});
}

TEST_F(UiFixture, HiddenPanelsAndTheirChildrenAreNotHit) {
    GameObject& popup = Element("Popup", canvasObject, {0.5f, 0.5f}, {400, 200});
    Element("Ok", popup, {0.5f, 0.5f}, {100, 50});
    auto* panel = popup.AddComponent<ui::Panel>();
    panel->Hide();
    EXPECT_EQ(NamesAt({500, 250}), Names{});
    EXPECT_FALSE(panel->shown());
    panel->Show();
    EXPECT_EQ(NamesAt({500, 250}), (Names{"Ok", "Popup"}));
    canvas->SetEnabled(false);
    EXPECT_EQ(NamesAt({500, 250}), Names{});
}

TEST_F(UiFixture, NonTargetsAreSkippedAndRotationCounts) {
    GameObject& bar = Element("Bar", canvasObject, {0.5f, 0.5f}, {300, 20});
    bar.GetComponent<ui::Image>()->raycastTarget = false;
    EXPECT_EQ(NamesAt({600, 250}), Names{});
    bar.GetComponent<ui::Image>()->raycastTarget = true;
    bar.transform().SetLocalRotation(90);  // now 20 wide, 300 high
    EXPECT_EQ(NamesAt({600, 250}), Names{});
    EXPECT_EQ(NamesAt({500, 380}), (Names{"Bar"}));
}

TEST_F(UiFixture, StretchedAnchorsFollowTheScreenAndTheScaler) {
    GameObject& top = Element("TopBar", canvasObject, {0, 1}, {0, 60});
    // Element gives both anchors the same point. Pulling them apart makes the width follow the
    // canvas: 1000 plus a sizeDelta.x of 0. With the pivot on the top edge, the 60 units hang down
    // from 500 to 440.
    auto* rt = top.GetComponent<ui::RectTransform>();
    rt->anchorMin = {0, 1};
    rt->anchorMax = {1, 1};
    rt->pivot = {0.5f, 1};
    EXPECT_EQ(NamesAt({5, 470}), (Names{"TopBar"}));
    EXPECT_EQ(NamesAt({995, 445}), (Names{"TopBar"}));
    EXPECT_EQ(NamesAt({500, 435}), Names{});
    auto* scaler = canvasObject.AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {500, 250};  // twice the pixels per unit either way
    EXPECT_NEAR(canvas->scaleFactor(), 2.0f, 1e-5);
    EXPECT_EQ(NamesAt({500, 385}), (Names{"TopBar"}));  // 60 units are now 120 pixels
}

TEST_F(UiFixture, MatchWeightBlendsWidthAndHeight) {
    auto* scaler = canvasObject.AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    struct Case {
        float match, w, h, expect;
    };
    // At 2560 x 720 the width ratio is 2 and the height ratio 1. A weight of 0.5 has to give 2^0.5
    // x 1^0.5 = 1.414, so the ratios blend as powers; a plain average would give 1.5.
    const Case cases[] = {{0, 2560, 720, 2}, {1, 2560, 720, 1}, {0.5f, 2560, 720, std::sqrt(2.0f)}, {1, 1280, 1440, 2}};
    for (const Case& c : cases) {
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFor(c.w, c.h), c.expect, 1e-4) << c.match << " " << c.w << "x" << c.h;
    }
    // The setter clamps: a weight above 1 is stored as 1.
    scaler->SetMatchWidthOrHeight(7);
    EXPECT_EQ(scaler->matchWidthOrHeight, 1);
}

TEST_F(UiFixture, TheScaleStopsAtItsFloorInEitherMatchMode) {
    auto* scaler = canvasObject.AddComponent<ui::CanvasScaler>();
    scaler->referenceResolution = {1280, 720};
    scaler->minScale = 0.85f;
    struct Case {
        ui::ScreenMatchMode mode;
        float match, w, h, expect;
    };
    // With weight 0 the width decides: 800 / 1280 = 0.625 and 1024 / 1280 = 0.8 are both lifted to
    // the floor. ShorterSide sets short side against short side: 720 / 720 = 1, where the width
    // ratio would be 0.5625.
    const Case cases[] = {{ui::ScreenMatchMode::MatchWidthOrHeight, 0, 800, 600, 0.85f},
                          {ui::ScreenMatchMode::MatchWidthOrHeight, 0, 1024, 768, 0.85f},
                          {ui::ScreenMatchMode::MatchWidthOrHeight, 0, 1280, 960, 1},
                          {ui::ScreenMatchMode::MatchWidthOrHeight, 1, 2560, 1080, 1.5f},
                          {ui::ScreenMatchMode::ShorterSide, 0, 480, 800, 0.85f},
                          {ui::ScreenMatchMode::ShorterSide, 0, 720, 1280, 1}};
    for (const Case& c : cases) {
        scaler->screenMatchMode = c.mode;
        scaler->SetMatchWidthOrHeight(c.match);
        EXPECT_NEAR(scaler->ScaleFor(c.w, c.h), c.expect, 1e-4) << c.w << "x" << c.h;
    }
}

TEST_F(UiFixture, CodeMovedElementsKeepTheirNewPlace) {
    GameObject& holder = Element("Holder", canvasObject, {0.5f, 0.5f}, {200, 200}, {100, 0});
    GameObject& label = world.CreateObject("Label");
    auto* rt = label.AddComponent<ui::RectTransform>();
    rt->sizeDelta = {40, 40};
    label.AddComponent<ui::Image>();
    // The holder's transform gets its place from a layout, so this has to run before the position
    // is read below. The hits themselves are not used.
    ui::RaycastAll({0, 0});  // lays out
    // Placed at the holder's screen position, then re-parented keeping it there.
    label.transform().SetPosition(holder.transform().position());
    label.transform().SetParent(&holder.transform(), true);
    EXPECT_EQ(NamesAt({600, 250}), (Names{"Label", "Holder"}));
    // The two centres coincide, so the offset worked out against the new parent is 0.
    EXPECT_NEAR(rt->anchoredPosition.x, 0, 1e-3);
}
