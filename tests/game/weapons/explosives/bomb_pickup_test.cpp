// Bomb pick-ups: who takes them, where the suit and the vest sit, how long a free one lies about,
// and the laser-bomb item that dresses whoever bumps into it.
#include <gtest/gtest.h>

#include <string>

#include "engine/physics/collider.h"
#include "game/weapons/explosives/laser_bomb_vest.h"
#include "game/weapons/explosives/laser_bomb_pickup.h"
#include "game/weapons/explosives/bomb_manager.h"
#include "game/weapons/explosives/explosive_fixture.h"

namespace explosives_test {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vec2;
using game::CharacterController;

class BombPickupTest : public ExplosiveTest {
protected:
    // A torso child that the template named.
    static GameObject* Worn(const CharacterController& c, const std::string& name) {
        // Looks at the torso's direct children only and gives the first match, or null when
        // nothing of that name is worn.
        for (engine::Transform* t : c.Belly->transform().children())
            if (t->gameObject().name() == name) return &t->gameObject();
        return nullptr;
    }
    // Worn stops at the first match, so a second copy put on by mistake shows only in this count.
    static int CountWorn(const CharacterController& c, const std::string& name) {
        int n = 0;
        for (engine::Transform* t : c.Belly->transform().children()) n += t->gameObject().name() == name;
        return n;
    }
    // Adds the item's own collider to the contact, for a body part's handler that is told what it
    // touched.
    static engine::Collision2D TouchingItem(GameObject& item) {
        engine::Collision2D touch = Touching(item);
        touch.collider = item.GetComponent<engine::Collider2D>();
        return touch;
    }
    static Vec2 At(const engine::Ref<engine::Rigidbody2D>& part) { return part->transform().position().xy(); }
};

TEST_F(BombPickupTest, OnlyAFighterOfItsSideWithNoBombAndWholeHandsTakesIt) {
    CharacterController& leftFighter = Place(0, true, -10);
    CharacterController& rightFighter = Place(0, false, 10);
    CharacterController& broken = Place(1, true, -20);
    broken.breakHand = true;
    Run(0.1f);
    GameObject& item = Item("bomb_L", At(rightFighter.Head) + Vec2{0, 3});
    // The reference turns false once the object is destroyed, which lets the test see the item go
    // without touching a dead object.
    Ref<GameObject> free(&item);
    const engine::Collision2D touch = TouchingItem(item);
    // Those who must be refused come first, because a successful take uses the item up. One is of
    // the wrong side, the other of the right side with a broken hand.
    for (CharacterController* c : {&rightFighter, &broken}) {
        CharacterController::PartOf(c->Head)->OnCollisionEnter2D(touch);
        EXPECT_FALSE(c->isBomb);
    }
    CharacterController::PartOf(leftFighter.Head)->OnCollisionEnter2D(touch);
    EXPECT_TRUE(leftFighter.isBomb);
    EXPECT_TRUE(item.GetComponent<game::BombManager>()->isPicked);
    // Taken once: the tag changed, so another part touching it in the same moment finds no bomb.
    CharacterController::PartOf(leftFighter.Chest)->OnCollisionEnter2D(touch);
    EXPECT_EQ(CountWorn(leftFighter, "bomb_Body_L"), 1);
    Run(0.05f);
    EXPECT_FALSE(free);
    // A bomb carrier takes no second one.
    EXPECT_FALSE(leftFighter.Pick_Bomb(&Item("bomb_L", {0, 60})));
}

// Each row dresses a fighter in its starting or its turned facing and measures the worn piece from
// the torso. The suit sits 0.3 toward the facing, so at +0.3 or -0.3 in x, and the vest sits at 0.
TEST_F(BombPickupTest, TheSuitSitsTowardTheFacingAndTheVestOnTheTorso) {
    struct Case {
        game::BombKind kind;
        const char* worn;
        bool left, turned;
        float ahead;  // from the torso, toward the facing
    };
    using K = game::BombKind;
    const Case cases[] = {
        {K::Bomb, "bomb_Body_L", true, false, 0.3f},      {K::Bomb, "bomb_Body_L", true, true, 0.3f},
        {K::Bomb, "bomb_Body_R", false, false, 0.3f},     {K::Bomb, "bomb_Body_R", false, true, 0.3f},
        {K::LaserBombVest, "laserBombVest_Body_L", true, false, 0}, {K::LaserBombVest, "laserBombVest_Body_R", false, true, 0},
    };
    float x = -40;
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.worn) + (k.turned ? " turned" : ""));
        // Fighters stay until the end of the test, so each stands 12 units on from the last: -28,
        // -16, -4 and so on up to 32.
        CharacterController& c = Place(0, k.left, x += 12);
        const bool facedRight = c.isFaceR;
        // Passing the present facing turns the fighter round; the check below makes sure of it.
        if (k.turned) c.FaceCharacter(c.isFaceR);
        ASSERT_EQ(c.isFaceR != facedRight, k.turned);
        // A frozen torso cannot drift or topple between the pick-up and the measuring.
        c.Belly->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
        Run(0.05f);
        // With the torso upright, its forward offset lies wholly along the world's x and the
        // height difference is zero.
        c.Belly->transform().SetRotation(0);
        GameObject& item = Item(k.left ? "bomb_L" : "bomb_R", {x, 60});
        // The kind set here, not the item's name, decides what is worn: the vest rows also start
        // from a bomb item.
        item.GetComponent<game::BombManager>()->item = k.kind;
        ASSERT_TRUE(c.Pick_Bomb(&item));
        GameObject* worn = Worn(c, k.worn);
        ASSERT_TRUE(worn);
        EXPECT_NEAR(worn->transform().position().x - At(c.Belly).x, c.isFaceR ? k.ahead : -k.ahead, 1e-3);
        EXPECT_NEAR(worn->transform().position().y - At(c.Belly).y, 0, 1e-3);
        // The worn piece is mirrored with its wearer, so the sign of its world scale follows the
        // facing.
        EXPECT_EQ(worn->transform().lossyScale().x > 0, c.isFaceR);
    }
}

TEST_F(BombPickupTest, AFreePickUpGoesTenSecondsAfterItWasMadeEvenBeforeTheBattle) {
    Ref<GameObject> item(&Item("bomb_R", {0, 60}));
    // The two runs bracket the limit: still there at 9.9 s, gone by 10.1 s.
    Run(9.9f);
    EXPECT_TRUE(item);
    Run(0.2f);
    EXPECT_FALSE(item);
}

TEST_F(BombPickupTest, TheLaserItemDressesWhoeverTouchesItWithItsOwnSidesVestOnce) {
    CharacterController& rightFighter = Place(0, false, 10);
    rightFighter.Belly->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    Run(0.1f);
    // The last argument keeps the item out of the simulation, so only the contacts handed to it
    // below count.
    GameObject& item = Item("laserBombVest_L", {0, 60}, true);
    Ref<GameObject> kept(&item);
    auto& spawn = *item.GetComponent<game::LaserBombPickup>();
    // A touch by anything but a body part does nothing.
    spawn.OnCollisionEnter2D(Touching(*MakeTarget({5, 60}, "PlayerR", false).object));
    EXPECT_FALSE(item.destroyMarked());
    // Two parts in one step: one vest.
    spawn.OnCollisionEnter2D(Touching(rightFighter.Head->gameObject()));
    // The item is only marked for destruction by the first contact and its component still answers
    // calls, so it must refuse the second contact itself.
    spawn.OnCollisionEnter2D(Touching(rightFighter.Chest->gameObject()));
    EXPECT_TRUE(item.destroyMarked());
    EXPECT_EQ(CountWorn(rightFighter, "laserBombVest_Body_L"), 1) << "the item's side, not the wearer's";
    GameObject* vest = Worn(rightFighter, "laserBombVest_Body_L");
    ASSERT_TRUE(vest);
    EXPECT_NEAR(vest->transform().position().x, At(rightFighter.Belly).x, 1e-3);
    EXPECT_FALSE(rightFighter.isBomb) << "not marked: it may still take a bomb";
    // The wearer is of the right side, yet the vest goes on counting as left, like the item it
    // came from.
    EXPECT_TRUE(vest->GetComponent<game::LaserBombVest>()->isLeft);
}

TEST_F(BombPickupTest, TheWornVestSetsOffBothEffectsOnTheTorsoAndLeavesItsWearerAlone) {
    CharacterController& leftFighter = Place(0, true, -10);
    leftFighter.Belly->SetConstraints(engine::RigidbodyConstraints2D::FreezeAll);
    Run(0.1f);
    // Set before the vest is made, so the vest arms at once and does not wait for the start of the
    // battle.
    gm->isBattle = true;
    GameObject& item = Item("bomb_L", {0, 60});
    item.GetComponent<game::BombManager>()->item = game::BombKind::LaserBombVest;
    ASSERT_TRUE(leftFighter.Pick_Bomb(&item));
    Ref<GameObject> vest = Worn(leftFighter, "laserBombVest_Body_L");
    ASSERT_TRUE(vest);
    // Its own side around it never sets it off; an enemy within its circle does, at the next look.
    Run(1.5f);
    EXPECT_TRUE(vest);
    Target enemy = MakeTarget(At(leftFighter.Belly) + Vec2{2, 0});
    // Looks come 1 s after arming and then every 0.2 s. After 1.5 s the next is due at about 1.6
    // s, well inside this run.
    Run(0.25f);
    EXPECT_FALSE(vest);
    // Both effects hang on the torso as the vest did, so the same lookup finds them.
    GameObject* burst = Worn(leftFighter, "LaserBurst_L");
    GameObject* rays = Worn(leftFighter, "LaserRays_L");
    ASSERT_TRUE(burst && rays);
    // Ids grow as objects are made, so the lower one was made first.
    EXPECT_LT(burst->id(), rays->id()) << "the explosion first";
    EXPECT_EQ(enemy.part->hits.size(), 1u) << "the burst's own blast reaches the enemy";
    const float health = CharacterController::PartOf(leftFighter.Belly)->health;
    // Long enough for both effects to end, so the health compared below covers the whole time they
    // still had to run.
    Run(1.1f);
    EXPECT_FALSE(Worn(leftFighter, "LaserBurst_L"));
    EXPECT_FALSE(Worn(leftFighter, "LaserRays_L"));
    EXPECT_EQ(CharacterController::PartOf(leftFighter.Belly)->health, health);
}

}  // namespace
}  // namespace explosives_test
