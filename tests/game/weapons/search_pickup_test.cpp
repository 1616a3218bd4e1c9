// Taking a ranged item: refusals, the grip into one or both hands, the paired guns, a turn
// during a grip, and the unclaimed item's timed removal; and the whole walk from search to grip.
#include <gtest/gtest.h>

#include <memory>

#include "engine/physics/box_collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/bodyparts/part_tags.h"
#include "game/core/data_tables.h"
#include "game/weapons/firearm_fixture.h"
#include "game/weapons/firearms/double_gun.h"

namespace weapons_test {
namespace {

using game::CharacterController;

// Adds item and joint helpers to the weapons fixture and runs its tests on the game's own tables.
class PickupTest : public WeaponsTest {
protected:
    void SetUp() override {
        WeaponsTest::SetUp();
        UseGameTables();
    }

    // Tests that call Pick_Ranged by hand leave their items at a height of 30; the walking test
    // asks for a height of 1 instead.
    engine::GameObject& Item(const std::string& name, engine::Vec2 at = {0, 30}) {
        return world().Instantiate(name, engine::Vec3{at, 0});
    }
    static std::vector<engine::FixedJoint2D*> Joints(const engine::GameObject& item) {
        return item.GetComponents<engine::FixedJoint2D>();
    }
    // Any joint to this arm counts, enabled or not, so the tests pair this with a count of all
    // joints on the item.
    static bool JoinedTo(const engine::GameObject& item, const engine::Ref<engine::Rigidbody2D>& arm) {
        for (auto* j : Joints(item))
            if (j->connectedBody.get() == arm.get()) return true;
        return false;
    }
    // A left fighter stands at -10 and a right one at 10, and a tenth of a second passes before
    // the test uses it.
    CharacterController& Fighter(bool left = true) {
        CharacterController& c = Place(0, left, left ? -10 : 10);
        Run(0.1f);
        return c;
    }
};

TEST_F(PickupTest, PistolGoesIntoTheRightHandMirroredByFacing) {
    for (bool faceRight : {true, false}) {
        SCOPED_TRACE(faceRight ? "facing right" : "facing left");
        NewWorld();
        // The framework calls SetUp once per test, so each pass must call it by hand after
        // NewWorld to prepare the new world and its tables.
        SetUp();
        CharacterController& c = Fighter();
        if (!faceRight) c.FaceCharacter(true);
        engine::GameObject& gun = Item("Pistol_L");
        ASSERT_TRUE(c.Pick_Ranged(&gun));
        EXPECT_TRUE(c.isWeapon && c.isRanger);
        EXPECT_EQ(c.ranged.get(), &gun);
        EXPECT_FLOAT_EQ(c.weaponReach, 15);
        EXPECT_EQ(gun.layer(), world().layers().NameToLayer("WeaponL"));
        EXPECT_EQ(gun.transform().parent(), &c.transform());
        EXPECT_FLOAT_EQ(gun.transform().localScale().x, faceRight ? 1 : -1);
        EXPECT_TRUE(gun.GetComponent<game::RangedManager>()->isPicked);
        // Two frames are enough for the one-handed grip, whereas the two-handed gun below is still
        // hidden after 0.05 s.
        world().Frame(kFrame);
        world().Frame(kFrame);
        EXPECT_EQ(Joints(gun).size(), 1u);
        EXPECT_TRUE(JoinedTo(gun, c.LowerHandRight));
        // The pistol keeps its collider when held; the rifle in the next test loses it.
        EXPECT_TRUE(gun.GetComponent<engine::BoxCollider2D>()->enabled());
    }
}

TEST_F(PickupTest, TwoHandedGunAppearsAfterATenthJoinedToBothArms) {
    CharacterController& c = Fighter();
    engine::GameObject& rifle = Item("Rifle_L");
    ASSERT_TRUE(c.Pick_Ranged(&rifle));
    EXPECT_FALSE(rifle.activeSelf());
    Run(0.05f);
    // Checking at 0.05 s and again at 0.15 s brackets the tenth of a second during which the gun
    // stays hidden.
    EXPECT_FALSE(rifle.activeSelf());
    Run(0.1f);
    EXPECT_TRUE(rifle.activeSelf());
    EXPECT_EQ(Joints(rifle).size(), 2u);
    EXPECT_TRUE(JoinedTo(rifle, c.LowerHandRight) && JoinedTo(rifle, c.LowerHandLeft));
    EXPECT_FALSE(rifle.GetComponent<engine::BoxCollider2D>()->enabled());
    // The item swaps its free tag for the taken one, and search_test.cpp shows that such a change
    // makes a fighter who is walking to it stop.
    EXPECT_EQ(rifle.tag(), game::PartTags::For(true).rangedTaken);
}

TEST_F(PickupTest, ATurnDuringAGripGripsOnce) {
    CharacterController& c = Fighter();
    engine::GameObject& rifle = Item("Rifle_L");
    ASSERT_TRUE(c.Pick_Ranged(&rifle));
    Run(0.05f);
    // At 0.05 s the grip is still pending. Two turns now bring the fighter back to facing right,
    // and the pending grip must not be repeated: two joints are expected, one for each arm, not
    // four or six.
    c.FaceCharacter(true);
    c.FaceCharacter(false);
    Run(0.5f);
    EXPECT_EQ(Joints(rifle).size(), 2u);
    c.FaceCharacter(true);  // a later turn replaces the joints
    Run(0.3f);
    // All joints are counted, so the old pair has to be gone from the item and not merely
    // disabled.
    EXPECT_EQ(Joints(rifle).size(), 2u);
    EXPECT_FLOAT_EQ(rifle.transform().localScale().x, -1);
}

TEST_F(PickupTest, AShieldBearerTakesOnlyOneHandedKindsAndAnArmedFighterNothing) {
    CharacterController& c = Fighter();
    c.isShield = true;
    engine::GameObject& rifle = Item("Rifle_L");
    EXPECT_FALSE(c.Pick_Ranged(&rifle));
    EXPECT_FALSE(c.isRanger);
    // A refusal must leave the item unmarked, or other fighters would take it for one that is
    // already picked.
    EXPECT_FALSE(rifle.GetComponent<game::RangedManager>()->isPicked);
    engine::GameObject& pistol = Item("Pistol_L", {3, 30});
    EXPECT_TRUE(c.Pick_Ranged(&pistol));
    // The pistol was accepted despite the shield, so what bars the revolver is that the fighter is
    // now armed.
    EXPECT_FALSE(c.Pick_Ranged(&Item("Revolver_L", {6, 30})));
}

TEST_F(PickupTest, RefusedItemKeepsItsFreeTagWhenABodyPartTouchesIt) {
    CharacterController& c = Fighter();
    c.isShield = true;
    engine::GameObject& rifle = Item("Rifle_L");
    // The touch is handed straight to the arm's part, so the outcome does not depend on the
    // physics bringing the two together.
    auto* part = CharacterController::PartOf(c.LowerHandRight);
    engine::Collision2D touch = Touching(rifle);
    touch.collider = rifle.GetComponent<engine::BoxCollider2D>();
    part->OnCollisionEnter2D(touch);
    EXPECT_EQ(rifle.tag(), "GunL");
    c.isShield = false;
    // The same touch succeeds once the shield is gone, which shows that the refusal left nothing
    // behind on the item or the part.
    part->OnCollisionEnter2D(touch);
    EXPECT_EQ(rifle.tag(), game::PartTags::For(true).rangedTaken);
    EXPECT_EQ(c.ranged.get(), &rifle);
}

TEST_F(PickupTest, ThrownKindsLoseGravityOrColliderAsTheirKindSays) {
    CharacterController& c = Fighter();
    engine::GameObject& javelin = Item("Javelin_L");
    ASSERT_TRUE(c.Pick_Ranged(&javelin));
    EXPECT_FLOAT_EQ(javelin.GetComponent<engine::Rigidbody2D>()->gravityScale, 0);
    // The javelin's collider is off as soon as the pick returns. The stone below keeps its
    // gravity, and its collider goes off within the next 0.05 s.
    EXPECT_FALSE(javelin.GetComponent<engine::BoxCollider2D>()->enabled());

    // The first fighter is armed by now and would refuse the stone, so a second one is needed.
    CharacterController& d = Place(0, true, 10);
    Run(0.1f);
    engine::GameObject& stone = Item("stone_L", {5, 30});
    ASSERT_TRUE(d.Pick_Ranged(&stone));
    EXPECT_FLOAT_EQ(stone.GetComponent<engine::Rigidbody2D>()->gravityScale, 1);
    EXPECT_TRUE(stone.GetComponent<engine::BoxCollider2D>()->enabled());
    Run(0.05f);
    EXPECT_FALSE(stone.GetComponent<engine::BoxCollider2D>()->enabled());
}

TEST_F(PickupTest, PairedPistolsHangOnBothLowerArmsAndTheItemHidesUnderTheFighter) {
    CharacterController& c = Fighter(false);  // a right fighter faces left
    engine::GameObject& item = Item("m1911_R");
    ASSERT_TRUE(c.Pick_Ranged(&item));
    EXPECT_TRUE(c.isDouble);
    EXPECT_FLOAT_EQ(c.weaponReach, 70);
    EXPECT_FALSE(item.activeSelf());
    EXPECT_EQ(item.transform().parent(), &c.transform());
    for (const auto* arm : {&c.LowerHandLeft, &c.LowerHandRight}) {
        auto guns = (*arm)->gameObject().GetComponentsInChildren<game::DoubleGun>();
        // More than one gun on an arm would be a duplicate, and none would make guns[0] invalid.
        ASSERT_EQ(guns.size(), 1u);
        EXPECT_EQ(guns[0]->gameObject().layer(), world().layers().NameToLayer("WeaponR"));
        // The world scale is read because the mirroring may come from a parent as well as from the
        // gun itself.
        EXPECT_NEAR(guns[0]->transform().lossyScale().x, -1, 1e-4);  // drawn mirrored, as its hand
    }
    // The template is never written: a new copy is drawn unmirrored.
    EXPECT_NEAR(world().Instantiate("Pair_m1911_R1", engine::Vec3{}).transform().localScale().x, 1, 1e-6);
    c.FaceCharacter(false);
    Run(0.2f);
    // A turn must replace the gun on the arm, not add one beside it.
    EXPECT_EQ(c.LowerHandLeft->gameObject().GetComponentsInChildren<game::DoubleGun>().size(), 1u);
}

TEST_F(PickupTest, TheBookAndThePrismSwordSwitchOnTheFightersOwnPieces) {
    CharacterController& c = Fighter();
    // The test makes the book and hands it to the fighter, starting it inactive so that the switch
    // to active can be seen.
    engine::GameObject& book = world().CreateObject("book", &c.transform());
    book.SetActive(false);
    c.bookMagic = &book;
    engine::GameObject& item = Item("bookMagic_L");
    ASSERT_TRUE(c.Pick_Ranged(&item));
    EXPECT_TRUE(c.isBookMagic && c.isWeapon && c.isRanger);
    EXPECT_TRUE(book.activeSelf());
    EXPECT_FALSE(item.activeSelf());
    // This item goes under the belly, while the pistol and the paired guns go under the fighter's
    // root.
    EXPECT_EQ(item.transform().parent(), &c.Belly->transform());
    EXPECT_FLOAT_EQ(c.weaponReach, 10);

    CharacterController& d = Place(0, true, 10);
    Run(0.1f);
    ASSERT_TRUE(d.Pick_Ranged(&Item("prism_L", {5, 30})));  // no sword on this template: armed all the same
    EXPECT_TRUE(d.isWeapon);
    EXPECT_FALSE(d.isBookMagic);
}

TEST_F(PickupTest, UnclaimedItemGoesAfterTenSecondsAndATakenOneStays) {
    CharacterController& c = Fighter();
    engine::Ref<engine::GameObject> free = &Item("Rifle_L", {-30, 30});
    engine::Ref<engine::GameObject> taken = &Item("Pistol_L", {30, 30});
    // 9.85 s and the later 0.2 s add up to 10.05 s, so the pick falls just before the ten-second
    // limit and the checks just after it.
    Run(9.85f);
    ASSERT_TRUE(free && taken);
    ASSERT_TRUE(c.Pick_Ranged(taken.get()));
    Run(0.2f);
    // A Ref tests false once its object is destroyed, which is why both items are held by Ref and
    // not by plain reference.
    EXPECT_FALSE(free);
    EXPECT_TRUE(taken);
}

TEST_F(PickupTest, FighterWalksToAGunOfItsSideAndTakesIt) {
    Item("Pistol_L", {-3, 1});
    CharacterController& c = Place(0, true, -10);
    // Steps one frame at a time for up to 8 s of game time and stops at the pick, which no test
    // code calls here.
    for (float t = 0; t < 8 && !c.isWeapon; t += kFrame) world().Frame(kFrame);
    EXPECT_TRUE(c.isWeapon);
    EXPECT_TRUE(c.ranged);
}

TEST_F(PickupTest, PickUpDuringTheBattleStartsTheFighterOverArmed) {
    CharacterController& c = Fighter();
    gm->isBattle = true;
    // The flag is cleared by hand so that the check below can pass only if the pick sets it again.
    c.isAttack = false;
    ASSERT_TRUE(c.Pick_Ranged(&Item("Pistol_L")));
    EXPECT_TRUE(c.isAttack);
    EXPECT_TRUE(c.isWeapon);
}

}  // namespace
}  // namespace weapons_test
