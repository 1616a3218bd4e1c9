/*
 * Turns the board's live counts and its record of the latest battle into one result, then into a
 * line of text.
 */
#include "game/core/match_result.h"

#include <cstdio>

#include "game/core/game_controller.h"

namespace game {

const char* WinnerWord(MatchWinner w) {
    switch (w) {
        case MatchWinner::Left: return "left";
        case MatchWinner::Right: return "right";
        case MatchWinner::Draw: return "draw";
        case MatchWinner::None: break;
    }
    return "none";
}

MatchResult ReadMatchResult(const GameController* board, double now) {
    MatchResult r;
    // Without a board the defaults stand: no winner, zero seconds and zero units.
    if (!board) return r;
    const MatchRecord& m = board->matchRecord;
    r.battlePressed = m.battlePressed;
    r.winner = m.battlePressed ? m.winner : MatchWinner::None;
    // Runs to the decision if there is one, else to now: started at 10 and decided at 22.3 gives
    // 12.3, however late the call. Before a press it stays 0.
    if (m.battlePressed)
        r.matchSeconds = static_cast<float>((m.winner != MatchWinner::None ? m.decidedAt : now) - m.startedAt);
    // Counts frozen at the decision are used only once there is a winner or a draw.
    const bool decided = m.battlePressed && m.winner != MatchWinner::None;
    r.left = decided ? m.leftAtEnd : board->value_Left;
    r.right = decided ? m.rightAtEnd : board->value_Right;
    return r;
}

std::string FormatMatchResult(const MatchResult& r) {
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%.2f", r.matchSeconds);
    std::string s = std::string("winner=") + WinnerWord(r.winner) + " match_seconds=" + seconds +
                    " left=" + std::to_string(r.left) + " right=" + std::to_string(r.right);
    if (!r.battlePressed) s += " battle=never";
    return s;
}

}  // namespace game
