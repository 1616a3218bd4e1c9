// Whole fights, headless: from the battle button to the match board's win panel.
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

class FightTest : public FighterTest {};

TEST_F(FightTest, TwoBareHandedFightersFightUntilTheWinnersPanelShows) {
    world().random().Seed(7);
    engine::Ref<CharacterController> left(&Place("Ragdoll_Xanh_L", -7));
    engine::Ref<CharacterController> right(&Place("Bambo_Do_R", 7));
    Run(1);
    gm->Btn_Battle();

    // Watch every frame: when each died, when each went, how the counts moved.
    double diedAt[2] = {-1, -1}, goneAt[2] = {-1, -1};
    int drops = 0;
    int lastTotal = board->value_Left + board->value_Right;
    auto green = board->panelGreenWin, red = board->panelRedWin;
    const double start = world().clock().time;
    while (world().clock().time - start < 120 && !green->activeSelf() && !red->activeSelf()) {
        world().Frame(kFrame);
        const double now = world().clock().time;
        const engine::Ref<CharacterController>* sides[2] = {&left, &right};
        for (int s = 0; s < 2; ++s) {
            const auto& c = *sides[s];
            if (c && c->isDie && diedAt[s] < 0) diedAt[s] = now;
            if (!c && goneAt[s] < 0) goneAt[s] = now;
        }
        const int total = board->value_Left + board->value_Right;
        drops += lastTotal - total;
        lastTotal = total;
    }
    Run(0.5f);
    drops += lastTotal - (board->value_Left + board->value_Right);

    ASSERT_TRUE(green->activeSelf() != red->activeSelf()) << "one panel, after " << world().clock().time - start;
    const int loser = green->activeSelf() ? 1 : 0;
    const int winner = 1 - loser;
    EXPECT_EQ(drops, 1) << "exactly one loss reported";
    EXPECT_EQ(loser == 1 ? board->value_Right : board->value_Left, 0);
    EXPECT_EQ(winner == 0 ? board->value_Left : board->value_Right, 1);
    ASSERT_GE(diedAt[loser], 0);
    EXPECT_NEAR(goneAt[loser] - diedAt[loser], CharacterController::kRemoveDelay, 2 * kFrame);
    EXPECT_TRUE(winner == 0 ? static_cast<bool>(left) : static_cast<bool>(right));
}

TEST_F(FightTest, AScriptedBattleOfMixedSkinsEndsWithAWinner) {
    game::ScriptedBattleResult r = game::RunScriptedBattle(world(), 3, 3);
    EXPECT_NE(r.winner, "none");
    EXPECT_GT(r.matchSeconds, 4);
    EXPECT_EQ(r.winner == "left" ? r.right : r.left, 0);
    EXPECT_GT(r.winner == "left" ? r.left : r.right, 0);
    EXPECT_EQ(game::FormatBattleResult(r).rfind("result: winner=" + r.winner + " match_seconds=", 0), 0u);
}

TEST_F(FightTest, TheSameSeedFightsTheSameBattle) {
    game::ScriptedBattleResult a = game::RunScriptedBattle(world(), 11, 2);
    NewWorld();
    SetUp();
    game::ScriptedBattleResult b = game::RunScriptedBattle(world(), 11, 2);
    EXPECT_EQ(game::FormatBattleResult(a), game::FormatBattleResult(b));
}

}  // namespace
}  // namespace fighter_test
