// Shields: which hands can take one, the carried shield on the left arm, the bonus that the first
// body part to touch the item gets once, and the item's removal when nobody takes it.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/weapons/firearms/ranged_manager.h"
#include "game/weapons/melee/shield_manager.h"
#include "game/weapons/melee/stabbing_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::RangedItemType;
using game::ShieldManager;
using game::StabbingItemType;

// The pickup tests call Pick_Shield directly and the bonus tests feed OnCollisionEnter2D by hand,
// so neither depends on physics bringing the item to the fighter.
class ShieldTest : public MeleeTest {
protected:
    // A fighter already holding a ranged item of a kind.
    void GiveRanged(CharacterController& c, RangedItemType kind) {
        // Writes the held state directly instead of going through a pickup. The item reference and
        // both flags are set together, because the hand check may read either one.
        engine::GameObject& o = world().CreateObject("ranged");
        o.AddComponent<game::RangedManager>()->itemTypeRanged = kind;
        c.ranged = &o;
        c.isRanger = c.isWeapon = true;
    }
    void GiveMelee(CharacterController& c, StabbingItemType kind) {
        engine::GameObject& o = world().CreateObject("melee");
        o.AddComponent<game::StabbingManager>()->itemTypeStabbing = kind;
        c.stabbing = &o;
        c.isStabbing = c.isWeapon = true;
    }
    // Looks only at direct children of the left lower hand and compares the whole name, so an item
    // still called "shield_Iron_L" does not count as "shield_Iron". Returns an empty list when
    // nothing is carried.
    std::vector<engine::GameObject*> ShieldsOn(const CharacterController& c, const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : c.LowerHandLeft->transform().children())
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        return out;
    }
};

// Each row gives at most one held item and the expected answer. A pistol, javelin, stone or sword
// leaves room for a shield, while a rifle, bow, chainsaw, twin blades or dual swords do not.
TEST_F(ShieldTest, OnlyAFreeLeftHandTakesAShield) {
    struct Case {
        const char* what;
        std::optional<RangedItemType> ranged;
        std::optional<StabbingItemType> melee;
        bool takes;
    };
    const Case cases[] = {
        {"bare hands", {}, {}, true},
        {"rifle", RangedItemType::Rifle, {}, false},
        {"bow", RangedItemType::Bow, {}, false},
        {"pistol", RangedItemType::Pistol, {}, true},
        {"javelin", RangedItemType::Javelin, {}, true},
        {"stone", RangedItemType::Stone, {}, true},
        {"chainsaw", {}, StabbingItemType::ChainSaw, false},
        {"twin blades", {}, StabbingItemType::Blade, false},
        {"dual swords", {}, StabbingItemType::Dual_Sword, false},
        {"sword", {}, StabbingItemType::Sword, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        // Every row starts over. The first row takes a shield, and a fighter who has one refuses
        // the next, so later rows would fail without this.
        Fresh();
        CharacterController& c = Fighter();
        if (k.ranged) GiveRanged(c, *k.ranged);
        if (k.melee) GiveMelee(c, *k.melee);
        engine::GameObject& shield = Item("shield_Wooden_L");
        // The return value, the fighter's flag, the item's flag and the destroy mark must all
        // agree. A refused shield stays unpicked and unmarked, so it can still be taken.
        EXPECT_EQ(c.Pick_Shield(&shield), k.takes);
        EXPECT_EQ(c.isShield, k.takes);
        EXPECT_EQ(shield.GetComponent<ShieldManager>()->isPicked, k.takes);
        EXPECT_EQ(shield.destroyMarked(), k.takes);
    }
}

TEST_F(ShieldTest, TheIronShieldHangsOnTheRaisedLeftArm) {
    for (bool faceRight : {true, false}) {
        SCOPED_TRACE(faceRight ? "facing right" : "facing left");
        Fresh();
        CharacterController& c = Fighter();
        if (!faceRight) c.FaceCharacter(true);
        engine::GameObject& item = Item("shield_Iron_L");
        ASSERT_TRUE(c.Pick_Shield(&item));
        EXPECT_TRUE(item.destroyMarked());
        // The arm's target angle mirrors with the facing: 90 to the right, -90 to the left.
        EXPECT_FLOAT_EQ(CharacterController::Target(c.LowerHandLeft), faceRight ? 90.0f : -90.0f);
        EXPECT_FLOAT_EQ(c.LowerHandLeft->mass, 0.2f);
        EXPECT_FLOAT_EQ(c.speedAnim, 0.30f);
        // The carried shield is a separate object named without the hand suffix: picking
        // "shield_Iron_L" hangs a "shield_Iron" on the hand.
        auto carried = ShieldsOn(c, "shield_Iron");
        ASSERT_EQ(carried.size(), 1u);
        // Only the distance from the hand is checked, 1 unit within 0.001, so the same check
        // serves both facings.
        const engine::Vec2 drop = carried[0]->transform().position().xy() - c.LowerHandLeft->transform().position().xy();
        EXPECT_NEAR(drop.length(), 1.0f, 1e-3);
        EXPECT_EQ(carried[0]->layer(), game::HeldWeaponLayer::Index(world().layers(), true));
        // A second shield is refused.
        EXPECT_FALSE(c.Pick_Shield(&Item("shield_Roman_L")));
    }
}

// The order of pickups matters. A held chainsaw blocks a shield, as the table above shows, but a
// carried shield does not block the chainsaw and stays on the arm afterwards.
TEST_F(ShieldTest, AShieldedFighterStillTakesAChainsawInBothHands) {
    CharacterController& c = Fighter();
    ASSERT_TRUE(c.Pick_Shield(&Item("shield_Police_L")));
    engine::GameObject& saw = Item("chainSaw_L");
    ASSERT_TRUE(c.Pick_Stabbing(&saw));
    Run(0.2f);
    EXPECT_TRUE(saw.activeSelf());
    // Two joints on the saw, one for each hand.
    EXPECT_EQ(saw.GetComponents<engine::FixedJoint2D>().size(), 2u);
    EXPECT_EQ(ShieldsOn(c, "shield_Police").size(), 1u);
}

TEST_F(ShieldTest, TheFirstBodyPartToTouchGetsTheBonusOnce) {
    engine::GameObject& item = Item("shield_Magic_R");
    ShieldManager& m = *item.GetComponent<ShieldManager>();
    m.health = 120;
    engine::GameObject& ground = Target("ground");
    // The ground gets no StabTarget, so touching it must not use up the bonus meant for a and b.
    m.OnCollisionEnter2D(Touching(ground));
    EXPECT_EQ(m.i, 0);
    engine::GameObject& a = Target("a");
    engine::GameObject& b = Target("b");
    auto* first = a.AddComponent<StabTarget>();
    auto* second = b.AddComponent<StabTarget>();
    m.OnCollisionEnter2D(Touching(a));
    m.OnCollisionEnter2D(Touching(b));
    // The list records every bonus received: exactly one entry of 120, the item's health, for the
    // part that touched first, and none for the second.
    EXPECT_EQ(first->shield, (std::vector<int>{120}));
    EXPECT_TRUE(second->shield.empty());
    EXPECT_EQ(m.i, 1);
    // Zero counts as given too.
    engine::GameObject& other = Item("shield_Magic_L");
    other.GetComponent<ShieldManager>()->health = 0;
    other.GetComponent<ShieldManager>()->OnCollisionEnter2D(Touching(a));
    EXPECT_EQ(other.GetComponent<ShieldManager>()->i, 1);
}

TEST_F(ShieldTest, TheTakerGetsTheBonusEvenWhenTheItemGoesFirst) {
    CharacterController& c = Fighter();
    const float before = CharacterController::PartOf(c.Head)->health;
    engine::GameObject& item = Item("shield_Iron_L");
    const int bonus = item.GetComponent<ShieldManager>()->health;
    ASSERT_TRUE(c.Pick_Shield(&item));
    // The pickup has only marked the item for destruction and no frame has run since, so its
    // component can still receive the contact.
    item.GetComponent<ShieldManager>()->OnCollisionEnter2D(Touching(CharacterController::PartOf(c.Head)->gameObject()));
    EXPECT_FLOAT_EQ(CharacterController::PartOf(c.Head)->health, before + bonus);
}

TEST_F(ShieldTest, AShieldNobodyTakesIsGoneAfterTenSeconds) {
    // A Ref turns false once the object is destroyed, where a plain reference would dangle. The
    // checks at 9.9 s and 10.1 s bracket the ten-second limit.
    engine::Ref<engine::GameObject> item = &Item("shield_Tactical_L", {0, 30});
    Run(9.9f);
    EXPECT_TRUE(item);
    Run(0.2f);
    EXPECT_FALSE(item);
}

}  // namespace
}  // namespace melee_test
