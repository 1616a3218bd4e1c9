#pragma once
// A bare-handed battle with no player: the same line-up of skins on both sides of a flat field,
// the battle button pressed, the world run until the match board has a result. Used by the
// headless run and by the fight tests, so both see the same battle.
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "game/core/match_result.h"
#include "game/fighter/battle_line_up.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

// The match board, the sound service and a flat ground, unless the world has them already.
// Needs the game's layers and templates loaded.
void PrepareBattleField(engine::World& world);

// Places a fighter template with its feet at `feet` and registers it on its side of the board.
engine::GameObject& PlaceFighter(engine::World& world, const std::string& templateName, engine::Vec2 feet);

// The fighter template of skin number `skin` (0 human, 1 robot, 2 bamboo, 3 skeleton) and side.
std::string FighterTemplate(int skin, bool left);

// Seeds the world's random source, places the line-up on each side (mirrored about the middle),
// presses the battle button and runs frames of 1/60 s until the board has a result (a side won
// or both fell together), or for maxSeconds (winner "none").
MatchResult RunScriptedBattle(engine::World& world, uint64_t seed, const LineUp& lineUp, float maxSeconds = 240);
// The same with the seed's own line-up of `fightersPerSide`.
MatchResult RunScriptedBattle(engine::World& world, uint64_t seed, int fightersPerSide, float maxSeconds = 240);

// "result: winner=left match_seconds=12.30 left=2 right=0"
std::string FormatBattleResult(const MatchResult& r);

}  // namespace game
