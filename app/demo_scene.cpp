/*
 * Builds the demo scene from two JSON texts held in the code, one with the fighter art and one
 * with the object tree. RegisterDemoScene gives the art to the sprite library and the tree to the
 * world's templates, then registers a scene that instantiates the tree. The tree's root carries
 * DemoReaction, whose references are written in the JSON as paths. Update then moves the timer and
 * slider from the world clock, while Pressed answers the button. The click count links the two, as
 * the first click ends the slider's motion. Names join JSON and code, so a rename has to be made
 * in both.
 */
#include "app/demo_scene.h"

#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/render/sprite_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_call.h"

namespace app {

// The demo's one behaviour: the button counts clicks, recolours itself and the crate, and
// clicks audibly; a radial timer and the slider show the interface moving.
class DemoReaction : public engine::Component, public engine::ui::UiCallReceiver {
public:
    // The template gives these references as paths from its root, such as "Canvas/TopBar/Clicks".
    // Each is tested before use, so an empty one loses its own effect and leaves the others
    // working.
    engine::Ref<engine::ui::Label> counter;
    // The Image on the PressMe object, held for its colour. The click itself comes through the
    // Button component on the same object, which this class doesn't reference.
    engine::Ref<engine::ui::Image> button;
    // The template makes this image "filled" with a radial360 method, which is what gives the fill
    // amount set in Update something to show.
    engine::Ref<engine::ui::Image> timer;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<engine::SpriteRenderer> crate;
    // Named "keyButton" in the template. The clip is held here and passed at each click, so the
    // AudioSource entry in the template needs no clip of its own.
    engine::AudioClipRef clickSound;

    // Binds the name "Pressed" to the method. The template's Button lists the same word under
    // onClick with the target ".", the root object where this component sits, so a change to
    // either string breaks the link. The lambda keeps a bare this and is valid just as long as the
    // component lives.
    void Awake() override {
        uiCalls().On("Pressed", [this] { Pressed(); });
    }

    // Both motions are worked out from the clock's absolute time and not added up frame by frame,
    // so they don't drift and a long frame merely skips ahead.
    void Update() override {
        // The clock's time is narrowed to float once, so that fmod and sin below both work in
        // float like the setters' arguments.
        const float t = static_cast<float>(world().clock().time);
        // Sweeps from 0 to just under 1 every two seconds and then starts again. At t = 3.5 the
        // remainder is 1.5, which gives a fill of 0.75; at t = 4 it is back to 0.
        if (timer) timer->SetFillAmount(std::fmod(t, 2.0f) / 2.0f);
        // The sine's range of -1 to 1 is halved and shifted to 0 to 1. At t = 0 the value is 0.5,
        // the same as the template's starting value, so the slider begins without a jump; near t =
        // 1.57 it reaches 1. After the first click clicks_ is no longer zero and this line stops
        // writing, so the slider is left where it was.
        if (slider && !clicks_) slider->SetValueWithoutNotify(0.5f + 0.5f * std::sin(t));
    }

private:
    // Runs once for each "Pressed" call. The count goes up first because the text and both colours
    // are taken from the new value: the first click shows "Clicks: 1" over the template's "Clicks:
    // 0".
    void Pressed() {
        ++clicks_;
        if (counter) counter->SetText("Clicks: " + std::to_string(clicks_));
        // Odd counts choose the highlighted look and even counts the resting one, so clicks 1, 3
        // and 5 highlight, and 2, 4 and 6 restore.
        const bool odd = clicks_ % 2 == 1;
        // The even colour 59, 111, 214 is the template's #3b6fd6 in decimal, so the second click
        // brings back the exact starting blue. If the template's colour changes, this one has to
        // change with it.
        if (button) button->color = odd ? engine::Color::FromBytes(214, 69, 69) : engine::Color::FromBytes(59, 111, 214);
        // The template sets no colour on the crate's renderer, so the resting colour is written
        // here alone.
        if (crate) crate->color = odd ? engine::Color::FromBytes(255, 210, 120) : engine::Color::White();
        // The source is looked up on this component's own object, where the template puts an
        // AudioSource beside DemoReaction. Without one the click still counts and recolours, but
        // makes no sound.
        if (auto* source = GetComponent<engine::AudioSource>()) source->PlayOneShot(clickSound);
    }
    // Also serves as the flag that stops the slider in Update. It isn't among the registered
    // fields, so the template can't set it and each new instance starts from 0.
    int clicks_ = 0;
};

// Ties the JSON keys of the template's DemoReaction entry to the members. A new reference needs
// three matching parts: the member, a line here, and a key in the template.
RB_COMPONENT(DemoReaction) {
    f.Field("counter", &DemoReaction::counter);
    f.Field("button", &DemoReaction::button);
    f.Field("timer", &DemoReaction::timer);
    f.Field("slider", &DemoReaction::slider);
    f.Field("crate", &DemoReaction::crate);
    f.Field("clickSound", &DemoReaction::clickSound);
}

namespace {

// One fighter drawing for both sides: the palettes tell them apart.
constexpr const char* kDemoArt = R"json({
  "palettes": {
    "blue": { "main": "#3b6fd6", "dark": "#1d3a7a" },
    "red": { "main": "#d64545", "dark": "#7a1d1d" }
  },
  "art": {
    "demoFighter": { "size": [80, 200],
      "palette": { "main": "#3b6fd6", "dark": "#1d3a7a", "skin": "#f2c9a0" },
      "shapes": [{ "shape": "capsule", "from": [28, 12], "to": [28, 70], "radius": 10, "fill": "$dark" },
                 { "shape": "capsule", "from": [52, 12], "to": [52, 70], "radius": 10, "fill": "$dark" },
                 { "shape": "roundRect", "rect": [16, 66, 48, 76], "radius": 14, "fill": "$main",
                   "outline": "$dark", "outlineWidth": 4 },
                 { "shape": "capsule", "from": [10, 132], "to": [4, 84], "radius": 8, "fill": "$main" },
                 { "shape": "capsule", "from": [70, 132], "to": [76, 84], "radius": 8, "fill": "$main" },
                 { "shape": "circle", "center": [40, 168], "radius": 24, "fill": "$skin",
                   "outline": "$dark", "outlineWidth": 3 }] }
  }
})json";

// Positions are world units (the camera shows 10 units of height); art sizes are texture pixels.
constexpr const char* kDemoTemplates = R"json({
  "templates": {
    "DemoScene": {
      "name": "Demo",
      "components": [
        { "type": "DemoReaction", "counter": "Canvas/TopBar/Clicks", "button": "Canvas/PressMe",
          "timer": "Canvas/Timer", "slider": "Canvas/Slider", "crate": "Crate", "clickSound": "keyButton" },
        { "type": "AudioSource" }
      ],
      "children": [
        { "name": "Main Camera", "tag": "MainCamera", "position": [0, 0, -10],
          "components": [{ "type": "Camera", "orthographicSize": 5, "backgroundColor": "#9ccbe8" }] },
        { "name": "Sky", "position": [0, 1, 5], "scale": [140, 1],
          "components": [{ "type": "SpriteRenderer", "sortingLayer": "Background",
            "sprite": { "size": [4, 360], "pixelsPerUnit": 30,
              "shapes": [{ "shape": "rect", "rect": [0, 0, 4, 360], "fill": "#e8f4fb",
                           "gradient": { "to": "#7fb6e0", "direction": "vertical" } }] } }] },
        { "name": "Hills", "position": [0, -2.4, 4],
          "components": [{ "type": "SpriteRenderer", "sortingLayer": "Background", "sortingOrder": 1,
            "sprite": { "size": [360, 60], "pixelsPerUnit": 20,
              "shapes": [{ "shape": "ellipse", "center": [70, 0], "radii": [110, 48], "fill": "#a9d18e" },
                         { "shape": "ellipse", "center": [250, 0], "radii": [140, 40], "fill": "#98c47c" }] } }] },
        { "name": "Ground", "position": [0, -4.2, 0],
          "components": [{ "type": "SpriteRenderer",
            "sprite": { "size": [720, 80], "pixelsPerUnit": 40,
              "shapes": [{ "shape": "rect", "rect": [0, 0, 720, 66], "fill": "#8a5a35",
                           "stripes": { "color": "#7a4d2c", "width": 6, "gap": 18, "angle": 60 } },
                         { "shape": "roundRect", "rect": [0, 56, 720, 24], "radius": 8, "fill": "#6cbf45",
                           "outline": "#4f9a30", "outlineWidth": 3 }] } }] },
        { "name": "LeftFighter", "position": [-4.5, -2.2, 0],
          "components": [{ "type": "SpriteRenderer", "sprite": "demoFighter@blue" }] },
        { "name": "RightFighter", "position": [4.5, -2.2, 0], "scale": [-1, 1],
          "components": [{ "type": "SpriteRenderer", "sprite": "demoFighter@red" }] },
        { "name": "Crate", "position": [-1.2, -2.9, 0], "rotation": 8,
          "components": [{ "type": "SpriteRenderer",
            "sprite": { "size": [120, 120],
              "shapes": [{ "shape": "roundRect", "rect": [0, 0, 120, 120], "radius": 10, "fill": "#c98c4a",
                           "stripes": { "color": "#b37a3c", "width": 8, "gap": 16, "angle": 45 },
                           "outline": "#6b4420", "outlineWidth": 8 }] } }] },
        { "name": "Ball", "position": [1.4, -3.0, 0],
          "components": [{ "type": "SpriteRenderer",
            "sprite": { "size": [100, 100],
              "shapes": [{ "shape": "circle", "center": [50, 50], "radius": 48, "fill": "#ffd23f",
                           "outline": "#c79a00", "outlineWidth": 5 },
                         { "shape": "circle", "center": [36, 64], "radius": 12, "fill": "#fff3b0" }] } }] },
        { "name": "Star", "position": [0, 1.6, 0],
          "components": [
            { "type": "SpriteRenderer", "sortingOrder": 2,
              "sprite": { "size": [100, 100],
                "shapes": [{ "shape": "polygon", "fill": "#ffb000", "outline": "#a86b00", "outlineWidth": 4,
                             "points": [[50, 98], [62, 64], [98, 64], [69, 42], [80, 6], [50, 28],
                                        [20, 6], [31, 42], [2, 64], [38, 64]] }] } },
            { "type": "ClipPlayer", "defaultClip": "spin", "playAutomatically": true,
              "clips": [{ "name": "spin", "length": 4, "wrap": "loop",
                          "curves": [{ "property": "angle", "keys": [[0, 0], [4, -360]] },
                                     { "property": "y", "keys": [[0, 1.6], [2, 2.0], [4, 1.6]] }] }] }] },
        { "name": "AimLine",
          "components": [{ "type": "LineRenderer", "positions": [[-4.1, -1.6], [4.1, -1.6]],
                           "startWidth": 0.06, "endWidth": 0.02, "startColor": "#3b6fd6", "endColor": "#d64545",
                           "sortingOrder": -1 }] },
        { "name": "FieldLabel", "position": [0, 3.3, 0],
          "components": [{ "type": "TextRenderer", "text": "Test field", "size": 0.7, "color": "#1d2b3a",
                           "bold": true, "sortingLayer": "Foreground" }] },
        { "name": "EventSystem", "components": [{ "type": "EventSystem" }] },
        { "name": "Canvas",
          "components": [{ "type": "Canvas" }, { "type": "RectTransform" },
                         { "type": "CanvasScaler", "referenceResolution": [1280, 720], "matchWidthOrHeight": 0.5 }],
          "children": [
            { "name": "TopBar",
              "components": [{ "type": "RectTransform", "anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                               "sizeDelta": [0, 64] },
                             { "type": "Image", "color": "#1d2b3aaa" }],
              "children": [
                { "name": "Title",
                  "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.6, 1],
                                   "anchoredPosition": [24, 0], "sizeDelta": [-24, 0] },
                                 { "type": "Label", "text": "Demo scene: click the button", "fontSize": 28,
                                   "color": "white", "alignment": "middleLeft", "raycastTarget": false }] },
                { "name": "Clicks",
                  "components": [{ "type": "RectTransform", "anchorMin": [0.6, 0], "anchorMax": [1, 1],
                                   "anchoredPosition": [-24, 0], "sizeDelta": [-24, 0] },
                                 { "type": "Label", "text": "Clicks: 0", "fontSize": 28, "color": "#ffd23f",
                                   "alignment": "middleRight", "bold": true, "raycastTarget": false }] }] },
            { "name": "PressMe",
              "components": [{ "type": "RectTransform", "anchorMin": [0.5, 0], "anchorMax": [0.5, 0],
                               "pivot": [0.5, 0], "anchoredPosition": [0, 36], "sizeDelta": [280, 76] },
                             { "type": "Image", "imageType": "sliced", "color": "#3b6fd6",
                               "sprite": { "size": [48, 48], "border": [16, 16, 16, 16],
                                 "shapes": [{ "shape": "roundRect", "rect": [0, 0, 48, 48], "radius": 16,
                                              "fill": "white", "outline": "#00000055", "outlineWidth": 3 }] } },
                             { "type": "Button", "onClick": [{ "target": ".", "call": "Pressed" }] }],
              "children": [
                { "name": "Text",
                  "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1],
                                   "sizeDelta": [0, 0] },
                                 { "type": "Label", "text": "Press me", "fontSize": 32, "color": "white",
                                   "bold": true, "raycastTarget": false }] }] },
            { "name": "Slider",
              "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                               "anchoredPosition": [32, 56], "sizeDelta": [260, 20] },
                             { "type": "Image", "color": "#1d2b3a88" },
                             { "type": "Slider", "value": 0.5, "fillRect": "Canvas/Slider/Fill",
                               "handleRect": "Canvas/Slider/Handle" }],
              "children": [
                { "name": "Fill",
                  "components": [{ "type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [0.5, 1],
                                   "sizeDelta": [0, 0] },
                                 { "type": "Image", "color": "#6cbf45", "raycastTarget": false }] },
                { "name": "Handle",
                  "components": [{ "type": "RectTransform", "sizeDelta": [28, 36] },
                                 { "type": "Image", "color": "white", "raycastTarget": false,
                                   "sprite": { "size": [28, 36], "shapes": [{ "shape": "roundRect",
                                     "rect": [0, 0, 28, 36], "radius": 8, "fill": "white",
                                     "outline": "#1d2b3a", "outlineWidth": 3 }] } }] }] },
            { "name": "Timer",
              "components": [{ "type": "RectTransform", "anchorMin": [1, 0], "anchorMax": [1, 0], "pivot": [1, 0],
                               "anchoredPosition": [-32, 32], "sizeDelta": [72, 72] },
                             { "type": "Image", "imageType": "filled", "fillMethod": "radial360", "fillOrigin": 2,
                               "color": "#ffd23f",
                               "sprite": { "size": [72, 72], "shapes": [{ "shape": "circle", "center": [36, 36],
                                 "radius": 35, "fill": "white" }] } }] }
          ] }
      ]
    }
  }
})json";

}  // namespace

// Makes the scene available but doesn't open it; the caller still has to load kDemoSceneName. The
// art goes in before the tree because the tree names it, as in "demoFighter@blue".
void RegisterDemoScene(engine::World& world) {
    // The part after "@" in a sprite name matches a key under "palettes", here "blue" or "red".
    // Those two hold just main and dark; the skin colour stands in the art's own palette. parse
    // throws on malformed JSON, so a slip in the text above ends the call before anything is
    // registered.
    engine::SpriteLibrary::Current().LoadArt(nlohmann::json::parse(kDemoArt), "demo art");
    // The check lets a second call on the same world skip the load. It looks at the name alone, so
    // a template already called "DemoScene" is kept and becomes the one the scene builds.
    if (!world.templates().Has("DemoScene")) world.templates().LoadText(kDemoTemplates, "demo_scene", world.layers());
    // The scene is called "Demo" and the template "DemoScene"; the two names are separate. The
    // lambda captures nothing and uses the world it is handed, so it holds no reference to this
    // call's argument. The root goes at the origin, which lets the positions in the template be
    // read as world positions. For scale, the sky is 4 pixels at 30 per unit, stretched 140 times
    // to about 18.7 units, against a view about 17.8 units wide at 1280x720.
    world.RegisterScene(kDemoSceneName, [](engine::World& w) { w.Instantiate("DemoScene", engine::Vec3{}); });
}

}  // namespace app
