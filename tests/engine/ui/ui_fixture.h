#pragma once
// A canvas on a 1000 × 500 screen at one pixel per canvas unit, and helpers to hang elements
// on it.
#include <gtest/gtest.h>

#include "engine/core/world.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace ui_test {

struct UiFixture : testing::Test {
    engine::World world;
    engine::GameObject& canvasObject = world.CreateObject("Canvas");
    engine::ui::Canvas* canvas = nullptr;

    void SetUp() override {
        engine::Screen::SetSize(1000, 500);
        engine::Input::Reset();
        canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    }
    void TearDown() override {
        engine::Screen::SetSize(1280, 720);
        engine::Input::Reset();
    }

    // An element with an image, centred on its anchor point.
    engine::GameObject& Element(const char* name, engine::GameObject& parent, engine::Vec2 anchor,
                                engine::Vec2 size, engine::Vec2 offset = {}) {
        engine::GameObject& o = world.CreateObject(name, &parent.transform());
        auto* rt = o.AddComponent<engine::ui::RectTransform>();
        rt->anchorMin = rt->anchorMax = anchor;
        rt->sizeDelta = size;
        rt->anchoredPosition = offset;
        o.AddComponent<engine::ui::Image>();
        return o;
    }

    std::vector<std::string> NamesAt(engine::Vec2 screen) {
        std::vector<std::string> out;
        for (const auto& hit : engine::ui::RaycastAll(screen)) out.push_back(hit.gameObject->name());
        return out;
    }
};

}  // namespace ui_test
