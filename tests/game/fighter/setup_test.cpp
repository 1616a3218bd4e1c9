// What a fighter's set-up does when it is placed: side, facing, skin speed, the board's count
// of left fighters, the standing pose, and joining a battle that already runs.
#include "fighter_fixture.h"

namespace fighter_test {
namespace {

class SetupTest : public FighterTest {};

TEST_F(SetupTest, EachSkinAndSideStartsWithItsFacingAndWalkSpeed) {
    struct Row {
        int skin;
        float speedAnim;
    } rows[] = {{0, 0.35f}, {1, 0.34f}, {2, 0.38f}, {3, 0.35f}};
    // Four skins on both sides make eight placements, each checked alone in the world.
    for (const Row& r : rows)
        for (bool left : {true, false}) {
            CharacterController& c = Place(r.skin, left, left ? -8.0f : 8.0f);
            world().Frame(kFrame);
            const std::string name = game::FighterTemplate(r.skin, left);
            EXPECT_FLOAT_EQ(c.speedAnim, r.speedAnim) << name;
            // A left fighter at -8 looks right, toward the middle, with an x scale of +10 on its
            // parts; a right one at 8 is mirrored with -10.
            EXPECT_EQ(c.isFaceR, left) << name;
            for (const auto& part : c.body)
                EXPECT_FLOAT_EQ(part->transform().localScale().x, left ? 10.0f : -10.0f) << name << part->name();
            // No battle has been started here: isBattle is already true while isAttack stays
            // false.
            EXPECT_TRUE(c.isBattle) << "subscribed";
            EXPECT_TRUE(c.anim->IsPlaying(c.clipStand)) << name;
            EXPECT_FALSE(c.isAttack);
            world().Destroy(&c.gameObject());
            // Lets the destruction take effect before the next fighter is placed.
            world().Frame(kFrame);
        }
}

TEST_F(SetupTest, OnlyLeftFightersCountAsTheBoardsFighters) {
    Place(0, true, -8);
    Place(1, false, 8);
    Place(2, false, 14);
    world().Frame(kFrame);
    // One left and two right fighters give distinct wrong answers: 3 if both sides counted, 2 if
    // only the right did.
    EXPECT_EQ(board->numCharacter, 1);
}

TEST_F(SetupTest, AFighterPlacedDuringABattleStartsFightingAtOnce) {
    Place(0, true, -8);
    Place(0, false, 8);
    Run(0.2f);
    gm->Btn_Battle();
    // Placed after the button press, so its own set-up must pick up the running battle, within one
    // frame.
    CharacterController& late = Place(3, false, 14);
    world().Frame(kFrame);
    EXPECT_TRUE(late.isAttack);
    EXPECT_TRUE(late.IsInvoking()) << "its enemy check runs";
    EXPECT_TRUE(late.HaveL);
}

}  // namespace
}  // namespace fighter_test
