// The pumpkin head's volleys every 2 s within its range, one bullet per battle start it heard,
// its side read from its layer; and the magic projectile's mark on the body parts it strikes.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collision.h"
#include "game/weapons/magic/bullet_magic.h"
#include "game/weapons/magic/magic_fixture.h"
#include "game/weapons/magic/pumpkin.h"

namespace magic_test {
namespace {

using game::Pumpkin;

class PumpkinTest : public MagicTest {
protected:
    Pumpkin& Wear(bool left, float x) {
        CharacterController& c = Fighter(left, 0, x);
        c.Head->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        EXPECT_TRUE(c.Pick_HeadItem(&Item(left ? "pumpkin_L" : "pumpkin_R", At(c.Head) + engine::Vec2{0, 2})));
        return *c.Head->gameObject().GetComponentInChildren<Pumpkin>();
    }
    int Seeds(bool left) const { return CountNamed(left ? "PumpkinSeed_L" : "PumpkinSeed_R"); }
    // Seeds made so far, counted as they appear (each lives 2 s).
    int CountVolleys(float seconds, bool left, std::vector<double>* when = nullptr) {
        int made = 0, was = Seeds(left);
        for (float t = 0; t < seconds; t += kFrame) {
            world().Frame(kFrame);
            const int now = Seeds(left);
            if (now > was) {
                made += now - was;
                if (when) when->push_back(world().clock().time);
            }
            was = now;
        }
        return made;
    }
};

TEST_F(PumpkinTest, WornAtTheBattleStartItFiresTwoSeedsEveryTwoSecondsWithinRange) {
    Pumpkin& p = Wear(true, -10);
    CharacterController& enemy = Fighter(false, 0, 8);
    enemy.Head->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    Run(0.6f);  // the finder has seen the enemy
    Battle();
    std::vector<double> when;
    const double start = world().clock().time;
    EXPECT_EQ(CountVolleys(4.3f, true, &when), 6);
    ASSERT_EQ(when.size(), 3u);
    EXPECT_NEAR(when[0] - start, 0.1, 0.05);
    EXPECT_NEAR(when[1] - when[0], 2, 0.05);
    EXPECT_EQ(Seeds(false), 0);
    EXPECT_EQ(p.farValue, 25);
}

TEST_F(PumpkinTest, PutOnDuringTheBattleItFiresOneSeedAVolleyAndNothingOutOfRange) {
    Fighter(false, 0, 40);
    Fighter(true, 1, -40);
    Battle();
    Pumpkin& p = Wear(true, -10);
    EXPECT_EQ(CountVolleys(2.5f, true), 0);  // 50 units away, beyond its reach
    p.farValue = 60;
    EXPECT_EQ(CountVolleys(2.1f, true), 1);
}

TEST_F(PumpkinTest, ItsLayerChoosesTheSeedsSide) {
    Pumpkin& p = Wear(true, -10);
    Fighter(false, 0, 8);
    p.gameObject().SetLayer(world().layers().NameToLayer("WeaponR"));
    Run(0.6f);
    p.Battle();
    EXPECT_EQ(CountVolleys(0.3f, false), 1);
    p.gameObject().SetLayer(0);
    EXPECT_EQ(CountVolleys(2.2f, false), 0);  // on neither side's layer: nothing
    EXPECT_EQ(Seeds(true), 0);
}

// The tesla helmet's sparks leave its coil well above the wearer's head: they are aimed down
// enough to meet a standing enemy at any distance within the helmet's range, on either side.
struct Spark {
    bool left;
    float apart;
};
class TeslaSparkTest : public PumpkinTest, public testing::WithParamInterface<Spark> {};

TEST_P(TeslaSparkTest, MeetsAStandingEnemy) {
    const Spark& s = GetParam();
    const float side = s.left ? 1.0f : -1.0f;
    CharacterController& wearer = Fighter(s.left, 0, -10 * side);
    wearer.Head->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    ASSERT_TRUE(wearer.Pick_HeadItem(&Item(s.left ? "teslaBlast_L" : "teslaBlast_R", At(wearer.Head) + engine::Vec2{0, 2})));
    Pumpkin& helmet = *wearer.Head->gameObject().GetComponentInChildren<Pumpkin>();
    CharacterController& enemy = Fighter(!s.left, 0, (-10 + s.apart) * side);
    ASSERT_LT(s.apart, helmet.farValue);
    Run(0.6f);
    const float health = TotalHealth(enemy);
    helmet.Battle();  // the fighters themselves stay put
    Run(1);
    EXPECT_LT(TotalHealth(enemy), health) << (s.left ? "left" : "right") << " wearer, " << s.apart << " apart";
}

INSTANTIATE_TEST_SUITE_P(Distances, TeslaSparkTest,
                         testing::Values(Spark{true, 3}, Spark{true, 9}, Spark{true, 16}, Spark{false, 3},
                                         Spark{false, 16}),
                         [](const auto& info) {
                             return std::string(info.param.left ? "left_" : "right_") +
                                    std::to_string(static_cast<int>(info.param.apart));
                         });

TEST_F(PumpkinTest, AMagicShotMarksTheBodyPartItStrikesAndEndsOnAnyContact) {
    CharacterController& c = Fighter(true, 0, -10);
    for (bool part : {true, false}) {
        SCOPED_TRACE(part);
        engine::GameObject& shot = Item("PumpkinSeed_R", {0, 30});
        engine::Ref<engine::GameObject> alive(&shot);
        engine::GameObject& struck = part ? c.Belly->gameObject() : Target("wall");
        const int before = CountNamed("MagicSparkle");
        shot.GetComponent<game::BulletMagic>()->OnCollisionEnter2D(Touching(struck));
        Run(0.02f);
        EXPECT_FALSE(alive);
        EXPECT_EQ(CountNamed("MagicSparkle") - before, part ? 1 : 0);
    }
}

}  // namespace
}  // namespace magic_test
