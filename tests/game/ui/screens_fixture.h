#pragma once
// The whole game as a player meets it: the data, the start scene with its loading panel, the
// home scene and the gameplay scene with its popups, on stand-in service clients. Presses go
// through the pointer (a tap at the middle of a control), so hit tests and covering panels
// count. With RB_SCREENS_SHOTS naming a folder, Shot writes the frame there as a PNG.
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/frame_loop.h"
#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/input/scripted_input.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "game/core/match_fixture.h"
#include "game/game_setup.h"
#include "game/spawning/free_play_scene.h"
#include "game/spawning/spawn_table.h"
#include "game/ui/coin_reward_table.h"
#include "game/ui/screen_scenes.h"

namespace testing_support {

class ScreensTest : public GameStateTest {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        game::SetUpGame(world(), DataDir(), LoadedGameData());
        game::RegisterFreePlayScene(world(), DataDir());
        game::SetUpScreens(world(), DataDir());
        UseDrawnMaps();
        world().Instantiate("StartupScreen", engine::Vec3{});
        world().AddSystem(&input_);
    }
    void TearDown() override {
        world().RemoveSystem(&input_);
        engine::Input::Reset();
        game::SpawnTable::SetCurrent(nullptr);
        game::CoinRewardTable::SetCurrent(nullptr);
    }

    // The map table may still name stand-ins; the drawn maps map1 .. map7 are what a player sees.
    void UseDrawnMaps() {
        auto& maps = const_cast<game::DataTables&>(game::DataTables::Current()).dataMap.data;
        for (const std::string& f : maps.fields())
            if (const engine::Template* t = world().templates().Find(f)) maps.refs_[f] = engine::TemplateRef{f, t};
    }

    void Run(float seconds) { world().Advance(seconds, kDt); }
    // Runs until the scene is `name` or `limit` seconds have passed; true when it got there.
    bool RunUntilScene(const std::string& name, float limit) {
        for (float t = 0; t < limit && world().sceneName() != name; t += kDt) world().Frame(kDt);
        return world().sceneName() == name;
    }

    // "Root/Child/..." from a root object's name.
    engine::GameObject* Obj(const std::string& path) const {
        const size_t slash = path.find('/');
        engine::GameObject* root = world_->Find(path.substr(0, slash));
        if (!root || slash == std::string::npos) return root;
        engine::Transform* t = root->transform().Find(path.substr(slash + 1));
        return t ? &t->gameObject() : nullptr;
    }
    bool Shown(const std::string& path) const {
        engine::GameObject* o = Obj(path);
        return o && o->activeInHierarchy();
    }

    // A tap at the middle of the control, then a few frames for it to land.
    void Tap(const std::string& path) {
        engine::GameObject* o = Obj(path);
        ASSERT_NE(o, nullptr) << path;
        for (engine::ui::Canvas* c : engine::ui::Canvas::All()) c->Layout();
        auto* rect = o->GetComponent<engine::ui::RectTransform>();
        ASSERT_NE(rect, nullptr) << path;
        input_.Tap(world().clock().unscaledTime, rect->ScreenPointAt({0.5f, 0.5f}));
        Run(0.15f);
    }

    void Shot(const std::string& name, int width = 1280, int height = 720) {
        const char* dir = std::getenv("RB_SCREENS_SHOTS");
        if (!dir || !*dir) return;
        std::filesystem::create_directories(dir);
        engine::RunSettings s;
        s.seconds = world().clock().unscaledTime + 2 * kDt;
        s.step = kDt;
        s.width = width;
        s.height = height;
        s.screenshot = std::string(dir) + "/" + name + ".png";
        EXPECT_TRUE(engine::RunHeadless(world(), s));
        engine::Screen::SetSize(1280, 720);
    }

    engine::ScriptedInput input_;
};

}  // namespace testing_support
