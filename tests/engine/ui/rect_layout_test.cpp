// Layout across screen sizes: anchors follow the screen, a position moved by code is kept, and
// turning an element does not pin it to where the last layout put it.
#include <gtest/gtest.h>

#include "engine/core/transform.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiFixture;

engine::Vec2 Centre(engine::GameObject& o) {
    return o.GetComponent<engine::ui::RectTransform>()->ScreenPointAt({0.5f, 0.5f});
}

TEST_F(UiFixture, ATurnedElementStaysOnItsAnchorWhenTheScreenChangesSize) {
    engine::GameObject& spinner = Element("Spinner", canvasObject, {1, 1}, {40, 40}, {-50, -50});
    canvas->Layout();
    EXPECT_EQ(Centre(spinner), (engine::Vec2{950, 450}));
    spinner.transform().SetLocalEulerAngles({0, 0, 30});
    engine::Screen::SetSize(800, 600);
    canvas->Layout();
    EXPECT_NEAR(Centre(spinner).x, 750, 1e-3);
    EXPECT_NEAR(Centre(spinner).y, 550, 1e-3);
}

TEST_F(UiFixture, APositionMovedByCodeIsKeptRelativeToItsAnchor) {
    engine::GameObject& badge = Element("Badge", canvasObject, {1, 1}, {40, 40}, {-50, -50});
    canvas->Layout();
    engine::Vec3 p = badge.transform().localPosition();
    badge.transform().SetLocalPosition({p.x - 100, p.y, p.z});
    engine::Screen::SetSize(800, 600);
    canvas->Layout();
    EXPECT_EQ(badge.GetComponent<engine::ui::RectTransform>()->anchoredPosition, (engine::Vec2{-150, -50}));
    EXPECT_NEAR(Centre(badge).x, 650, 1e-3);
}

}  // namespace
