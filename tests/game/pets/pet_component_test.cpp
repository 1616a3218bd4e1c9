// The pet component as a whole: hit points of the pet and of its hit boxes (exactly 0 survives),
// the deaths by kind, the one removal report, the battle start of a pet that went before it,
// and the walk that never doubles.
#include <gtest/gtest.h>

#include "game/pets/pet_fixture.h"

namespace pet_test {
namespace {

// Drives pets through PetManager's own calls and looks at what is left after some simulated
// seconds. Damage has two ways in, the component's TakeDamage and the hit box, each with hit
// points of its own, and both lead to the same isDie. Death and removal are separate moments, with
// a delay for some kinds, so tests that outlive a pet hold its root in an engine::Ref and test
// that afterwards. Later tests cover walking, facing, flinching and shooting, with tables
// repeating one check over several kinds.
struct HitPoints {
    const char* kind;
};

class PetHitPointsTest : public PetTest, public testing::WithParamInterface<HitPoints> {};

// The pet's own hit points and its body's hit box each survive at exactly 0.
TEST_P(PetHitPointsTest, ExactlyZeroSurvivesAndOneMoreKills) {
    PetManager& pet = Pet(GetParam().kind, true, 0);
    // Taken while the pet lives: the reference turns false once the root is destroyed, whereas the
    // pet variable must not be used after that.
    engine::Ref<engine::GameObject> root(pet.parent.get());
    // Needed for the second half, because a hit box takes no damage outside a battle.
    gm->isBattle = true;
    pet.TakeDamage(pet.health);
    EXPECT_FALSE(pet.isDie);
    EXPECT_EQ(pet.health, 0);
    pet.TakeDamage(1);
    EXPECT_TRUE(pet.isDie);
    pet.TakeDamage(5);  // the dead take nothing more
    // Health went from 0 to -1 with the killing hit; had the 5 counted as well, it would be -6.
    EXPECT_EQ(pet.health, -1);
    Run(1.2f);
    EXPECT_FALSE(root) << "removed within a second and a bit of its death";

    PetManager& other = Pet(GetParam().kind, true, 0);
    // A kind without a hit box of this type skips this half.
    if (PetHitBox* box = Box(other)) {
        box->TakeDamage(box->health);
        EXPECT_FALSE(other.isDie);
        box->TakeDamage(1);
        EXPECT_TRUE(other.isDie);
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, PetHitPointsTest,
                         testing::Values(HitPoints{"wolf"}, HitPoints{"tiger"}, HitPoints{"saber"}, HitPoints{"dragon"},
                                         HitPoints{"giantApe"}, HitPoints{"horse"}, HitPoints{"camel"}, HitPoints{"elephant"},
                                         HitPoints{"motorbike"}, HitPoints{"car"}, HitPoints{"toiletRagdoll"},
                                         HitPoints{"tripleToiletRagdoll"}, HitPoints{"binAndroid"}),
                         [](const auto& info) { return std::string(info.param.kind); });

TEST_F(PetTest, AHitBoxIgnoresDamageOutsideTheBattle) {
    PetManager& pet = Pet("horse", true, 0);
    PetHitBox& box = *Box(pet);
    const int before = box.health;
    // Enough to kill in a battle, so unchanged health shows that the hit was dropped whole.
    box.TakeDamage(before + 10);
    EXPECT_EQ(box.health, before);
    EXPECT_FALSE(pet.isDie);
}

// The eagle has its own EagleHitBox, which takes damage here although no battle was started.
TEST_F(PetTest, TheEagleFallsWhenItsHitBoxRunsOut) {
    PetManager& eagle = Pet("eagle", true, 0, 10);
    Run(0.2f);
    auto* box = eagle.parent->GetComponent<game::EagleHitBox>();
    ASSERT_TRUE(box);
    const float y = eagle.parent->transform().position().y;
    box->TakeDamage(box->health);  // exactly 0: still flying
    Run(0.3f);
    EXPECT_FALSE(eagle.isDie);
    EXPECT_FLOAT_EQ(eagle.parent->transform().position().y, y);
    box->TakeDamage(1);
    EXPECT_TRUE(eagle.isDie);
    // Until now the body was held in place; from here physics moves it, and the enabled collider
    // lets it meet the ground.
    EXPECT_FALSE(box->rb->isKinematic());
    EXPECT_TRUE(box->box->enabled());
    Run(0.5f);
    EXPECT_LT(eagle.parent->transform().position().y, y - 0.5f);
}

// The fall is started by the hit box, not by death as such: health + 1 brings the component below
// 0, yet the height stays the same.
TEST_F(PetTest, AnEagleKilledThroughItsComponentStaysInTheAir) {
    PetManager& eagle = Pet("eagle", true, 0, 10);
    Run(0.2f);
    const float y = eagle.parent->transform().position().y;
    eagle.TakeDamage(eagle.health + 1);
    Run(0.5f);
    EXPECT_FLOAT_EQ(eagle.parent->transform().position().y, y);
}

TEST_F(PetTest, AVehicleDiesAtOnceWithItsBlastAndAToiletASecondLater) {
    PetManager& car = Pet("car", true, -10);
    engine::Ref<engine::GameObject> carRoot(car.parent.get());
    car.DestroyMachine();
    Run(0.05f);
    EXPECT_FALSE(carRoot);
    EXPECT_EQ(CountNamed("PetBlast"), 1);

    PetManager& toilet = Pet("toiletAndroid", true, 10);
    engine::Ref<engine::GameObject> toiletRoot(toilet.parent.get());
    toilet.DestroyMachine();
    // Together with the 0.2 s below this brackets the removal: still there after 0.9 s, gone after
    // 1.1 s.
    Run(0.9f);
    EXPECT_TRUE(toiletRoot);
    Run(0.2f);
    EXPECT_FALSE(toiletRoot);
}

TEST_F(PetTest, TheRemovalIsReportedOnceWhateverRemovesThePet) {
    PetManager& wolf = Pet("wolf", true, -10);
    Pet("wolf", false, 10);
    ASSERT_EQ(board->value_Left, 1);
    wolf.DestroyMachine();
    // The side is cleared while the dead wolf waits for its removal.
    world().Destroy(wolf.parent.get());
    // Long enough for the delayed removal of the dead wolf to come due, so a second report would
    // have shown up in the count.
    Run(1.5f);
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_EQ(board->value_Right, 1);
}

TEST_F(PetTest, APetRemovedBeforeTheBattleIsNotCalledByItsStart) {
    PetManager& gone = Pet("wolf", true, -10);
    // Fetched before the removal, as the root is what gets destroyed, not the component alone.
    engine::GameObject* root = gone.parent.get();
    PetManager& stays = Pet("wolf", true, -20);
    Pet("wolf", false, 10);
    world().Destroy(root);
    Run(0.1f);
    // One of the two left wolves is gone, and its start action went with it; the remaining entry
    // belongs to the one that stays.
    EXPECT_EQ(gm->m_StartAction_L.size(), 1u);
    Battle();
    Run(0.3f);
    // A pending timed call shows that the battle start reached the remaining wolf.
    EXPECT_TRUE(stays.IsInvoking());
}

TEST_F(PetTest, OneWalkPerPetHoweverOftenItIsStarted) {
    PetManager& wolf = Pet("wolf", true, 0);
    Run(0.2f);
    const float x = X(wolf);
    wolf.speedMove = 5;
    wolf.a = 1;
    for (int k = 0; k < 4; ++k) wolf.StartMover();
    Run(1);
    // One walk at speed 5 covers 5 units in the second that ran; four walks at once would cover
    // about 20.
    EXPECT_NEAR(X(wolf) - x, 5, 0.5f);
}

TEST_F(PetTest, ThePetTurnsToTheNearestEnemyAndAnEnemyLevelWithItCountsAsLeft) {
    PetManager& wolf = Pet("wolf", true, 0);
    CharacterController& enemy = Fighter(false, 0, 12);
    wolf.FaceEnemy();
    // a is the walking direction along x, 1 for right and -1 for left, and the turn about y
    // follows it: 0 or 180 degrees.
    EXPECT_EQ(wolf.a, 1);
    EXPECT_FLOAT_EQ(wolf.transform().localEulerAngles().y, 0);
    enemy.transform().SetPosition({-12, enemy.transform().position().y, 0});
    Run(0.1f);
    wolf.FaceEnemy();
    EXPECT_EQ(wolf.a, -1);
    EXPECT_FLOAT_EQ(wolf.transform().localEulerAngles().y, 180);
}

TEST_F(PetTest, TheTigersLungeIsMirroredBetweenItsTwoFacings) {
    // As first written, the two facings pushed with different strengths and angles (right and
    // down at 500000, left and up at 150000): not mirror images. The right one is now the
    // left one mirrored.
    const engine::Vec2 right = PetManager::TigerLunge(1), left = PetManager::TigerLunge(-1);
    EXPECT_FLOAT_EQ(right.x, -left.x);
    EXPECT_FLOAT_EQ(right.y, left.y);
    EXPECT_GT(left.y, 0);
    EXPECT_LT(left.x, 0);
    // The checks above make the two pushes equal in length, so measuring one is enough.
    EXPECT_NEAR(left.length(), PetManager::kTigerLunge, 1);
}

}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {
TEST_F(PetTest, ArrowsThatStickIntoAPetRideOnItsBone) {
    PetManager& wolf = Pet("wolf", true, 0);
    EXPECT_EQ(wolf.ArrowAnchor(), wolf.arrowAnchor.get());
    EXPECT_EQ(wolf.arrowAnchor->name(), "Body");
}
}  // namespace
}  // namespace pet_test

namespace pet_test {
namespace {

class BeastReactionTest : public PetTest, public testing::WithParamInterface<HitPoints> {};

// The beasts flinch on the component's own hits: one reaction for two quick hits, both cost.
TEST_P(BeastReactionTest, TwoQuickHitsMakeOneReaction) {
    PetManager& beast = Pet(GetParam().kind, true, 0);
    const int hp = beast.health;
    beast.TakeDamage(5);
    // numAttack is raised while a reaction runs and drops back to 0 at its end.
    EXPECT_EQ(beast.numAttack, 1);
    EXPECT_EQ(beast.anim->GetCurrent(1)->animation, beast.clipHit);
    Run(0.5f);
    beast.TakeDamage(5);
    Run(0.45f);
    // Now 0.95 s after the first hit and 0.45 s after the second. The reaction ends between 0.95
    // and 1.05 s, timed from the first hit; one restarted by the second would still be running at
    // the last check.
    EXPECT_EQ(beast.numAttack, 1);
    Run(0.1f);
    EXPECT_EQ(beast.numAttack, 0);
    // Both hits of 5 are taken off, although only one was shown.
    EXPECT_EQ(beast.health, hp - 10);
}

INSTANTIATE_TEST_SUITE_P(Beasts, BeastReactionTest,
                         testing::Values(HitPoints{"wolf"}, HitPoints{"saber"}, HitPoints{"tiger"}),
                         [](const auto& info) { return std::string(info.param.kind); });

// One row: the kind, the name of its shot, whether an enemy stands at 25, and how many shots must
// exist afterwards. The triple toilet fires three with an enemy and none alone, while the giant
// ape throws its rock even without one.
struct Shots {
    const char* kind;
    const char* shot;
    bool enemy;
    int expected;
};
class ShooterTest : public PetTest, public testing::WithParamInterface<Shots> {};

TEST_P(ShooterTest, EachShotFiresFromEveryMuzzleOfItsKind) {
    const Shots& s = GetParam();
    PetManager& shooter = Pet(s.kind, true, 0);
    if (s.enemy) Fighter(false, 0, 25);
    Run(0.2f);
    shooter.FaceEnemy();
    // Each kind has its own firing call, so the test picks it by type; calling it directly avoids
    // waiting for the pet's own timing.
    if (shooter.itemTypePet == ItemTypePet::GiantApe) shooter.ShootUp();
    else if (shooter.itemTypePet == ItemTypePet::TripleToilet) shooter.ShootTriple();
    else shooter.ShootSingle();
    EXPECT_EQ(CountNamed(s.shot), s.expected);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ShooterTest,
                         testing::Values(Shots{"toiletRagdoll", "RifleShot_L", true, 1},
                                         Shots{"tripleToiletRagdoll", "RifleShot_L", true, 3},
                                         Shots{"tripleToiletRagdoll", "RifleShot_L", false, 0},
                                         Shots{"giantApe", "KongRock_L", false, 1}),
                         [](const auto& info) {
                             // The triple toilet is listed twice, and gtest needs unique names, so
                             // the enemy flag becomes part of the name.
                             return std::string(info.param.kind) + (info.param.enemy ? "_withEnemy" : "_alone");
                         });

// The shots leave at their kinds' speeds, toward the enemy the shooter faces, and meet it: a
// fighter standing 20 units away is hurt within a second. Both sides; the giant ape also turns
// to an enemy behind it and throws that way.
struct ShotSpeed {
    const char* kind;
    const char* shot;
    float speed;
    bool left;
    bool behind;  // the enemy stands behind the shooter as placed
};
class ShotSpeedTest : public PetTest, public testing::WithParamInterface<ShotSpeed> {};

TEST_P(ShotSpeedTest, ShotsFlyAtTheirSpeedAndHitAStandingEnemy) {
    const ShotSpeed& s = GetParam();
    PetManager& shooter = Pet(s.kind, s.left, 0);
    const float forward = s.left ? 1.0f : -1.0f;
    // For a right-side ape with the enemy behind it, forward is -1 and this becomes 1, which puts
    // the foe at 20, on the side the ape does not face when placed.
    const float toEnemy = s.behind ? -forward : forward;
    CharacterController& foe = Fighter(!s.left, 0, 20 * toEnemy);
    Run(0.2f);
    shooter.FaceEnemy();
    const float health = TotalHealth(foe);
    if (shooter.itemTypePet == ItemTypePet::GiantApe) shooter.ShootUp();
    else if (shooter.itemTypePet == ItemTypePet::TripleToilet) shooter.ShootTriple();
    else shooter.ShootSingle();
    // Speeds are read after a single frame, before the full second in which the shots reach the
    // foe.
    world().Frame(kFrame);
    const std::string shot = std::string(s.shot) + (s.left ? "_L" : "_R");
    int shots = 0;
    for (const auto& o : world().objects()) {
        // Objects already marked for destruction can still be in the list and are passed over.
        if (o->name() != shot || o->destroyMarked()) continue;
        const engine::Vec2 v = o->GetComponent<engine::Rigidbody2D>()->velocity();
        EXPECT_NEAR(v.length(), s.speed, s.speed * 0.05f);
        // The product is negative for a shot flying away from the enemy; above 0.9 of the speed
        // means within about 26 degrees of level.
        EXPECT_GT(v.x * toEnemy, 0.9f * v.length()) << "toward the enemy, nearly level";
        ++shots;
    }
    // If no shot were found, the loop would check nothing and pass, so at least one is demanded.
    EXPECT_GT(shots, 0);
    Run(1);
    EXPECT_LT(TotalHealth(foe), health);
}

// Taken from PetManager itself, so the expected speeds follow when those constants are changed.
constexpr float kThrow = PetManager::kThrowSpeed, kShot = PetManager::kShotSpeed;
INSTANTIATE_TEST_SUITE_P(Kinds, ShotSpeedTest,
                         testing::Values(ShotSpeed{"giantApe", "KongRock", kThrow, true, false},
                                         ShotSpeed{"giantApe", "KongRock", kThrow, false, false},
                                         ShotSpeed{"giantApe", "KongRock", kThrow, true, true},
                                         ShotSpeed{"giantApe", "KongRock", kThrow, false, true},
                                         ShotSpeed{"toiletRagdoll", "RifleShot", kShot, true, false},
                                         ShotSpeed{"toiletRagdoll", "RifleShot", kShot, false, false},
                                         ShotSpeed{"tripleToiletRagdoll", "RifleShot", kShot, true, false},
                                         ShotSpeed{"tripleToiletRagdoll", "RifleShot", kShot, false, false}),
                         [](const auto& info) {
                             return std::string(info.param.kind) + (info.param.left ? "_left" : "_right") +
                                    (info.param.behind ? "_enemyBehind" : "");
                         });

}  // namespace
}  // namespace pet_test
