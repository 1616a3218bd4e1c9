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
    const char* left;  // a mount kind, or "foot"
    const char* right;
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
    CharacterController& left = Side(p.left, true);
    CharacterController& right = Side(p.right, false);
    Run(4);
    EXPECT_EQ(left.isPetMounts, std::string(p.left) != "foot");
    EXPECT_EQ(right.isPetMounts, std::string(p.right) != "foot");
    Battle();
    float seconds = 0;
    const bool ended = RunUntil(
        [&] {
            seconds += kFrame;
            return board->value_Left == 0 || board->value_Right == 0;
        },
        kWithin);
    EXPECT_TRUE(ended) << p.left << " against " << p.right << ": " << board->value_Left << " to "
                       << board->value_Right << " after " << kWithin << " s";
    RecordProperty("match_seconds", std::to_string(seconds));
}

INSTANTIATE_TEST_SUITE_P(Mounts, MountedMatchTest,
                         testing::Values(Pairing{"horse", "horse"}, Pairing{"camel", "camel"},
                                         Pairing{"elephant", "elephant"}, Pairing{"motorbike", "motorbike"},
                                         Pairing{"car", "car"}, Pairing{"horse", "foot"},
                                         Pairing{"foot", "camel"}, Pairing{"elephant", "foot"},
                                         Pairing{"foot", "motorbike"}, Pairing{"car", "foot"}),
                         [](const auto& info) { return std::string(info.param.left) + "_" + info.param.right; });

// A rider thrown off its mount lands on the head of the enemy in the car and stands there,
// balanced, above both sight lines of the driver; the match still ends.
TEST_F(PetTest, AFighterStandingOnTheHeadOfAnEnemyInACarIsPushedOffAndTheMatchEnds) {
    world().random().Seed(5);
    PetManager& car = Pet("car", true, 0);
    CharacterController& driver = Fighter(true, 0, -6);
    ASSERT_TRUE(driver.Pick_Mount(&car.gameObject()));
    Run(2);
    const engine::Vec2 head = driver.Head->position();
    CharacterController& right = Place(game::FighterTemplate(0, false), head.x, head.y + 1.2f);
    Run(1);
    ASSERT_GT(right.LowerLegLeft->position().y, head.y) << "it stands on the driver's head";
    Battle();
    EXPECT_TRUE(RunUntil([&] { return board->value_Left == 0 || board->value_Right == 0; }, kWithin))
        << board->value_Left << " to " << board->value_Right << " after " << kWithin << " s";
}

// Two humans on horses, one a side, 24 units apart.
class PassingTest : public PetTest {
protected:
    void SetUp() override {
        PetTest::SetUp();
        leftHorse = &Pet("horse", true, -12);
        rightHorse = &Pet("horse", false, 12);
        left = &Fighter(true, 0, -18);
        right = &Fighter(false, 0, 18);
        ASSERT_TRUE(left->Pick_Mount(&leftHorse->gameObject()));
        ASSERT_TRUE(right->Pick_Mount(&rightHorse->gameObject()));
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
    PetManager *leftHorse = nullptr, *rightHorse = nullptr;
    CharacterController *left = nullptr, *right = nullptr;
};

// Head on, two mounts' bodies would hold their riders a body's length apart: ridden mounts of
// the two sides pass each other, and each stops once its rider can strike the other.
TEST_F(PassingTest, RiddenMountsPassEachOtherUntilTheRidersAreWithinReach) {
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(BodyOf(*leftHorse), BodyOf(*rightHorse)));
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(Of(left->Hip), BodyOf(*rightHorse)));
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(left->Hip), Of(right->Hip))) << "riders meet riders";
    Run(1.5f);
    Battle();
    ASSERT_TRUE(RunUntil([&] { return !leftHorse->moving() && !rightHorse->moving() && X(*leftHorse) > -8; }, 6));
    EXPECT_LT(X(*rightHorse) - X(*leftHorse), 7.0f) << "the bodies overlap";
    EXPECT_LT(right->Hip->position().x - left->Hip->position().x, left->SaddleReach() + 2) << "within a blow";
}

TEST_F(PassingTest, AThrownOffRiderCollidesWithTheOtherSidesMountOnceClearOfIt) {
    Run(0.5f);
    leftHorse->DestroyMachine();
    Run(0.1f);
    EXPECT_FALSE(left->isPetMounts);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(left->Hip), BodyOf(*rightHorse))) << "far apart: at once";
}

TEST_F(PassingTest, ARiderLetGoInsideTheOtherSidesMountPassesThroughItTillItIsOut) {
    Run(0.5f);
    // The blue horse and its rider stand inside the red horse when the blue horse dies.
    MoveTo(*leftHorse, 10);
    Run(0.1f);
    leftHorse->DestroyMachine();
    Run(0.1f);
    EXPECT_TRUE(engine::Physics2D::GetIgnoreCollision(Of(left->LowerLegLeft), BodyOf(*rightHorse)));
    EXPECT_LT(left->Head->position().y, 11.0f) << "not thrown up onto the horse";
    MoveTo(*rightHorse, 30);
    Run(0.1f);
    EXPECT_FALSE(engine::Physics2D::GetIgnoreCollision(Of(left->LowerLegLeft), BodyOf(*rightHorse)));
}

}  // namespace
}  // namespace pet_test
