// Whole fights, headless: from the battle button to the match board's win panel.
#include <algorithm>
#include <cmath>

#include "fighter_fixture.h"

namespace fighter_test {
namespace {

// Adds nothing of its own to FighterTest; it groups the fights into one suite. The fixture's SetUp
// has filled gm and board before each body runs, so the tests only place fighters, press the
// battle button and read the board.
class FightTest : public FighterTest {};

TEST_F(FightTest, TwoBareHandedFightersFightUntilTheWinnersPanelShows) {
    // Seeded before anything is placed, so whatever draws on the world's random numbers afterwards
    // starts from the same state in every run.
    world().random().Seed(7);
    // Held as Refs because one fighter is removed during the fight: a Ref then reads empty, where
    // a plain reference would dangle.
    engine::Ref<CharacterController> left(&Place("Ragdoll_L", -7));
    engine::Ref<CharacterController> right(&Place("Bamboo_R", 7));
    Run(1);
    gm->Btn_Battle();

    // Watch every frame: when each died, when each went, how the counts moved.
    double diedAt[2] = {-1, -1}, goneAt[2] = {-1, -1};
    int drops = 0;
    int lastTotal = board->value_Left + board->value_Right;
    auto leftWins = board->panelLeftWins, rightWins = board->panelRightWins;
    const double start = world().clock().time;
    // Ends at the first panel or after 120 s of game time, about 7200 frames, so a fight that
    // never settles fails below instead of hanging.
    while (world().clock().time - start < 120 && !leftWins->activeSelf() && !rightWins->activeSelf()) {
        world().Frame(kFrame);
        const double now = world().clock().time;
        const engine::Ref<CharacterController>* sides[2] = {&left, &right};
        for (int s = 0; s < 2; ++s) {
            const auto& c = *sides[s];
            // The Ref is tested before isDie is read, as the fighter may be gone already. The
            // check for a negative time keeps the first frame only.
            if (c && c->isDie && diedAt[s] < 0) diedAt[s] = now;
            if (!c && goneAt[s] < 0) goneAt[s] = now;
        }
        const int total = board->value_Left + board->value_Right;
        // Adds up the falls of the total from frame to frame: 2 to 1 adds one, an unchanged total
        // adds nothing.
        drops += lastTotal - total;
        lastTotal = total;
    }
    // Half a second more catches a second loss reported after the panel came up; drops would then
    // be 2.
    Run(0.5f);
    drops += lastTotal - (board->value_Left + board->value_Right);

    // Unequal means exactly one panel is up, so both a timeout with none and a double win fail. It
    // is an ASSERT because the loser is worked out from it.
    ASSERT_TRUE(leftWins->activeSelf() != rightWins->activeSelf()) << "one panel, after " << world().clock().time - start;
    const int loser = leftWins->activeSelf() ? 1 : 0;
    const int winner = 1 - loser;
    EXPECT_EQ(drops, 1) << "exactly one loss reported";
    EXPECT_EQ(loser == 1 ? board->value_Right : board->value_Left, 0);
    EXPECT_EQ(winner == 0 ? board->value_Left : board->value_Right, 1);
    // Still -1 if the loser was never seen dead, which would make the difference below
    // meaningless.
    ASSERT_GE(diedAt[loser], 0);
    // Both times are read after a frame has run, so each can be up to a frame late; hence two
    // frames of slack.
    EXPECT_NEAR(goneAt[loser] - diedAt[loser], CharacterController::kRemoveDelay, 2 * kFrame);
    EXPECT_TRUE(winner == 0 ? static_cast<bool>(left) : static_cast<bool>(right));
}

TEST_F(FightTest, TwoFightersFallingInOneFrameEndTheBattleAsADrawWithNoPanel) {
    CharacterController& left = Place("Ragdoll_L", -7);
    CharacterController& right = Place("Ragdoll_R", 7);
    Run(1);
    gm->Btn_Battle();
    // With the 4 s before removal, this half second makes the match 4.5 s long, the figure the
    // result line must show.
    Run(0.5f);
    left.Die();
    right.Die();  // both removed in the same frame, 4 s on
    Run(CharacterController::kRemoveDelay + 0.1f);
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_EQ(board->value_Right, 0);
    EXPECT_FALSE(board->panelLeftWins->activeSelf());
    EXPECT_FALSE(board->panelRightWins->activeSelf());
    game::MatchResult r = game::ReadMatchResult(board, world().clock().time);
    EXPECT_EQ(r.winner, game::MatchWinner::Draw);
    EXPECT_NEAR(r.matchSeconds, 0.5f + CharacterController::kRemoveDelay, 2 * kFrame);
    // rfind from position 0 can match only at the start, so this is a prefix test that leaves the
    // later digits open.
    EXPECT_EQ(game::FormatBattleResult(r).rfind("result: winner=draw match_seconds=4.5", 0), 0u);
}

TEST_F(FightTest, BothSidesFieldTheSameLineUpMirroredAboutTheMiddle) {
    const game::LineUp lineUp = {1, 3, 0};  // robot, skeleton, human
    // A limit of zero seconds gives the battle no time to carry the fighters away from the places
    // checked below.
    game::RunScriptedBattle(world(), 5, lineUp, /*maxSeconds=*/0);
    struct Seen {
        std::string name;
        float x;
    };
    std::vector<Seen> left, right;
    for (CharacterController* c : world().FindObjectsOfType<CharacterController>()) {
        // Cuts the name at the first underscore, so Ragdoll_L and Ragdoll_R both become Ragdoll
        // and one list serves both sides.
        std::string name = c->gameObject().name();
        (c->isPlayer_Left ? left : right).push_back({name.substr(0, name.find('_')), c->transform().position().x});
    }
    // The search promises no useful order, so each side is sorted outward from x = 0; fighters at
    // -7 and 7 are equally far.
    auto byDistance = [](std::vector<Seen>& v) {
        std::sort(v.begin(), v.end(), [](const Seen& a, const Seen& b) { return std::abs(a.x) < std::abs(b.x); });
    };
    byDistance(left);
    byDistance(right);
    ASSERT_EQ(left.size(), 3u);
    ASSERT_EQ(right.size(), 3u);
    // The names for skins 1, 3 and 0 in line-up order, the first standing nearest the middle.
    const char* expected[] = {"Android", "Bone", "Ragdoll"};
    for (size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(left[k].name, expected[k]) << "place " << k;
        EXPECT_EQ(right[k].name, expected[k]) << "place " << k;
        EXPECT_LT(left[k].x, 0);
        EXPECT_NEAR(left[k].x, -right[k].x, 0.5f) << "place " << k;
    }
}

TEST_F(FightTest, TheLineUpComesFromTheSeedOrFromAList) {
    EXPECT_EQ(game::LineUpFromSeed(4, 5), game::LineUpFromSeed(4, 5));
    EXPECT_EQ(game::LineUpFromSeed(4, 5).size(), 5u);
    bool differs = false;
    // Two seeds may happen to give the same line-up, so one difference among the twenty is enough.
    // Seed 1 is compared with itself and adds nothing.
    for (uint64_t seed = 1; seed <= 20; ++seed) differs |= game::LineUpFromSeed(seed, 3) != game::LineUpFromSeed(1, 3);
    EXPECT_TRUE(differs) << "the seed chooses the skins";

    game::LineUp lineUp;
    std::string error;
    ASSERT_TRUE(game::ParseLineUp("robot,skeleton", 5, lineUp, error));
    // Two names fill five places by starting over: 1, 3, 1, 3, 1.
    EXPECT_EQ(lineUp, (game::LineUp{1, 3, 1, 3, 1}));
    EXPECT_EQ(game::DescribeLineUp(lineUp), "robot skeleton robot skeleton robot");
    for (const char* bad : {"robot,", "", "zombie", "human,,robot"}) {
        EXPECT_FALSE(game::ParseLineUp(bad, 3, lineUp, error)) << bad;
        EXPECT_NE(error.find("unknown skin"), std::string::npos) << bad;
    }
}

TEST_F(FightTest, AScriptedBattleEndsWithAResultAndTheSurvivorsCounted) {
    game::MatchResult r = game::RunScriptedBattle(world(), 3, 3);
    // Must stop here on None, or the switch below would treat a timeout as a draw.
    ASSERT_NE(r.winner, game::MatchWinner::None) << "the battle ran into its time limit";
    EXPECT_TRUE(r.battlePressed);
    // The loser is removed, and so counted, only 4 s after its death, so no decided match can be
    // shorter.
    EXPECT_GT(r.matchSeconds, 4);
    switch (r.winner) {
        case game::MatchWinner::Left: EXPECT_TRUE(r.left > 0 && r.right == 0); break;
        case game::MatchWinner::Right: EXPECT_TRUE(r.right > 0 && r.left == 0); break;
        default: EXPECT_TRUE(r.left == 0 && r.right == 0); break;
    }
    EXPECT_EQ(game::FormatBattleResult(r).rfind(std::string("result: winner=") + game::WinnerWord(r.winner) +
                                                 " match_seconds=", 0),
              0u);
}

TEST_F(FightTest, TheSameSeedFightsTheSameBattle) {
    game::MatchResult a = game::RunScriptedBattle(world(), 11, 2);
    // SetUp is called again by hand because gm and board still point into the first world, and the
    // new one needs its data and battlefield.
    NewWorld();
    SetUp();
    game::MatchResult b = game::RunScriptedBattle(world(), 11, 2);
    EXPECT_EQ(game::FormatBattleResult(a), game::FormatBattleResult(b));
}

}  // namespace
}  // namespace fighter_test
