// A fighter that comes to stand on an enemy, on its head or on a low body of its side, or that
// has an enemy body resting on its head: the level sight lines pass above or below the other, so
// neither would ever strike. The fighter is pushed off, or out from under, and meets the enemy at
// one level.
#include <algorithm>
#include <ostream>
#include <string>

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

constexpr float kEnds = 30;  // simulated seconds; the game's limit is 240

class StandingOnEnemyTest : public FighterTest {
  protected:
    // The lower of its two feet.
    static float FeetHeight(const CharacterController& c) {
        return std::min(c.LowerLegLeft->position().y, c.LowerLegRight->position().y);
    }
    // A static box body of a side, tagged as that side's unit with the two children a unit has.
    engine::GameObject& LowBody(bool left, engine::Vec2 at, engine::Vec2 size) {
        engine::GameObject& o = world().CreateObject("Body");
        o.SetLayer(world().layers().NameToLayer(left ? "PlayerL" : "PlayerR"));
        o.SetTag(CharacterController::FighterTag(left));
        o.transform().SetPosition(at);
        o.AddComponent<engine::BoxCollider2D>()->SetSize(size);
        o.AddComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Static);
        for (const char* name : {"Top", "Centre"})
            world().CreateObject(name, &o.transform()).transform().SetPosition(at);
        return o;
    }
    // Places `upper` with its feet just over the head of `lower`, settled; true when it stays
    // up there, balanced, as a fighter landing on a head from a mount does.
    bool Stack(CharacterController& lower, const std::string& upperTemplate, CharacterController*& upper) {
        Run(1);
        const engine::Vec2 head = lower.Head->position();
        upper = &Place(upperTemplate, head.x, head.y + 1.2f);
        Run(1);
        return FeetHeight(*upper) > HeadHeight(lower);
    }
};

struct StackCase {
    int lowerSkin;  // 0 human, 1 robot, 2 bamboo, 3 skeleton
    bool lowerLeft;
    int upperSkin;
};
void PrintTo(const StackCase& c, std::ostream* os) {
    *os << (c.lowerLeft ? "left " : "right ") << c.lowerSkin << " under " << c.upperSkin;
}

class StackTable : public StandingOnEnemyTest, public testing::WithParamInterface<StackCase> {};

// Both come to one level and each sees the other along its sight lines.
TEST_P(StackTable, TheTwoComeDownToOneLevelAndSeeEachOther) {
    const StackCase& tc = GetParam();
    world().random().Seed(5);
    CharacterController& lower = Place(tc.lowerSkin, tc.lowerLeft, 0);
    CharacterController* upper = nullptr;
    ASSERT_TRUE(Stack(lower, game::FighterTemplate(tc.upperSkin, !tc.lowerLeft), upper))
        << "the fixture stacks";
    gm->Btn_Battle();
    bool seenLower = false, seenUpper = false;
    EXPECT_TRUE(RunUntil(
        [&] {
            seenLower |= !lower.isDetected;
            seenUpper |= !upper->isDetected;
            return FeetHeight(*upper) < lower.Hip->position().y && seenLower && seenUpper;
        },
        5))
        << "the upper one's feet at " << FeetHeight(*upper) << ", the lower one's hip at "
        << lower.Hip->position().y << "; seen " << seenLower << seenUpper;
}

INSTANTIATE_TEST_SUITE_P(Skins, StackTable,
                         testing::Values(StackCase{0, true, 0}, StackCase{0, false, 0}, StackCase{1, true, 1},
                                         StackCase{1, false, 2}, StackCase{1, true, 3},
                                         StackCase{3, false, 2}),
                         [](const auto& info) {
                             const StackCase& c = info.param;
                             return std::string(c.lowerLeft ? "left" : "right") + std::to_string(c.lowerSkin) +
                                    "_under_" + std::to_string(c.upperSkin);
                         });

// As a rider thrown off onto its enemy's head lands: the match goes on to its end.
TEST_F(StandingOnEnemyTest, AMatchOfAFighterOnItsEnemysHeadEnds) {
    world().random().Seed(5);
    CharacterController& lower = Place(0, true, 0);
    CharacterController* upper = nullptr;
    ASSERT_TRUE(Stack(lower, game::FighterTemplate(0, false), upper));
    gm->Btn_Battle();
    EXPECT_TRUE(RunUntil([&] { return board->value_Left == 0 || board->value_Right == 0; }, kEnds))
        << board->value_Left << " to " << board->value_Right << " after " << kEnds << " s";
}

// A low enemy body such as a war machine's, wholly under the fighter's sight lines once it
// stands on top: it is pushed off and comes down beside the body, where it sees it.
TEST_F(StandingOnEnemyTest, AFighterOnALowEnemyBodyIsPushedOffItAndSeesIt) {
    for (int skin : {0, 1}) {
        SCOPED_TRACE(skin);
        engine::GameObject& low = LowBody(true, {0, 1.5f}, {6, 3});
        CharacterController& c = Place(game::FighterTemplate(skin, false), 0.5f, 3.2f);
        Run(1);
        ASSERT_GT(FeetHeight(c), 3.0f) << "it stands on the body";
        gm->isBattle = true;
        c.Battle_R();
        EXPECT_TRUE(RunUntil([&] { return FeetHeight(c) < 3 && !c.isDetected; }, 5))
            << "feet at " << FeetHeight(c) << ", x " << c.Hip->position().x;
        world().Destroy(&c.gameObject());
        world().Destroy(&low);
        Run(0.1f);
    }
}

// An enemy body come to rest on the head of a fighter with nothing ahead, as a beast or a
// machine that does not step off: the fighter is pushed out from under it.
TEST_F(StandingOnEnemyTest, AFighterWithAnEnemyBodyOnItsHeadIsPushedOutFromUnderIt) {
    CharacterController& c = Place(0, true, 0);
    Run(1);
    const engine::Vec2 head = c.Head->position();
    engine::GameObject& box = LowBody(false, {head.x, head.y + 1.2f}, {1.2f, 1});
    box.GetComponent<engine::Rigidbody2D>()->SetBodyType(engine::RigidbodyType2D::Dynamic);
    Run(1);
    ASSERT_GT(box.transform().position().y, HeadHeight(c)) << "the body rests on the head";
    gm->isBattle = true;
    c.Battle_L();
    EXPECT_TRUE(RunUntil([&] { return box.transform().position().y < HeadHeight(c) - 1; }, 5))
        << "the body at " << box.transform().position().y << ", the head at " << HeadHeight(c);
}

}  // namespace
}  // namespace fighter_test
