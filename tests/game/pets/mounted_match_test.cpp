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

// Head on, two mounts' bodies would hold their riders a body's length apart: ridden mounts of
// the two sides pass each other, and each stops once its rider can strike the other.
TEST_F(PetTest, RiddenMountsPassEachOtherUntilTheRidersAreWithinReach) {
    PetManager& blueHorse = Pet("horse", true, -12);
    PetManager& redHorse = Pet("horse", false, 12);
    CharacterController& blue = Fighter(true, 0, -18);
    CharacterController& red = Fighter(false, 0, 18);
    ASSERT_TRUE(blue.Pick_PetMounst(&blueHorse.gameObject()));
    ASSERT_TRUE(red.Pick_PetMounst(&redHorse.gameObject()));
    const engine::Collider2D& blueBody = *blueHorse.parent->GetComponent<engine::Collider2D>();
    const engine::Collider2D& redBody = *redHorse.parent->GetComponent<engine::Collider2D>();
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(blueBody, redBody));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(*blue.Body3->GetComponent<engine::Collider2D>(), redBody));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(*blue.Body3->GetComponent<engine::Collider2D>(),
                                                       *red.Body3->GetComponent<engine::Collider2D>()))
        << "riders meet riders";
    Run(1.5f);
    Battle();
    ASSERT_TRUE(RunUntil([&] { return !blueHorse.moving() && !redHorse.moving() && X(blueHorse) > -8; }, 6));
    EXPECT_LT(X(redHorse) - X(blueHorse), 7.0f) << "the bodies overlap";
    EXPECT_LT(red.Body3->position().x - blue.Body3->position().x, blue.SaddleReach() + 2) << "within a blow";
}

TEST_F(PetTest, AThrownOffRiderCollidesWithTheOtherSidesMountOnceClearOfIt) {
    PetManager& blueHorse = Pet("horse", true, -12);
    PetManager& redHorse = Pet("horse", false, 12);
    CharacterController& blue = Fighter(true, 0, -18);
    CharacterController& red = Fighter(false, 0, 18);
    ASSERT_TRUE(blue.Pick_PetMounst(&blueHorse.gameObject()));
    ASSERT_TRUE(red.Pick_PetMounst(&redHorse.gameObject()));
    const engine::Collider2D& redBody = *redHorse.parent->GetComponent<engine::Collider2D>();
    const engine::Collider2D& blueHips = *blue.Body3->GetComponent<engine::Collider2D>();
    Run(0.5f);
    blueHorse.DestroyMachine();
    Run(0.1f);
    EXPECT_FALSE(blue.isPetMounts);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(blueHips, redBody)) << "far apart: at once";
}

TEST_F(PetTest, ARiderLetGoInsideTheOtherSidesMountPassesThroughItTillItIsOut) {
    PetManager& blueHorse = Pet("horse", true, -12);
    PetManager& redHorse = Pet("horse", false, 12);
    CharacterController& blue = Fighter(true, 0, -18);
    CharacterController& red = Fighter(false, 0, 18);
    ASSERT_TRUE(blue.Pick_PetMounst(&blueHorse.gameObject()));
    ASSERT_TRUE(red.Pick_PetMounst(&redHorse.gameObject()));
    Run(0.5f);
    // The blue horse and its rider stand inside the red horse when the blue horse dies.
    blueHorse.parent->transform().SetPosition(engine::Vec3{10, blueHorse.parent->transform().position().y, 0});
    Run(0.1f);
    const engine::Collider2D& redBody = *redHorse.parent->GetComponent<engine::Collider2D>();
    const engine::Collider2D& blueLeg = *blue.LowerLegLeft->GetComponent<engine::Collider2D>();
    blueHorse.DestroyMachine();
    Run(0.1f);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(blueLeg, redBody));
    EXPECT_LT(blue.Head->position().y, 11.0f) << "not thrown up onto the horse";
    redHorse.parent->transform().SetPosition(engine::Vec3{30, redHorse.parent->transform().position().y, 0});
    Run(0.1f);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(blueLeg, redBody));
}

}  // namespace
}  // namespace pet_test
