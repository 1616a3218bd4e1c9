#pragma once
// How a battle ended, as the match board saw it, and the words a headless run reports it in:
//   winner=left|right|draw|none match_seconds=S left=N right=N [battle=never]
// "draw": both sides lost their last units together; "none": no result yet (time ran out, or
// no battle). The seconds run from the battle button to the result, or to now without one; the
// units are those left at the result (winners may still bleed out after it), or now.
#include <string>

namespace game {

class GameController;

enum class MatchWinner { None, Left, Right, Draw };

const char* WinnerWord(MatchWinner w);

// Kept by the match board for the latest battle.
struct MatchRecord {
    bool battlePressed = false;  // the battle button started a battle
    double startedAt = 0;        // game time of that press
    MatchWinner winner = MatchWinner::None;
    double decidedAt = 0;  // game time of the result
    int leftAtEnd = 0, rightAtEnd = 0;  // units left per side at the result
};

struct MatchResult {
    MatchWinner winner = MatchWinner::None;
    bool battlePressed = false;
    float matchSeconds = 0;
    int left = 0, right = 0;  // units left per side
};

// The result as the board holds it at game time `now`; without a board, no battle.
MatchResult ReadMatchResult(const GameController* board, double now);

// "winner=left match_seconds=12.30 left=2 right=0", then " battle=never" when no battle ran.
std::string FormatMatchResult(const MatchResult& r);

}  // namespace game
