#pragma once
// The gameplay scene as the game builds it (managers, field, in-match screen) on the real
// data, with the fighters of every row replaced by test brawlers: a brawler counts as a unit
// of its side and, once the battle starts, falls `life` seconds later (the left ones outlive
// the right ones), so a match ends with the blue side's win.
#include <memory>
#include <string>

#include "engine/core/component_registry.h"
#include "engine/core/template_library.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/match_fixture.h"
#include "game/core/player_data.h"
#include "game/core/scene_names.h"
#include "game/spawning/free_play_scene.h"
#include "game/spawning/spawn_table.h"
#include "game/spawning/touch_lr.h"
#include "game/ui/panel_gameplay.h"

namespace testing_support {

class TestBrawler : public engine::Component {
public:
    bool left = true;
    float life = 1;
    void Start() override {
        game::GameManager* gm = game::GameManager::Instance.get();
        if (!gm) return;
        (left ? gm->m_StartAction_L : gm->m_StartAction_R).Add(this, [this] { Fall(); });
        if (gm->isBattle) Fall();
    }
    void Fall() {
        if (!IsInvoking()) Invoke([this] { world().Destroy(&gameObject()); }, life);
    }
    void OnDestroy() override {
        if (auto* b = game::GameController::Instance.get()) left ? b->minus_Left(&gameObject(), 1) : b->minus_Right(&gameObject(), 1);
    }
};

class ScreenTest : public MatchTest {
protected:
    static constexpr float kDt = 1.0f / 60;

    void SetUp() override {
        MatchTest::SetUp();
        engine::Input::Reset();
        engine::Screen::SetSize(1280, 720);
        world().templates().LoadText(R"({"templates": {
            "BrawlerL": {"name": "BrawlerL", "components": [{"type": "TestBrawler", "left": true, "life": 3}]},
            "BrawlerR": {"name": "BrawlerR", "components": [{"type": "TestBrawler", "left": false, "life": 1}]}}})",
                                     "brawlers.json", world().layers());
        game::RegisterFreePlayScene(world(), DataDir());
        itemTemplates_ = std::make_unique<game::DataItemTemplates>();
        for (const std::string& f : itemTemplates_->data.fields()) {
            const char* t = f.back() == 'L' ? "BrawlerL" : "BrawlerR";
            itemTemplates_->data.refs_[f] = engine::TemplateRef{t, world().templates().Find(t)};
        }
    }
    void TearDown() override {
        engine::Input::Reset();
        MatchTest::TearDown();
        game::SpawnTable::SetCurrent(nullptr);
    }

    // The scene in a mode ("free", "campaign", "endless"), one frame run unless `start` is off.
    void OpenScene(const std::string& mode = "free", bool tutorialDone = true, bool start = true) {
        game::PlayerData::SetTutorialDone(tutorialDone ? 1 : 0);
        world().Instantiate("RootManager", engine::Vec3{});
        root = game::RootManager::Instance.get();
        root->isCampaigns = mode == "campaign";
        root->isEndless = mode == "endless";
        world().LoadSceneNow(game::kGameplayScene);
        gm = game::GameManager::Instance.get();
        board = game::GameController::Instance.get();
        bar = world().FindObjectOfType<game::PanelGameplay>();
        for (auto* area : world().FindObjectsOfType<game::TouchLR>()) area->dataItemTemplates = itemTemplates_.get();
        if (start) world().Frame(kDt);
    }
    engine::GameObject* Screen(const std::string& path) const {
        engine::GameObject* screen = world_->Find("GameplayScreen");
        engine::Transform* t = screen ? screen->transform().Find(path) : nullptr;
        return t ? &t->gameObject() : nullptr;
    }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& o : world_->objects()) n += o->name() == name && o->activeInHierarchy();
        return n;
    }

    game::PanelGameplay* bar = nullptr;
    std::unique_ptr<game::DataItemTemplates> itemTemplates_;
};

}  // namespace testing_support
