/*
 * Plays a battle from first placement to result, stepping the world by hand. RunScriptedBattle
 * seeds the random source before anything is created, so set-up and placement already draw from
 * the seeded sequence. PrepareBattleField then fills in what the world lacks, and PlaceFighter
 * puts each fighter down and registers it with the board that this step provided. The manager and
 * the board are reached through their global instances.
 */
#include "game/fighter/scripted_battle.h"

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
constexpr const char* kSkinNames[] = {"Ragdoll", "Android", "Bamboo", "Bone"};

}  // namespace

void PrepareBattleField(engine::World& world) {
    if (!GameManager::Instance || !GameController::Instance) world.Instantiate("MatchBoard", engine::Vec3{});
    if (!world.FindObjectOfType<AudioManager>() && world.templates().Has("AudioManager"))
        world.Instantiate("AudioManager", engine::Vec3{});
    if (!world.FindWithTag("Ground")) {
        engine::GameObject& ground = world.CreateObject("Ground");
        ground.SetTag("Ground");
        ground.SetLayer(world.layers().Require("Ground"));
        // Two units high and centred at y = -1, the box has its top face at y = 0, the feet height
        // the fighters are placed at.
        ground.transform().SetPosition(engine::Vec2{0, -1});
        auto* box = ground.AddComponent<engine::BoxCollider2D>();
        box->size = {kFieldWidth, 2};
        box->friction = 0.9f;
    }
}

// Any int picks a name: 5 gives 1, and -1 gives -1 % 4 = -1, then 3, so the index is never
// negative.
std::string FighterTemplate(int skin, bool left) {
    return std::string(kSkinNames[((skin % 4) + 4) % 4]) + (left ? "_L" : "_R");
}

engine::GameObject& PlaceFighter(engine::World& world, const std::string& templateName, engine::Vec2 feet) {
    engine::GameObject& o = world.Instantiate(templateName, engine::Vec3{feet.x, feet.y, 0});
    GameController* board = GameController::Instance.get();
    auto* fighter = o.GetComponent<CharacterController>();
    // The side comes from the fighter's own flag, not from the template name. Without a board or a
    // CharacterController the object is still placed and returned, only unregistered.
    if (board && fighter) {
        if (fighter->isPlayer_Left) board->AddUnit_Left(&o, 1);
        else board->AddUnit_Right(&o, 1);
    }
    return o;
}

MatchResult RunScriptedBattle(engine::World& world, uint64_t seed, const LineUp& lineUp, float maxSeconds) {
    world.random().Seed(seed);
    PrepareBattleField(world);
    // The fighter made first also acts first in every frame; odd seeds make the left one of each
    // pair first, even seeds the right one, so over many seeds that edge goes to neither side.
    const bool leftFirst = seed % 2 == 1;
    for (size_t k = 0; k < lineUp.size(); ++k) {
        // The third pair (k = 2) stands at 7 + 4.5 * 2 = 16, so at x = -16 and x = 16.
        const float x = kFirstGap + kSpacing * static_cast<float>(k);
        for (bool left : {leftFirst, !leftFirst}) PlaceFighter(world, FighterTemplate(lineUp[k], left), {left ? -x : x, 0});
    }
    // Let everyone settle on its feet before the button.
    for (int f = 0; f < 60; ++f) world.Frame(kFrame);

    GameManager* gm = GameManager::Instance.get();
    GameController* board = GameController::Instance.get();
    if (!gm || !board) return {};
    gm->Btn_Battle();
    // Taken after the settling frames, so those do not count towards maxSeconds.
    const double start = world.clock().time;
    while (world.clock().time - start < maxSeconds) {
        world.Frame(kFrame);
        // Fetched again after each frame, because a frame may remove the board and leave the
        // earlier pointer dangling.
        board = GameController::Instance.get();
        if (!board || board->matchRecord.winner != MatchWinner::None) break;
    }
    return ReadMatchResult(board, world.clock().time);
}

MatchResult RunScriptedBattle(engine::World& world, uint64_t seed, int fightersPerSide, float maxSeconds) {
    return RunScriptedBattle(world, seed, LineUpFromSeed(seed, fightersPerSide), maxSeconds);
}

std::string FormatBattleResult(const MatchResult& r) { return "result: " + FormatMatchResult(r); }

}  // namespace game
