// The fighter templates stand, walk toward an enemy and fall when dead.
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

class StandingTest : public FighterTest, public ::testing::WithParamInterface<int> {};

TEST_P(StandingTest, EveryTemplateStandsUpright) {
    for (bool left : {true, false}) {
        CharacterController& c = Place(GetParam(), left, left ? -10.0f : 10.0f);
        const float start = HeadHeight(c);
        Run(3);
        EXPECT_GT(HeadHeight(c), start * 0.85f) << game::FighterTemplate(GetParam(), left);
        for (const auto& p : c.AllParts()) EXPECT_NEAR(engine::WrapAngle(p->rotation()), 0, 15) << p->name();
    }
}

INSTANTIATE_TEST_SUITE_P(Skins, StandingTest, ::testing::Values(0, 1, 2, 3));

}  // namespace
}  // namespace fighter_test
