#pragma once
// A bare-handed battle with no player: fighters of mixed skins on a flat field, the battle
// button pressed, the world run until the match board shows a winner. Used by the headless run
// and by the fight tests, so both see the same battle.
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

struct ScriptedBattleResult {
    std::string winner = "none";  // "left", "right" or "none" (time ran out)
    float matchSeconds = 0;       // from the battle button to the win panel (or to the time limit)
    int left = 0, right = 0;      // fighters left standing per side
};

// The match board, the sound service and a flat ground, unless the world has them already.
// Needs the game's layers and templates loaded.
void PrepareBattleField(engine::World& world);

// Places a fighter template with its feet at `feet` and registers it on its side of the board.
engine::GameObject& PlaceFighter(engine::World& world, const std::string& templateName, engine::Vec2 feet);

// The fighter template of skin number `skin` (0 human, 1 robot, 2 bamboo, 3 skeleton) and side.
std::string FighterTemplate(int skin, bool left);

// Seeds the world's random source, places `fightersPerSide` fighters a side (skins in turn),
// presses the battle button and runs frames of 1/60 s until a win panel shows, or maxSeconds.
ScriptedBattleResult RunScriptedBattle(engine::World& world, uint64_t seed, int fightersPerSide,
                                       float maxSeconds = 240);

// "result: winner=left match_seconds=12.3 left=2 right=0"
std::string FormatBattleResult(const ScriptedBattleResult& r);

}  // namespace game
