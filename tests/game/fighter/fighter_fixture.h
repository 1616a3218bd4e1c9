#pragma once
// A gameplay field from the game's own data (layers, templates, the match board and the sound
// service, a flat ground), on which tests place the real fighter templates. The data is read
// once per test program (loaded_game_data.h); each test's world has its own copy.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/physics_system.h"
#include "game/bodyparts/body_part.h"
#include "game/core/data_tables.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/core/game_fixture.h"
#include "game/core/layer_setup.h"
#include "game/core/loaded_game_data.h"
#include "game/fighter/character_controller.h"
#include "game/fighter/scripted_battle.h"

namespace fighter_test {

using game::BodyPart;
using game::CharacterController;

using testing_support::DataDir;

class FighterTest : public testing_support::GameStateTest {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        testing_support::UseGameData(world());
        game::PrepareBattleField(world());
        gm = game::GameManager::Instance.get();
        board = game::GameController::Instance.get();
        ASSERT_TRUE(gm && board);
    }

    CharacterController& Place(const std::string& templateName, float x, float y = 0) {
        engine::GameObject& o = game::PlaceFighter(world(), templateName, {x, y});
        return *o.GetComponent<CharacterController>();
    }
    CharacterController& Place(int skin, bool left, float x) { return Place(game::FighterTemplate(skin, left), x); }

    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame) world().Frame(kFrame);
    }
    // Frames of `dt` until `done`, at most `seconds`; true when it happened.
    template <class Pred>
    bool RunUntil(Pred done, float seconds, float dt = kFrame) {
        for (float t = 0; t < seconds; t += dt) {
            world().Frame(dt);
            if (done()) return true;
        }
        return false;
    }
    // A copy of the game's own tables as the current ones, for what reads them (pick-ups, worn
    // suits, prices); a test that takes them has them dropped again in its tear-down.
    void UseGameTables() {
        tables = testing_support::CopyGameTables();
        game::DataTables::SetCurrent(tables.get());
    }
    void TearDown() override {
        if (tables) game::DataTables::SetCurrent(nullptr);
    }
    std::unique_ptr<game::DataTables> tables;
    static BodyPart& Part(const engine::Ref<engine::Rigidbody2D>& rb) { return *CharacterController::PartOf(rb); }
    static float HeadHeight(const CharacterController& c) { return c.Head->position().y; }
    // What the fighter's parts have left between them: it drops with every wound.
    static float TotalHealth(const CharacterController& c) {
        float sum = 0;
        for (const auto& part : c.AllParts())
            if (auto* b = CharacterController::PartOf(part)) sum += b->health;
        return sum;
    }

    game::GameManager* gm = nullptr;
    game::GameController* board = nullptr;
};

}  // namespace fighter_test
