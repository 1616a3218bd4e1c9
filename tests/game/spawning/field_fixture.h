#pragma once
// A match scene with the field: the managers of the real data, a main camera (orthographic,
// size 5, 1280 x 720, so the screen centre is the world origin and 72 pixels make one unit),
// the two touch areas over x < 0 and x > 0 and, when asked, an interface strip along the
// bottom 100 pixels. Every template the areas spawn is a plain test object, so the rules are
// tested apart from the content.
#include <memory>
#include <string>

#include "engine/core/template_library.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/spawning/spawn_table.h"
#include "game/spawning/touch_lr.h"

namespace testing_support {

class FieldTest : public MatchTest {
protected:
    static constexpr float kDt = 0.01f;

    void SetUp() override {
        MatchTest::SetUp();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        world().templates().LoadText(R"({"templates": {
            "TestThing": {"name": "TestThing"},
            "TestEffect": {"name": "TestEffect", "rotation": 30},
            "TestStrip": {"name": "Canvas", "components": [{"type": "Canvas"}, {"type": "EventSystem"}],
                "children": [{"name": "Strip", "components": [
                    {"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0],
                     "sizeDelta": [0, 100]},
                    {"type": "Image"}]}]}}})",
                                     "field_test.json", world().layers());
        spawnTable_ = std::make_unique<game::SpawnTable>(game::SpawnTable::Load(DataDir() + "/spawning/spawn_table.json"));
        game::SpawnTable::SetCurrent(spawnTable_.get());
        itemTemplates_ = std::make_unique<game::DataItemTemplates>();
        for (const std::string& f : itemTemplates_->data.fields())
            itemTemplates_->data.refs_[f] = engine::TemplateRef{"TestThing", world().templates().Find("TestThing")};
    }
    void TearDown() override {
        engine::Input::Reset();
        MatchTest::TearDown();
        game::SpawnTable::SetCurrent(nullptr);
    }

    // The match (mode "free", "campaign" or "endless") with its field; the tutorial is done
    // unless a test says otherwise.
    void OpenField(const std::string& mode = "free", bool tutorialDone = true, bool withStrip = false) {
        game::PlayerData::SetTutorialDone(tutorialDone ? 1 : 0);
        OpenMatch(mode);
        auto& cam = world().CreateObject("Camera");
        cam.SetTag("MainCamera");
        cam.transform().SetPosition(engine::Vec3{0, 0, -10});
        camera = cam.AddComponent<engine::Camera>();
        left = Area(true);
        right = Area(false);
        if (withStrip) world().Instantiate("TestStrip", engine::Vec3{});
        world().Frame(0.02f);  // builds the areas' colliders
    }
    game::TouchLR* Area(bool isLeft) {
        auto& o = world().CreateObject(isLeft ? "TouchLeft" : "TouchRight");
        o.transform().SetPosition(engine::Vec3{isLeft ? -10.0f : 10.0f, 0, 0});
        auto* box = o.AddComponent<engine::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {20, 20};
        auto* area = o.AddComponent<game::TouchLR>();
        area->isLeft = isLeft;
        area->dataItemTemplates = itemTemplates_.get();
        area->effect_Spawn = engine::TemplateRef{"TestEffect", world().templates().Find("TestEffect")};
        return area;
    }
    void Select(game::Item item, int price = 0) {
        gm->ResetData();
        gm->flag(item) = true;
        gm->coinCurrent = price;
    }

    // Screen points: the field's left and right halves, and the interface strip.
    static engine::Vec2 LeftPoint() { return {320, 400}; }
    static engine::Vec2 RightPoint() { return {960, 400}; }
    static engine::Vec2 StripPoint(float x = 320) { return {x, 50}; }

    // Down at `from`, up at `to` `seconds` later.
    void Press(engine::Vec2 from, engine::Vec2 to, double seconds) {
        engine::Input::Feed().PointerDown(from);
        world().Frame(kDt);
        if (to != from) {
            engine::Input::Feed().PointerMove(to);
            world().Frame(kDt);
            seconds -= kDt;
        }
        engine::Input::Feed().PointerUp(to);
        world().Frame(static_cast<float>(seconds));
    }
    void Tap(engine::Vec2 at, double seconds = 0.05) { Press(at, at, seconds); }
    int Spawned(const char* name = "TestThing") const {
        int n = 0;
        for (const auto& o : world_->objects()) n += o->name() == name;
        return n;
    }

    engine::Camera* camera = nullptr;
    game::TouchLR* left = nullptr;
    game::TouchLR* right = nullptr;
    std::unique_ptr<game::SpawnTable> spawnTable_;
    std::unique_ptr<game::DataItemTemplates> itemTemplates_;
};

}  // namespace testing_support
