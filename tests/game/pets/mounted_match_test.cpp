// Whole matches of bare-handed riders from the battle start, on every kind a fighter rides: a
// rider against a rider of the other side, and a rider against a fighter on foot. Each ends with
// a winner or a draw well within the game's time limit of 240 s.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "game/pets/pet_fixture.h"

namespace pet_test {
namespace {

constexpr float kWithin = 60;  // simulated seconds; the game's limit is 240

struct Pairing {
    const char* blue;  // a mount kind, or "foot"
    const char* red;
};

class MountedMatchTest : public PetTest, public testing::WithParamInterface<Pairing> {
protected:
    // A human of the side, and its mount a few units nearer the middle, which it walks to and
    // takes before the battle as a player's would.
    CharacterController& Side(const std::string& kind, bool left) {
        const float s = left ? -1.0f : 1.0f;
        if (kind != "foot") Pet(kind, left, 12 * s);
        return Fighter(left, 0, (kind == "foot" ? 12 : 16) * s);
    }
};

TEST_P(MountedMatchTest, EndsWellWithinTheTimeLimit) {
    const Pairing& p = GetParam();
    CharacterController& blue = Side(p.blue, true);
    CharacterController& red = Side(p.red, false);
    Run(4);
    EXPECT_EQ(blue.isPetMounts, std::string(p.blue) != "foot");
    EXPECT_EQ(red.isPetMounts, std::string(p.red) != "foot");
    Battle();
    float seconds = 0;
    const bool ended = RunUntil(
        [&] {
            seconds += kFrame;
            return board->value_Left == 0 || board->value_Right == 0;
        },
        kWithin);
    EXPECT_TRUE(ended) << p.blue << " against " << p.red << ": " << board->value_Left << " to "
                       << board->value_Right << " after " << kWithin << " s";
    RecordProperty("match_seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Mounts, MountedMatchTest,
                         testing::Values(Pairing{"horse", "horse"}, Pairing{"camel", "camel"},
                                         Pairing{"ele", "ele"}, Pairing{"ducati", "ducati"},
                                         Pairing{"car", "car"}, Pairing{"horse", "foot"},
                                         Pairing{"foot", "camel"}, Pairing{"ele", "foot"},
                                         Pairing{"foot", "ducati"}, Pairing{"car", "foot"}),
                         [](const auto& info) { return std::string(info.param.blue) + "_" + info.param.red; });

// A rider thrown off its mount lands on the head of the enemy in the car and stands there,
// balanced, above both sight lines of the driver; the match still ends.
TEST_F(PetTest, AFighterStandingOnTheHeadOfAnEnemyInACarIsPushedOffAndTheMatchEnds) {
    world().random().Seed(5);
    PetManager& car = Pet("car", true, 0);
    CharacterController& driver = Fighter(true, 0, -6);
    ASSERT_TRUE(driver.Pick_PetMounst(&car.gameObject()));
    Run(2);
    const engine::Vec2 head = driver.Head->position();
    CharacterController& red = Place(game::FighterTemplate(0, false), head.x, head.y + 1.2f);
    Run(1);
    ASSERT_GT(red.LowerLegLeft->position().y, head.y) << "it stands on the driver's head";
    Battle();
    EXPECT_TRUE(RunUntil([&] { return board->value_Left == 0 || board->value_Right == 0; }, kWithin))
        << board->value_Left << " to " << board->value_Right << " after " << kWithin << " s";
}

// Two humans on horses, one a side, 24 units apart.
class PassingTest : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        blueHorse = &Pet("horse", true, -12);
        redHorse = &Pet("horse", false, 12);
        blue = &Fighter(true, 0, -18);
        red = &Fighter(false, 0, 18);
        ASSERT_TRUE(blue->Pick_PetMounst(&blueHorse->gameObject()));
        ASSERT_TRUE(red->Pick_PetMounst(&redHorse->gameObject()));
    }
    static const engine::Collider2D& Of(const engine::Ref<engine::Rigidbody2D>& part) {
        return *part->GetComponent<engine::Collider2D>();
    }
    static const engine::Collider2D& BodyOf(const PetManager& mount) {
        return *mount.parent->GetComponent<engine::Collider2D>();
    }
    static void MoveTo(PetManager& mount, float x) {
        engine::Transform& t = mount.parent->transform();
        t.SetPosition(engine::Vec3{x, t.position().y, 0});
    }
    PetManager *blueHorse = nullptr, *redHorse = nullptr;
    CharacterController *blue = nullptr, *red = nullptr;
};

// Head on, two mounts' bodies would hold their riders a body's length apart: ridden mounts of
// the two sides pass each other, and each stops once its rider can strike the other.
TEST_F(PassingTest, RiddenMountsPassEachOtherUntilTheRidersAreWithinReach) {
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(BodyOf(*blueHorse), BodyOf(*redHorse)));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(Of(blue->Body3), BodyOf(*redHorse)));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(blue->Body3), Of(red->Body3))) << "riders meet riders";
    Run(1.5f);
    Battle();
    ASSERT_TRUE(RunUntil([&] { return !blueHorse->moving() && !redHorse->moving() && X(*blueHorse) > -8; }, 6));
    EXPECT_LT(X(*redHorse) - X(*blueHorse), 7.0f) << "the bodies overlap";
    EXPECT_LT(red->Body3->position().x - blue->Body3->position().x, blue->SaddleReach() + 2) << "within a blow";
}

TEST_F(PassingTest, AThrownOffRiderCollidesWithTheOtherSidesMountOnceClearOfIt) {
    Run(0.5f);
    blueHorse->DestroyMachine();
    Run(0.1f);
    EXPECT_FALSE(blue->isPetMounts);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(blue->Body3), BodyOf(*redHorse))) << "far apart: at once";
}

TEST_F(PassingTest, ARiderLetGoInsideTheOtherSidesMountPassesThroughItTillItIsOut) {
    Run(0.5f);
    // The blue horse and its rider stand inside the red horse when the blue horse dies.
    MoveTo(*blueHorse, 10);
    Run(0.1f);
    blueHorse->DestroyMachine();
    Run(0.1f);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(Of(blue->LowerLegLeft), BodyOf(*redHorse)));
    EXPECT_LT(blue->Head->position().y, 11.0f) << "not thrown up onto the horse";
    MoveTo(*redHorse, 30);
    Run(0.1f);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(blue->LowerLegLeft), BodyOf(*redHorse)));
}

}  // namespace
}  // namespace pet_test
