// The nearest-enemy search and the facing it sets; the enemy check's forward sign; the walk
// toward the enemy.
#include <ostream>
#include <string>
#include <tuple>

#include "engine/physics/box_collider.h"
#include "game/fighter/scripted_battle.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

class EnemySearchTest : public FighterTest {
protected:
    // A stand-in enemy: an object with the enemy team's tag whose second child marks where it is.
    engine::GameObject& Marker(bool left, float x, int children = 2) {
        engine::GameObject& o = world().CreateObject("Enemy");
        o.SetTag(CharacterController::FighterTag(left));
        for (int k = 0; k < children; ++k) {
            engine::GameObject& ch = world().CreateObject("Part", &o.transform());
            ch.transform().SetPosition(engine::Vec2{x, 5});
        }
        return o;
    }
    CharacterController& Searcher(bool left) {
        CharacterController& c = Place(0, left, 0);
        world().Frame(kFrame);  // set-up
        return c;
    }
    static float PartScaleX(const CharacterController& c) { return c.body[0]->transform().localScale().x; }
};

struct FacingCase {
    const char* name;
    bool searcherLeft;
    float enemyX;  // relative to the searcher's Chest
    bool haveL;
};

class FacingTable : public EnemySearchTest, public ::testing::WithParamInterface<FacingCase> {};

TEST_P(FacingTable, TurnsTowardTheNearestEnemy) {
    const FacingCase& tc = GetParam();
    CharacterController& c = Searcher(tc.searcherLeft);
    Marker(!tc.searcherLeft, c.Chest->position().x + tc.enemyX);
    c.FindEnemyStart();
    EXPECT_EQ(c.HaveL, tc.haveL);
    EXPECT_EQ(c.HaveR, !tc.haveL);
    EXPECT_EQ(c.isFaceR, !tc.haveL);
    EXPECT_FLOAT_EQ(PartScaleX(c), tc.haveL ? -10.0f : 10.0f);
    EXPECT_FLOAT_EQ(c.jetPack->transform().localScale().x, tc.haveL ? -1.0f : 1.0f);
}

INSTANTIATE_TEST_SUITE_P(Cases, FacingTable,
                         ::testing::Values(FacingCase{"LeftFighterEnemyAhead", true, 6, false},
                                           FacingCase{"LeftFighterEnemyBehind", true, -6, true},
                                           FacingCase{"LeftFighterEnemyAtTheSameX", true, 0, true},
                                           FacingCase{"RightFighterEnemyAhead", false, -6, true},
                                           FacingCase{"RightFighterEnemyBehind", false, 6, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemySearchTest, OnATieTheEnemyListedFirstWins) {
    CharacterController& c = Searcher(true);
    const float x = c.Chest->position().x;
    Marker(false, x - 5);
    Marker(false, x + 5);
    c.FindEnemyStart();
    EXPECT_EQ(c.closestIndexR, 0);
    EXPECT_TRUE(c.HaveL);
}

TEST_F(EnemySearchTest, ATargetWithoutASecondChildIsSkipped) {
    CharacterController& c = Searcher(true);
    const float x = c.Chest->position().x;
    Marker(false, x - 2, 1);  // nearer, but malformed
    Marker(false, x + 9);
    c.FindEnemyStart();
    EXPECT_EQ(c.closestIndexR, 1);
    EXPECT_TRUE(c.HaveR);
}

TEST_F(EnemySearchTest, NoEnemyLeavesFacingAndSidesAlone) {
    CharacterController& c = Searcher(false);
    c.FindEnemyStart();
    EXPECT_FALSE(c.HaveL);
    EXPECT_FALSE(c.HaveR);
    EXPECT_FALSE(c.isFaceR);
    EXPECT_FLOAT_EQ(PartScaleX(c), -10.0f);
}

TEST_F(EnemySearchTest, AJetpackWearerTurnsOnlyItsJetpack) {
    CharacterController& c = Searcher(true);
    c.isJetPack = true;
    Marker(false, c.Chest->position().x - 6);
    c.FindEnemyStart();
    EXPECT_FLOAT_EQ(PartScaleX(c), 10.0f);
    EXPECT_FLOAT_EQ(c.jetPack->transform().localScale().x, -1.0f);
    EXPECT_FALSE(c.isFaceR);
}

TEST_F(EnemySearchTest, OwnTeamIsNeverTheEnemy) {
    CharacterController& c = Searcher(true);
    Marker(true, c.Chest->position().x - 3);  // a team mate's tag
    c.FindEnemyStart();
    EXPECT_TRUE(c.playerR.empty());
    EXPECT_FALSE(c.HaveL || c.HaveR);
}

// The walk goes toward the enemy for both sides: the nudge moves the root that way; the clip is
// quicker for a walk back toward the fighter's own side, the same for both sides.
struct WalkCase {
    const char* name;
    bool left;
    float enemyX;
    float expectedSign;  // of the root's movement
    float clipBonus;     // walk clip speed above speedAnim
};

class WalkTable : public EnemySearchTest, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(WalkTable, ApproachWalksTowardTheEnemy) {
    const WalkCase& tc = GetParam();
    CharacterController& c = Searcher(tc.left);
    Marker(!tc.left, c.Chest->position().x + tc.enemyX);
    c.FindEnemyStart();
    const float x0 = c.transform().position().x;
    c.ApproachEnemy();
    Run(2.1f);
    const float moved = c.transform().position().x - x0;
    EXPECT_GT(moved * tc.expectedSign, 0.01f) << moved;

    const std::string& clip = tc.left ? (tc.expectedSign < 0 ? c.clipWalkLeft : c.clipWalkRight)
                                      : (tc.expectedSign < 0 ? c.clipWalkLeftR : c.clipWalkRightR);
    EXPECT_TRUE(c.anim->IsPlaying(clip));
    EXPECT_FLOAT_EQ(c.anim->Speed(clip), c.speedAnim + tc.clipBonus);
}

INSTANTIATE_TEST_SUITE_P(Cases, WalkTable,
                         ::testing::Values(WalkCase{"LeftFighterForward", true, 8, 1, 0},
                                           WalkCase{"LeftFighterBack", true, -8, -1, 0.02f},
                                           WalkCase{"RightFighterForward", false, -8, -1, 0},
                                           WalkCase{"RightFighterBack", false, 8, 1, 0.02f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EnemySearchTest, TheForwardSignFollowsTheEnemySide) {
    struct Row {
        bool left, haveL, haveR;
        float i;
    } rows[] = {{true, false, true, 1}, {true, true, false, -1}, {false, false, true, -1}, {false, true, false, 1}};
    for (const Row& r : rows) {
        CharacterController& c = Searcher(r.left);
        c.CancelInvoke();
        c.HaveL = r.haveL;
        c.HaveR = r.haveR;
        if (r.left) c.FindEnemyRayCast_L();
        else c.FindEnemyRayCast_R();
        EXPECT_FLOAT_EQ(c.i, r.i) << r.left << r.haveL;
        world().Destroy(&c.gameObject());
        world().Frame(kFrame);
    }
}

TEST_F(EnemySearchTest, ACheckOfTheOtherSideDoesNothing) {
    CharacterController& c = Searcher(true);
    c.HaveL = true;
    c.isDetected = false;
    c.FindEnemyRayCast_R();
    EXPECT_FLOAT_EQ(c.i, 1) << "a left fighter with its enemy behind would turn its sign";
    EXPECT_FALSE(c.isDetected) << "no ray was cast";
}

TEST_F(EnemySearchTest, AFirstCheckThatSeesTheEnemyWalksOnlyWhenTheMissMarkIsSet) {
    for (bool marked : {true, false}) {
        CharacterController& c = Searcher(true);
        CharacterController& foe = Place(0, false, c.Chest->position().x + 10);
        world().Frame(kFrame);
        c.FindEnemyStart();
        c.isDetected = marked;
        const float x0 = c.transform().position().x;
        c.FindEnemyRayCast_L();
        Run(1.1f);
        EXPECT_EQ(c.transform().position().x > x0, marked);
        EXPECT_FALSE(c.isDetected);
        world().Destroy(&c.gameObject());
        world().Destroy(&foe.gameObject());
        world().Frame(kFrame);
    }
}

// An enemy body lying wholly below the hip, as a war machine, a beast or a car does: the check
// sees it and the fighter walks to it; the same body on the fighter's own side is no enemy.
TEST_F(EnemySearchTest, ABodyLowerThanTheHipIsSeenAndApproached) {
    for (bool enemy : {true, false}) {
        SCOPED_TRACE(enemy ? "enemy" : "team mate");
        CharacterController& c = Searcher(false);
        const engine::Vec2 hip = c.Hip->position();
        engine::GameObject& low = world().CreateObject("Low");
        low.SetLayer(world().layers().NameToLayer(enemy ? "PlayerL" : "PlayerR"));
        low.transform().SetPosition(engine::Vec2{hip.x - 12, 1.3f});
        low.AddComponent<engine::BoxCollider2D>()->SetSize({5, 2.4f});
        ASSERT_LT(1.3f + 1.2f, hip.y - 1) << "the box's top lies well under the hip line";
        world().Frame(kFrame);
        c.HaveL = true;  // as the search finds a machine to the left
        c.isDetected = true;
        const float x0 = c.transform().position().x;
        c.FindEnemyRayCast_R();
        EXPECT_EQ(c.isDetected, !enemy);
        Run(1.1f);
        if (enemy) EXPECT_LT(c.transform().position().x, x0 - 0.01f) << "it walks toward the low body";
        else EXPECT_FLOAT_EQ(c.transform().position().x, x0);
        world().Destroy(&c.gameObject());
        world().Destroy(&low);
        world().Frame(kFrame);
    }
}

// What the enemy check sees ahead, for both sides: an enemy body between the knee and the hip
// lines (a machine tipped up onto a rock or its back), one the hip stands in, and, from a
// fighter standing on a rock, a machine on the ground below it; not an enemy fighter lying
// there, nor a body above the hip. Heights are over the ground the searcher stands on.
enum class Body { Machine, Corpse };
struct SightCase {
    const char* name;
    float rock;          // height of the rock the searcher stands on, 0 for none
    float bottom, top;   // of the enemy body, over the field's ground
    float from, length;  // where the body begins ahead of the hip, and its length
    Body body;
    bool seen;
};
void PrintTo(const SightCase& c, std::ostream* os) { *os << c.name; }

class SightTable : public EnemySearchTest, public ::testing::WithParamInterface<std::tuple<SightCase, bool>> {};

TEST_P(SightTable, TheCheckSeesWhatAFighterCanReach) {
    const auto& [tc, left] = GetParam();
    const float ahead = left ? 1.0f : -1.0f;
    if (tc.rock > 0) {
        engine::GameObject& rock = world().CreateObject("Rock");
        rock.SetLayer(world().layers().NameToLayer("Ground"));
        rock.transform().SetPosition(engine::Vec2{0, tc.rock / 2});
        rock.AddComponent<engine::BoxCollider2D>()->SetSize({4, tc.rock});
    }
    CharacterController& c = Place(game::FighterTemplate(0, left), 0, tc.rock);
    Run(0.3f);
    const engine::Vec2 hip = c.Hip->position();
    const float front = hip.x + ahead * (tc.from + tc.length / 2);
    if (tc.body == Body::Machine) {
        engine::GameObject& machine = Marker(!left, front);
        machine.SetLayer(world().layers().NameToLayer(left ? "PlayerR" : "PlayerL"));
        machine.transform().SetPosition(engine::Vec2{front, (tc.bottom + tc.top) / 2});
        auto* box = machine.AddComponent<engine::BoxCollider2D>();
        box->SetSize({tc.length, tc.top - tc.bottom});
        box->isTrigger = true;  // it stands where it is, the searcher's hip in it or not
    } else {
        CharacterController& dead = Place(game::FighterTemplate(0, !left), front);
        Run(0.2f);
        Part(dead.Chest).Dead();  // limp
        dead.Head->AddForce({ahead * 60 * dead.Head->mass, 0}, engine::ForceMode2D::Impulse);  // felled
        Run(2.5f);
        for (const auto& part : dead.AllParts())
            ASSERT_LT(part->GetComponent<engine::Collider2D>()->bounds().max.y, tc.top) << "it lies low";
    }
    world().Frame(kFrame);
    c.FindEnemyStart();
    c.isDetected = true;
    if (left) c.FindEnemyRayCast_L();
    else c.FindEnemyRayCast_R();
    EXPECT_EQ(!c.isDetected, tc.seen) << "hip at " << hip.y;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SightTable,
    ::testing::Combine(
        ::testing::Values(SightCase{"BetweenTheKneeAndTheHip", 0, 2.2f, 4.2f, 4, 2.5f, Body::Machine, true},
                          SightCase{"AroundTheHip", 0, 3.6f, 6, -1, 4, Body::Machine, true},
                          SightCase{"AboveTheHip", 0, 5.4f, 8, 4, 3, Body::Machine, false},
                          SightCase{"MachineBelowTheRock", 3, 0, 2.5f, 3, 3, Body::Machine, true},
                          SightCase{"EnemyLyingBelowTheRock", 3, 0, 2.5f, 3, 3, Body::Corpse, false}),
        ::testing::Bool()),
    [](const auto& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) ? "Blue" : "Red");
    });

// The battle restarted while the fighter walks (as the recovery from a swing restarts it) with
// its enemy now behind it: the fighter turns about and walks on toward the enemy, where the
// walk clip of its old way would keep it treading in place.
class TurnWhileWalkingTable : public EnemySearchTest, public ::testing::WithParamInterface<bool> {};

TEST_P(TurnWhileWalkingTable, WalksOnTheWayItNowFaces) {
    const bool left = GetParam();
    const float ahead = left ? 1.0f : -1.0f;
    CharacterController& c = Searcher(left);
    engine::GameObject& enemy = Marker(!left, 0);
    enemy.SetLayer(world().layers().NameToLayer(left ? "PlayerR" : "PlayerL"));
    auto* box = enemy.AddComponent<engine::BoxCollider2D>();
    box->SetSize({1, 8});
    box->isTrigger = true;
    const auto put = [&](float dx) { enemy.transform().SetPosition(engine::Vec2{c.Chest->position().x + dx, 4}); };
    put(12 * ahead);
    world().Frame(kFrame);
    c.FindEnemyStart();
    c.isDetected = true;
    if (left) c.FindEnemyRayCast_L();
    else c.FindEnemyRayCast_R();
    ASSERT_FALSE(c.isDetected) << "it walks toward the enemy";
    Run(1);
    put(-12 * ahead);
    world().Frame(kFrame);
    c.ThawAndResume();
    ASSERT_EQ(c.isFaceR, !left) << "turned about";
    const float x0 = c.Hip->position().x;
    Run(3);
    EXPECT_LT((c.Hip->position().x - x0) * ahead, -1) << "it walks to the enemy behind it";
}

INSTANTIATE_TEST_SUITE_P(Sides, TurnWhileWalkingTable, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "Blue" : "Red"); });

TEST_F(EnemySearchTest, AMissStandsTheFighterAndMarksTheEnemyLost) {
    CharacterController& c = Searcher(true);
    c.isDetected = false;
    c.FaceCharacter(false);  // walking
    c.FindEnemyRayCast_L();
    EXPECT_TRUE(c.isDetected);
    EXPECT_TRUE(c.anim->IsPlaying(c.clipStand));
    const float x0 = c.transform().position().x;
    Run(1.1f);
    EXPECT_FLOAT_EQ(c.transform().position().x, x0) << "the walk nudge stopped";
}

}  // namespace
}  // namespace fighter_test
