// Pets fighting by themselves from the battle start: they turn to the nearest enemy, walk to it
// and attack until one side is gone; the dead pet is removed and reported once.
#include "game/pets/pet_fixture.h"

namespace pet_test {
namespace {

class PetFightTest : public PetTest {};

TEST_F(PetFightTest, TwoWolvesWalkAtEachOtherAndOneKillsTheOther) {
    PetManager& leftPet = Pet("wolf", true, -14);
    PetManager& rightPet = Pet("wolf", false, 14);
    engine::Ref<PetManager> b(&leftPet), r(&rightPet);
    rightPet.health = 50;  // so that the fight has a winner
    Run(0.3f);
    const float leftStart = X(leftPet);
    Battle();
    Run(3);
    ASSERT_TRUE(b && r);
    EXPECT_GT(X(leftPet), leftStart + 3);
    ASSERT_TRUE(RunUntil([&] { return !b || !r; }, 40));
    // The dead one is taken off its side once; the winner still stands.
    EXPECT_TRUE(b);
    EXPECT_EQ(board->value_Right, 0);
    EXPECT_EQ(board->value_Left, 1);
}

}  // namespace
}  // namespace pet_test
