#include "game/fighter/scripted_battle.h"

#include <cstdio>

#include "engine/core/game_object.h"
#include "engine/core/template_library.h"
#include "engine/core/world.h"
#include "engine/physics/box_collider.h"
#include "game/core/audio_manager.h"
#include "game/core/game_controller.h"
#include "game/core/game_manager.h"
#include "game/fighter/character_controller.h"

namespace game {

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr float kFieldWidth = 400;
constexpr float kFirstGap = 7;   // from the middle to each side's first fighter
constexpr float kSpacing = 4.5f; // between fighters of one side
constexpr const char* kSkinNames[] = {"Ragdoll", "Android", "Bambo", "Bone"};

bool Shown(const engine::Ref<engine::GameObject>& panel) { return panel && panel->activeSelf(); }

}  // namespace

void PrepareBattleField(engine::World& world) {
    if (!GameManager::Instance || !GameController::Instance) world.Instantiate("MatchBoard", engine::Vec3{});
    if (!world.FindObjectOfType<AudioManager>() && world.templates().Has("AudioManager"))
        world.Instantiate("AudioManager", engine::Vec3{});
    if (!world.FindWithTag("Ground")) {
        engine::GameObject& ground = world.CreateObject("Ground");
        ground.SetTag("Ground");
        ground.SetLayer(world.layers().Require("Ground"));
        ground.transform().SetPosition(engine::Vec2{0, -1});
        auto* box = ground.AddComponent<engine::BoxCollider2D>();
        box->size = {kFieldWidth, 2};
        box->friction = 0.9f;
    }
}

std::string FighterTemplate(int skin, bool left) {
    return std::string(kSkinNames[((skin % 4) + 4) % 4]) + (left ? "_Xanh_L" : "_Do_R");
}

engine::GameObject& PlaceFighter(engine::World& world, const std::string& templateName, engine::Vec2 feet) {
    engine::GameObject& o = world.Instantiate(templateName, engine::Vec3{feet.x, feet.y, 0});
    GameController* board = GameController::Instance.get();
    auto* fighter = o.GetComponent<CharacterController>();
    if (board && fighter) {
        if (fighter->isPlayer_Left) board->Addpeople_Left(&o, 1);
        else board->Addpeople_Right(&o, 1);
    }
    return o;
}

ScriptedBattleResult RunScriptedBattle(engine::World& world, uint64_t seed, int fightersPerSide, float maxSeconds) {
    world.random().Seed(seed);
    PrepareBattleField(world);
    for (int k = 0; k < fightersPerSide; ++k) {
        const float x = kFirstGap + kSpacing * static_cast<float>(k);
        PlaceFighter(world, FighterTemplate(k, true), {-x, 0});
        PlaceFighter(world, FighterTemplate(k + 1, false), {x, 0});
    }
    // Let everyone settle on its feet before the button.
    for (int f = 0; f < 60; ++f) world.Frame(kFrame);

    ScriptedBattleResult r;
    GameManager* gm = GameManager::Instance.get();
    GameController* board = GameController::Instance.get();
    if (!gm || !board) return r;
    gm->Btn_Battle();
    const double start = world.clock().time;
    while (world.clock().time - start < maxSeconds) {
        world.Frame(kFrame);
        board = GameController::Instance.get();
        if (!board) break;
        if (Shown(board->panelGreenWin)) r.winner = "left";
        else if (Shown(board->panelRedWin)) r.winner = "right";
        if (r.winner != "none") break;
    }
    r.matchSeconds = static_cast<float>(world.clock().time - start);
    if (board) {
        r.left = board->value_Left;
        r.right = board->value_Right;
    }
    return r;
}

std::string FormatBattleResult(const ScriptedBattleResult& r) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", r.matchSeconds);
    return "result: winner=" + r.winner + " match_seconds=" + seconds + " left=" + std::to_string(r.left) +
           " right=" + std::to_string(r.right);
}

}  // namespace game
