// Buttons, sliders and fill images: clicks through the event system, clamping, data-bound calls.
#include "ui_fixture.h"

#include <nlohmann/json.hpp>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/key_shortcut.h"
#include "engine/ui/slider.h"

using namespace engine;
using ui_test::UiFixture;

namespace {
// Answers one named call, "Open", and records each one as "Open:" plus the name of the argument
// object, or "Open:-" when the call carries none. The tests read `heard` to see which calls
// arrived, in what order and with what argument.
struct Receiver : Component, ui::UiCallReceiver {
    std::vector<std::string> heard;
    void Awake() override {
        // The handler captures `this`, so it must not be called after the component is gone.
        uiCalls().On("Open", [this](const ui::UiCallArgs& a) {
            heard.push_back("Open:" + (a.argument ? a.argument->name() : std::string("-")));
        });
    }
};
// The templates below refer to the component by the type name "Receiver"; the empty body goes with
// their giving it no fields.
RB_COMPONENT(Receiver) {}
}  // namespace

// Adds an event system to the base scene. Press and Release each feed one pointer event and then
// run a frame, so the two halves of a click fall in separate frames and their effects can be
// checked on return.
struct ControlFixture : UiFixture {
    ui::EventSystem* events = nullptr;
    void SetUp() override {
        UiFixture::SetUp();
        events = world.CreateObject("EventSystem").AddComponent<ui::EventSystem>();
    }
    void Press(Vec2 at) {
        Input::Feed().PointerDown(at);
        world.Frame(0.1f);
    }
    void Release(Vec2 at) {
        Input::Feed().PointerUp(at);
        world.Frame(0.1f);
    }
};

// The button covers x 450..550 and y 225..275, so a release at (505, 255) is still on it although
// the pointer moved, while (900, 400) is well outside.
TEST_F(ControlFixture, ButtonClicksOnReleaseOverItWhenInteractable) {
    GameObject& o = Element("Button", canvasObject, {0.5f, 0.5f}, {100, 50});
    GameObject& icon = Element("Icon", o, {0.5f, 0.5f}, {20, 20});
    auto* button = o.AddComponent<ui::Button>();
    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });

    Press({500, 250});  // on the icon: the press goes to its parent's button
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(ui::IsPointerOverUI());
    Release({505, 255});
    EXPECT_EQ(clicks, 1);

    Press({500, 250});
    Release({900, 400});  // dragged off before release: no click
    EXPECT_EQ(clicks, 1);

    button->SetInteractable(false);
    Press({500, 250});
    Release({500, 250});
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(button->graphic()->tint, button->disabledColor);
    (void)icon;
}

TEST_F(ControlFixture, WithoutAnEventSystemNothingIsOverTheInterface) {
    Element("Panel", canvasObject, {0.5f, 0.5f}, {100, 50});
    Input::Feed().MouseMove({500, 250});
    world.Frame(0.1f);
    EXPECT_TRUE(ui::IsPointerOverUI());
    // The pointer has not moved and no frame runs after this, so the answer has to change as soon
    // as the event system is disabled.
    events->SetEnabled(false);
    EXPECT_FALSE(ui::IsPointerOverUI());
}

TEST_F(ControlFixture, SliderValueStaysInRangeAndFollowsTheDrag) {
    GameObject& o = Element("Slider", canvasObject, {0.5f, 0.5f}, {200, 20});
    GameObject& fill = Element("Fill", o, {0, 0}, {0, 0});
    auto* slider = o.AddComponent<ui::Slider>();
    slider->minValue = -1;
    slider->maxValue = 3;
    slider->fillRect = fill.GetComponent<ui::RectTransform>();
    int changes = 0;
    slider->onValueChanged.Add([&] { ++changes; });

    // NaN has to land on the minimum. It compares false with both bounds, so an ordinary clamp
    // would let it through.
    const std::pair<float, float> clamps[] = {{5, 3}, {-9, -1}, {1.5f, 1.5f}, {std::nanf(""), -1}};
    for (auto [in, out] : clamps) {
        slider->SetValue(in);
        EXPECT_FLOAT_EQ(slider->value(), out) << in;
    }
    slider->wholeNumbers = true;
    slider->SetValue(1.6f);
    EXPECT_FLOAT_EQ(slider->value(), 2);
    // 1.6 rounds to 2, which lies (2 - -1) / (3 - -1) = 0.75 along the range, and the fill's right
    // anchor follows that fraction.
    EXPECT_FLOAT_EQ(slider->fillRect->anchorMax.x, 0.75f);
    changes = 0;
    slider->SetValue(2);  // unchanged: no handler call
    EXPECT_EQ(changes, 0);

    // With rounding still on, a slightly wrong drag position would also give 0 and the next check
    // would pass. Unrounded, a quarter of the track is -1 + 0.25 * 4 = 0.
    slider->wholeNumbers = false;
    Press({450, 250});  // a quarter along the 400..600 track
    EXPECT_NEAR(slider->value(), 0, 1e-4);
    Input::Feed().PointerMove({2000, 250});  // dragged far past the end
    world.Frame(0.1f);
    EXPECT_FLOAT_EQ(slider->value(), 3);
    Release({2000, 250});
}

TEST_F(ControlFixture, FillAmountIsClamped) {
    auto* image = Element("Fill", canvasObject, {0.5f, 0.5f}, {100, 100}).GetComponent<ui::Image>();
    const std::pair<float, float> cases[] = {{-0.5f, 0}, {0.25f, 0.25f}, {4, 1}};
    for (auto [in, out] : cases) {
        image->SetFillAmount(in);
        EXPECT_FLOAT_EQ(image->fillAmount, out);
    }
}

// "." is the template's root, Menu, not the button's own object, and "Ok/Tag" is a path from that
// root. The first call has no argument of its own and takes the button's, giving "Open:Tag"; the
// last one's own "." overrides it, giving "Open:Menu". "Missing" sits between them to show that an
// unknown call does not stop those after it.
TEST_F(ControlFixture, TemplateBoundClicksCallNamedOperationsAndIgnoreUnknownOnes) {
    world.templates().LoadText(R"({"templates": {"Menu": {"name": "Menu",
        "components": [{"type": "Receiver"}],
        "children": [
          {"name": "Ok", "components": [{"type": "RectTransform", "sizeDelta": [100, 40]}, {"type": "Image"},
             {"type": "Button", "argument": "Ok/Tag",
              "onClick": [{"target": ".", "call": "Open"}, {"target": ".", "call": "Missing"},
                          {"target": ".", "call": "Open", "argument": "."}]}],
           "children": [{"name": "Tag"}]}]}}})",
                               "menu.json", world.layers());
    GameObject& menu = world.Instantiate("Menu", Vec3{}, Vec3{}, &canvasObject.transform());
    menu.GetComponent<Receiver>();
    world.Frame(0.1f);
    Press({500, 250});
    Release({500, 250});
    EXPECT_EQ(menu.GetComponent<Receiver>()->heard, (std::vector<std::string>{"Open:Tag", "Open:Menu"}));
}

TEST_F(ControlFixture, KeyShortcutsCallTheirOperationsOncePerPress) {
    world.templates().LoadText(R"({"templates": {"Keys": {"name": "Keys",
        "components": [{"type": "Receiver"},
                       {"type": "KeyShortcut", "key": "u", "calls": [{"target": ".", "call": "Open"}]},
                       {"type": "KeyShortcut", "key": "space", "calls": [{"target": ".", "call": "Missing"}]}]}}})",
                               "keys.json", world.layers());
    GameObject& keys = world.Instantiate("Keys", Vec3{});
    // A reference, not a copy, so the later checks see entries added by the frames in between.
    auto& heard = keys.GetComponent<Receiver>()->heard;
    Input::Feed().KeyDown(KeyCode::U);
    for (int f = 0; f < 5; ++f) world.Frame(0.1f);  // held: one press
    Input::Feed().KeyDown(KeyCode::Space);
    Input::Feed().KeyDown(KeyCode::I);
    world.Frame(0.1f);
    EXPECT_EQ(heard, (std::vector<std::string>{"Open:-"}));
    Input::Feed().KeyUp(KeyCode::U);
    // The release needs a frame of its own, so that the next KeyDown counts as a new press.
    world.Frame(0.1f);
    Input::Feed().KeyDown(KeyCode::U);
    world.Frame(0.1f);
    EXPECT_EQ(heard.size(), 2u);
}

TEST(KeyShortcut, AnUnknownKeyNameStopsTheLoadNamingTheField) {
    World world;
    try {
        world.templates().LoadText(R"({"templates": {"Keys": {"name": "Keys",
            "components": [{"type": "KeyShortcut", "key": "hyper", "calls": []}]}}})",
                                   "keys.json", world.layers());
        // Reached only if the load accepts the bad key name; the error has to come from loading,
        // before anything is instantiated.
        FAIL() << "loaded";
    } catch (const TemplateError& e) {
        EXPECT_NE(std::string(e.what()).find("keys.json"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"key\""), std::string::npos) << e.what();
    }
}

// A pointer resting on the screen is looked under only every few frames; a control that turns up
// under it is still shown pointed at within that many, and one that leaves loses the look.
TEST_F(ControlFixture, AStillPointerFindsAControlThatAppearsUnderIt) {
    GameObject& o = Element("Button", canvasObject, {0.5f, 0.5f}, {100, 50});
    auto* button = o.AddComponent<ui::Button>();
    // Hidden while the pointer arrives, so that move cannot find it. The pointer then rests,
    // leaving only the periodic look to discover the button once it is active.
    o.SetActive(false);
    Input::Feed().MouseMove({500, 250});
    world.Frame(0.1f);

    o.SetActive(true);
    // Runs exactly the longest wait allowed, so a slower look would fail the check.
    for (int f = 0; f < ui::EventSystem::kStillPointerFrames; ++f) world.Frame(0.1f);
    EXPECT_EQ(button->graphic()->tint, button->highlightedColor);

    Input::Feed().MouseMove({900, 450});
    // One frame is enough here, because a pointer that moves is looked under at once.
    world.Frame(0.1f);
    EXPECT_EQ(button->graphic()->tint, button->normalColor);

    int clicks = 0;
    button->onClick.Add([&] { ++clicks; });
    Press({500, 250});  // a press is never kept waiting
    Release({500, 250});
    EXPECT_EQ(clicks, 1);
}
