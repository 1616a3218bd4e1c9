#pragma once
// A gameplay scene built from the game's own data: the real templates and tables, the
// RootManager, the match board (GameManager + GameController) and the AudioManager, with the
// service hooks and the item label recorded.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/template_library.h"
#include "game/core/audio_manager.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/item_label_panel.h"
#include "game/core/layer_setup.h"
#include "game/core/root_manager.h"
#include "game/core/service_hooks.h"
#include "game_fixture.h"
#include "loaded_game_data.h"

namespace testing_support {

// A copy of the data tables in `dir` with one file changed by `edit`; the copy's folder.
inline std::string EditedTables(const std::filesystem::path& dir, const std::string& file,
                                const std::function<void(nlohmann::json&)>& edit) {
    namespace fs = std::filesystem;
    fs::create_directories(dir);
    for (const auto& e : fs::directory_iterator(DataDir() + "/tables"))
        fs::copy_file(e.path(), dir / e.path().filename(), fs::copy_options::overwrite_existing);
    std::ifstream in(dir / file);
    nlohmann::json doc = nlohmann::json::parse(in);
    edit(doc);
    std::ofstream(dir / file) << doc.dump(1);
    return dir.string();
}

struct LabelShown {
    std::string name;
    int price;
};

class LabelRecorder : public engine::Component, public game::ItemLabelPanel {
public:
    std::vector<LabelShown> shown;
    void Spawn_Topping(const engine::TemplateRef&, engine::Transform*, const std::string& name, int price) override {
        shown.push_back({name, price});
    }
};

class MatchTest : public GameStateTest {
protected:
    void SetUp() override {
        UseGameData(world());
        tables_ = CopyGameTables();
        game::DataTables::SetCurrent(tables_.get());
        game::ItemAliases::SetCurrent(&LoadedItemAliases());  // a play script's select is checked as in the game
        game::ServiceHooks::ShowInterstitial = [this] { ++interstitials; };
        game::ServiceHooks::LoadInterstitial = [this] { ++interstitialLoads; };
        game::ServiceHooks::LogEvent = [this](const std::string& e) { events.push_back(e); };
    }
    void TearDown() override {
        game::ServiceHooks::ShowInterstitial = nullptr;
        game::ServiceHooks::LoadInterstitial = nullptr;
        game::ServiceHooks::LogEvent = nullptr;
        world_.reset();
        game::DataTables::SetCurrent(nullptr);
    }

    // Builds the scene; `mode` "free", "campaign" or "endless". `beforeStart` may wire the
    // board before its first frame, which then runs so every manager has started.
    void OpenMatch(const std::string& mode = "free", const std::function<void()>& beforeStart = {}) {
        world().Instantiate("RootManager", engine::Vec3{});
        root = game::RootManager::Instance.get();
        root->isCampaigns = mode == "campaign";
        root->isEndless = mode == "endless";
        world().Instantiate("MatchBoard", engine::Vec3{});
        world().Instantiate("AudioManager", engine::Vec3{});
        gm = game::GameManager::Instance.get();
        board = game::GameController::Instance.get();
        labels = world().CreateObject("Labels").AddComponent<LabelRecorder>();
        gm->panelGame.reset(labels);
        if (beforeStart) beforeStart();
        world().Frame(0.02f);
    }
    engine::GameObject& Button(const std::string& name = "button") { return world().CreateObject(name); }
    // A unit of a side: reports its own loss when destroyed, as fighters and machines do.
    engine::GameObject& AddUnit(bool left);

    std::unique_ptr<game::DataTables> tables_;
    game::RootManager* root = nullptr;
    game::GameManager* gm = nullptr;
    game::GameController* board = nullptr;
    LabelRecorder* labels = nullptr;
    int interstitials = 0, interstitialLoads = 0;
    std::vector<std::string> events;
};

class TestUnit : public engine::Component {
public:
    bool left = true;
    void OnDestroy() override {
        if (auto* b = game::GameController::Instance.get()) left ? b->minus_Left(&gameObject(), 1) : b->minus_Right(&gameObject(), 1);
    }
};

inline engine::GameObject& MatchTest::AddUnit(bool left) {
    auto& o = world().CreateObject(left ? "blue" : "red");
    o.AddComponent<TestUnit>()->left = left;
    left ? board->AddUnit_Left(&o, 1) : board->AddUnit_Right(&o, 1);
    return o;
}

}  // namespace testing_support
