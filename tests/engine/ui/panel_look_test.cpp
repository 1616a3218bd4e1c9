// Graphics that follow other panels: a hint hides its text and its pointer while a panel that
// says the same is open; a lock dims the picture it lies on and gives it its colour back.
#include <gtest/gtest.h>

#include "engine/ui/hide_while_shown.h"
#include "engine/ui/label.h"
#include "engine/ui/parent_tint.h"
#include "ui_fixture.h"

namespace {

using ui_test::UiFixture;

TEST_F(UiFixture, AHintHidesItsTextAndItsPointerWhileThePanelShows) {
    engine::GameObject& panel = Element("Panel", canvasObject, {0.5f, 0.5f}, {200, 100});
    engine::GameObject& hint = world.CreateObject("Hint", &canvasObject.transform());
    hint.AddComponent<engine::ui::RectTransform>();
    auto* text = hint.AddComponent<engine::ui::Label>();
    engine::GameObject& pointer = Element("Pointer", hint, {0, 0.5f}, {18, 22});
    auto* wait = hint.AddComponent<engine::ui::HideWhileShown>();
    wait->panels = {engine::Ref<engine::GameObject>(&panel)};
    world.Frame(1.0f / 60);
    EXPECT_FALSE(text->enabled());
    EXPECT_FALSE(pointer.GetComponent<engine::ui::Image>()->enabled()) << "the pointer goes with its text";
    panel.SetActive(false);
    world.Frame(1.0f / 60);
    EXPECT_TRUE(text->enabled());
    EXPECT_TRUE(pointer.GetComponent<engine::ui::Image>()->enabled());
}

TEST_F(UiFixture, ALockDimsThePictureItLiesOnAndGivesItsColourBack) {
    engine::GameObject& picture = Element("Picture", canvasObject, {0.5f, 0.5f}, {90, 40});
    auto* image = picture.GetComponent<engine::ui::Image>();
    image->color = engine::Color::FromBytes(200, 100, 50);
    engine::GameObject& lock = world.CreateObject("Lock", &picture.transform());
    auto* tint = lock.AddComponent<engine::ui::ParentTint>();
    tint->tint = engine::Color::FromBytes(128, 128, 128);
    lock.SetActive(false);
    lock.SetActive(true);
    EXPECT_NEAR(image->color.r, 200 / 255.0f * 128 / 255.0f, 1e-3f);
    EXPECT_NEAR(image->color.g, 100 / 255.0f * 128 / 255.0f, 1e-3f);
    lock.SetActive(false);  // unlocked
    EXPECT_EQ(image->color, engine::Color::FromBytes(200, 100, 50));
    lock.SetActive(true);
    lock.SetActive(true);  // shown twice, dimmed once
    world.Destroy(&lock);
    world.Frame(1.0f / 60);
    EXPECT_EQ(image->color, engine::Color::FromBytes(200, 100, 50))
        << "a lock taken away leaves the picture plain";
}

}  // namespace
