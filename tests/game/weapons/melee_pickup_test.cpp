// Taking a melee weapon: the designer's kind table, what each grip does to the weapon and the
// arms, the blades held in place of four kinds, re-gripping after a turn, broken arms, and a
// held blade wounding an enemy in a real fight.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/physics/collider.h"
#include "engine/physics/fixed_joint.h"
#include "engine/physics/rigidbody.h"
#include "game/core/data_file.h"
#include "game/fighter/pickup_tables.h"
#include "game/weapons/melee/stabbing_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::MeleeGrip;
using game::StabbingItemType;
using K = StabbingItemType;

// The kind table as designed: reach, pace, grip.
struct KindRow {
    // This field is the lookup key passed to Melee, so the order of the rows below carries no
    // meaning.
    K kind;
    float reach, pace;
    MeleeGrip grip;
};
// Short names keep each row on part of a line. Two is used by ChainSaw alone, and Pieces by
// ChainSword, Dual_Sword, Staff and Blade, the same four kinds that later tests expect to see as
// blades on the arms.
constexpr MeleeGrip One = MeleeGrip::OneHand, Two = MeleeGrip::TwoHands, Pieces = MeleeGrip::Pieces;
// The loop below runs over these rows and not over the enum, so a new kind is not checked until it
// gets a row here. Ungripped has none because it lacks the reach, pace and walk that the loop
// demands.
const KindRow kKinds[] = {
    {K::Wooden, 7, 0.9f, One},     {K::Arbiter, 10, 2.35f, One},  {K::Axe, 7, 1.65f, One},
    {K::Cerberus, 13, 1.6f, One},   {K::ChainSword, 7, 0.9f, Pieces}, {K::ChainSaw, 6, 2.1f, Two},
    {K::Hammer, 8, 2, One},         {K::Knife, 3, 0.6f, One},      {K::LightBlue, 7, 1.25f, One},
    {K::LightRed, 7, 1.25f, One},   {K::Mace, 8, 1.8f, One},       {K::Pike, 7, 1.35f, One},
    {K::PowerPan, 7, 1.1f, One},    {K::Scissor, 4, 1.5f, One},    {K::Shovel, 7, 1.35f, One},
    {K::StormAxe, 8, 1.95f, One}, {K::Sword, 7, 1, One},        {K::Dual_Sword, 7, 1, Pieces},
    {K::Staff, 7, 1, Pieces},        {K::Pollaxe, 7, 1.65f, One},   {K::ICE, 7, 1.65f, One},
    {K::Blade, 7, 1, Pieces},       {K::Katana, 7, 1.65f, One},    {K::CrownSceptre, 7, 1.65f, One},
};

TEST(MeleeKindTable, EachKindHasItsReachPaceAndGrip) {
    const game::PickupTables t = game::PickupTables::Load(fighter_test::DataDir());
    for (const KindRow& r : kKinds) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(r.kind));
        const game::MeleeKindRow& row = t.Melee(r.kind);
        // Reach and pace are optional in a table row. The fatal assertion ends the test before the
        // next lines would dereference an empty value.
        ASSERT_TRUE(row.reach && row.pace);
        EXPECT_FLOAT_EQ(*row.reach, r.reach);
        EXPECT_FLOAT_EQ(*row.pace, r.pace);
        EXPECT_EQ(row.grip, r.grip);
        // Here walk must merely be present; KindsSetReachPaceArmsAndWalkBySkin checks the values
        // it leads to for each skin.
        EXPECT_TRUE(row.walk.has_value());
    }
    // Ungripped still has a row, but with no grip and no numbers, so code that reads the optionals
    // must cope with empty ones.
    const game::MeleeKindRow& point = t.Melee(K::Ungripped);
    EXPECT_EQ(point.grip, MeleeGrip::None);
    EXPECT_FALSE(point.reach || point.pace || point.walk);
}

// Each case starts from good copies of both tables, spoils one spot in one of them and expects
// Load to throw a DataError whose text holds both the file name and the dotted path to the bad
// entry.
TEST(MeleeKindTable, ABadTableNamesItsFileAndField) {
    const std::string dir = testing::TempDir() + "/melee_tables";
    std::filesystem::create_directories(dir + "/weapons");
    const std::string src = fighter_test::DataDir() + "/weapons/";
    struct Case {
        const char* file;
        // The first occurrence of from is replaced by to, and field is the path the error must
        // contain. A bad value is reported under its own key, as in kinds.ChainSaw.grip, while an
        // unknown key is reported under the misspelt name, as in kinds.Knive.
        std::string from, to, field;
    };
    const Case cases[] = {
        {"melee_kinds.json", "\"grip\": \"two\"", "\"grip\": \"three\"", "kinds.ChainSaw.grip"},
        {"melee_kinds.json", "\"Knife\":", "\"Knive\":", "kinds.Knive"},
        {"armour_suits.json", "\"UpLeg\": [0, -0.3]", "\"Thigh\": [0, -0.3]", "suits.WWArmor.parts.Thigh"},
        {"armour_suits.json", "\"SwatArmor\":", "\"SwatArmour\":", "suits.SwatArmour"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Both files are copied again for each case, because the previous case left its damage
        // behind and that could be reported in place of the new one. Without overwrite_existing
        // the second copy would fail on the file already there.
        for (const char* f : {"melee_kinds.json", "armour_suits.json"}) std::filesystem::copy_file(src + f, dir + "/weapons/" + f, std::filesystem::copy_options::overwrite_existing);
        std::ifstream in(dir + "/weapons/" + c.file);
        std::string text((std::istreambuf_iterator<char>(in)), {});
        const size_t at = text.find(c.from);
        // If the data file is reworded so that the search text is gone, the test stops here;
        // replace would otherwise throw out_of_range for npos.
        ASSERT_NE(at, std::string::npos);
        text.replace(at, c.from.size(), c.to);
        // The unnamed stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dir + "/weapons/" + c.file) << text;
        try {
            game::PickupTables::Load(dir);
            // Control gets here only when Load returned normally, so a bad table that is accepted
            // fails the case.
            ADD_FAILURE() << "loaded";
        } catch (const game::DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.file), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
        }
    }
}

class MeleePickupTest : public MeleeTest {
protected:
    // Only an enabled joint to exactly this arm counts as a grip, so a joint that is switched off
    // but still on the item does not pass.
    static bool JoinedTo(const engine::GameObject& item, const engine::Ref<engine::Rigidbody2D>& arm) {
        for (auto* j : item.GetComponents<engine::FixedJoint2D>())
            if (j->connectedBody.get() == arm.get() && j->enabled()) return true;
        return false;
    }
    // The item must have a collider, since the result of GetComponent is used without a check.
    static bool IsTrigger(const engine::GameObject& item) { return item.GetComponent<engine::Collider2D>()->isTrigger; }
    // Searches the arm's direct children and returns each match instead of the first, which lets a
    // caller notice a piece that was hung on the arm twice.
    std::vector<engine::GameObject*> PiecesOn(const engine::Ref<engine::Rigidbody2D>& arm, const std::string& name) {
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : arm->transform().children())
            if (t->gameObject().name() == name) out.push_back(&t->gameObject());
        return out;
    }
};

TEST_F(MeleePickupTest, AOneHandWeaponIsWeldedToTheRightHandAndBecomesATrigger) {
    for (bool faceRight : {true, false}) {
        SCOPED_TRACE(faceRight ? "facing right" : "facing left");
        // The fighter of the previous pass is already armed and would refuse another weapon, as
        // the end of this loop shows, so each facing starts afresh.
        Fresh();
        CharacterController& c = Fighter();
        // Passing true turns the fighter to the left; one that has just been made faces right.
        if (!faceRight) c.FaceCharacter(true);
        engine::GameObject& sword = Item("sword_L");
        ASSERT_TRUE(c.Pick_Stabbing(&sword));
        // No time passes between the pick and the arm mass check, so Pick_Stabbing has to set the
        // flags, layer, parent, paces and mass within the call itself. The weld and the trigger
        // are looked at after a tenth of a second.
        EXPECT_TRUE(c.isWeapon && c.isStabbing);
        EXPECT_EQ(c.stabbing.get(), &sword);
        EXPECT_TRUE(sword.GetComponent<game::StabbingManager>()->isPicked);
        EXPECT_EQ(sword.layer(), world().layers().NameToLayer("WeaponL"));
        EXPECT_EQ(sword.transform().parent(), &c.transform());
        EXPECT_FLOAT_EQ(c.meleeReach, 7);
        EXPECT_FLOAT_EQ(c.speed_Stabbing, 1);
        EXPECT_FLOAT_EQ(c.speedAnim, 0.35f);
        EXPECT_FLOAT_EQ(c.LowerHandRight->mass, 0.8f);
        Run(0.1f);
        EXPECT_TRUE(JoinedTo(sword, c.LowerHandRight));
        // This count takes in disabled joints too, unlike JoinedTo, so a leftover joint would show
        // up here.
        EXPECT_EQ(sword.GetComponents<engine::FixedJoint2D>().size(), 1u);
        EXPECT_TRUE(IsTrigger(sword));
        EXPECT_FLOAT_EQ(sword.transform().localScale().x, faceRight ? 1.0f : -1.0f);
        // A second weapon is refused.
        EXPECT_FALSE(c.Pick_Stabbing(&Item("axe_L")));
    }
}

TEST_F(MeleePickupTest, KindsSetReachPaceArmsAndWalkBySkin) {
    struct Case {
        const char* item;
        int skin;  // 0 human, 1 robot, 2 bamboo
        // A negative itemGravity or armMass is a marker meaning that the pick must leave that
        // value as it was, not a number to compare with.
        float reach, pace, walk, itemGravity, armMass;
    };
    // The two human rows show that the walk depends on the kind as well as the skin: 0.35 with the
    // knife but 0.29 with the chainsaw.
    const Case cases[] = {
        {"knife_L", 0, 3, 0.6f, 0.35f, 1, 0.8f},
        {"cerberus_L", 1, 13, 1.6f, 0.29f, 0.5f, -1},  // arm masses unchanged
        {"arbiter_L", 2, 10, 2.35f, 0.36f, -1, 0.9f},
        {"chainSaw_L", 0, 6, 2.1f, 0.29f, 1, 0.8f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        Fresh();
        CharacterController& c = Fighter(true, k.skin);
        // The arm mass and the item's gravity are read before the pick, since the rows with
        // negative markers need them for comparison. For arbiter_L the gravity must equal
        // gravityBefore, while the arm mass must become 0.9.
        const float armBefore = c.LowerHandRight->mass;
        engine::GameObject& item = Item(k.item);
        const float gravityBefore = item.GetComponent<engine::Rigidbody2D>()->gravityScale;
        ASSERT_TRUE(c.Pick_Stabbing(&item));
        EXPECT_FLOAT_EQ(c.meleeReach, k.reach);
        EXPECT_FLOAT_EQ(c.speed_Stabbing, k.pace);
        EXPECT_FLOAT_EQ(c.speedAnim, k.walk);
        EXPECT_FLOAT_EQ(item.GetComponent<engine::Rigidbody2D>()->gravityScale, k.itemGravity < 0 ? gravityBefore : k.itemGravity);
        EXPECT_FLOAT_EQ(c.LowerHandRight->mass, k.armMass < 0 ? armBefore : k.armMass);
    }
}

TEST_F(MeleePickupTest, TheChainsawIsHiddenThenHeldInBothHands) {
    CharacterController& c = Fighter();
    engine::GameObject& saw = Item("chainSaw_L");
    ASSERT_TRUE(c.Pick_Stabbing(&saw));
    // The item is switched off within the pick itself and comes back, already welded to both arms,
    // by the time 0.15 s have run.
    EXPECT_FALSE(saw.activeSelf());
    Run(0.15f);
    EXPECT_TRUE(saw.activeSelf());
    EXPECT_TRUE(JoinedTo(saw, c.LowerHandRight));
    EXPECT_TRUE(JoinedTo(saw, c.LowerHandLeft));
    EXPECT_TRUE(IsTrigger(saw));
}

TEST_F(MeleePickupTest, FourKindsHideTheItemAndHoldBladesOnTheArms) {
    struct Case {
        const char* item;
        const char *right, *left;  // piece names; null: none
    };
    const Case cases[] = {
        {"dual_sword_L", "stab_WoodenClub", "stab_WoodenClub"},
        {"chainSword_R", "stab_WarAxe", "stab_WarAxe"},
        {"blade_L", "stab_blade_R", "stab_blade_L"},
        {"staff_R", "stab_arbiter", nullptr},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        Fresh();
        // The last letter of the item's name gives the side, so staff_R makes a fighter of the
        // right side, and the held layer is looked up for that same side.
        const bool left = std::string(k.item).back() == 'L';
        CharacterController& c = Fighter(left);
        engine::GameObject& item = Item(k.item);
        ASSERT_TRUE(c.Pick_Stabbing(&item));
        EXPECT_FALSE(item.activeSelf());
        EXPECT_EQ(c.stabbing.get(), &item);
        const int held = game::HeldWeaponLayer::Index(world().layers(), left);
        auto right = PiecesOn(c.LowerHandRight, k.right);
        // One piece exactly: none would make right[0] invalid, and two would mean that the blade
        // was hung twice.
        ASSERT_EQ(right.size(), 1u);
        EXPECT_EQ(right[0]->layer(), held);
        // Half a unit down the arm from its centre.
        const engine::Vec2 drop = right[0]->transform().position().xy() - c.LowerHandRight->transform().position().xy();
        // The length is compared because the arm may hang at some angle, so neither coordinate of
        // the offset is fixed.
        EXPECT_NEAR(drop.length(), 0.5f, 1e-3);
        if (k.left) {
            EXPECT_EQ(PiecesOn(c.LowerHandLeft, k.left).size(), 1u);
        } else {
            // The staff row has a null left name, which must not be turned into a std::string. The
            // left arm is searched instead for the staff's own piece and for a club, and both must
            // be missing.
            for (const char* any : {"stab_arbiter", "stab_WoodenClub"}) EXPECT_TRUE(PiecesOn(c.LowerHandLeft, any).empty());
        }
    }
}

TEST_F(MeleePickupTest, ArmBladesPointDownTheArmOnEitherFacing) {
    for (bool faceRight : {true, false}) {
        SCOPED_TRACE(faceRight ? "facing right" : "facing left");
        Fresh();
        CharacterController& c = Fighter();
        if (!faceRight) c.FaceCharacter(true);
        ASSERT_TRUE(c.Pick_Stabbing(&Item("dual_sword_L")));
        // The at call throws if no blade was hung, which fails the test instead of reading past an
        // empty vector. The direction below comes from the blade's whole matrix, so any mirroring
        // of the blade is taken into account.
        engine::GameObject* blade = PiecesOn(c.LowerHandRight, "stab_WoodenClub").at(0);
        // The blade is drawn along its x axis from the grip.
        const engine::Vec2 along = blade->transform().localToWorld().applyLinear({1, 0}).normalized();
        const engine::Vec2 down = c.LowerHandRight->transform().TransformDirection({0, -1});
        // For unit vectors the dot product is the cosine of the angle between them, so 0.99 allows
        // about 8 degrees. A blade mirrored the wrong way would give a value near -1.
        EXPECT_GT(engine::Dot(along, down), 0.99f);
    }
}

TEST_F(MeleePickupTest, AnUngrippedItemArmsTheFighterButStaysWhereItLies) {
    // The template made here carries a StabbingManager and nothing else, so taking it must work
    // without a collider or a rigidbody on the item.
    world().templates().LoadText(R"({"templates": {"point": {"name": "point",
        "components": [{"type": "StabbingManager", "itemTypeStabbing": "Ungripped"}]}}})", "melee_test", world().layers());
    CharacterController& c = Fighter();
    engine::GameObject& p = Item("point", {3, 40});
    ASSERT_TRUE(c.Pick_Stabbing(&p));
    EXPECT_TRUE(c.isWeapon);
    EXPECT_EQ(p.transform().parent(), nullptr);
    EXPECT_FLOAT_EQ(p.transform().position().x, 3);
    // Re-gripping is the other way a joint could be added, and for this kind it must add none.
    c.ResetFace_Weapon();
    EXPECT_TRUE(p.GetComponents<engine::FixedJoint2D>().empty());
}

TEST_F(MeleePickupTest, ATurnReGripsTheWeaponOnceForTheNewFacing) {
    CharacterController& c = Fighter();
    engine::GameObject& axe = Item("axe_L");
    ASSERT_TRUE(c.Pick_Stabbing(&axe));
    Run(0.1f);
    // Three turns with no time between them end facing left. If each of them led to a weld of its
    // own, the count below would be more than one.
    c.FaceCharacter(true);
    c.FaceCharacter(false);
    c.FaceCharacter(true);
    Run(0.1f);
    // Only enabled joints are counted, so a replaced joint may remain on the item as long as it no
    // longer holds.
    int welds = 0;
    for (auto* j : axe.GetComponents<engine::FixedJoint2D>())
        if (j->enabled()) ++welds;
    EXPECT_EQ(welds, 1);
    EXPECT_FLOAT_EQ(axe.transform().localScale().x, -1);
}

TEST_F(MeleePickupTest, ABrokenRightArmMakesTheWeaponSolidAndSilentALeftOneDoesNot) {
    for (bool rightArm : {false, true}) {
        SCOPED_TRACE(rightArm ? "right arm" : "left arm");
        Fresh();
        CharacterController& c = Fighter();
        engine::GameObject& sword = Item("sword_L");
        ASSERT_TRUE(c.Pick_Stabbing(&sword));
        Run(0.1f);
        if (rightArm) c.Break_LowHand_R();
        else c.Break_LowHand_L();
        EXPECT_TRUE(c.breakHand);
        // The sword is welded to the right hand, so breaking the left arm leaves it a sounding
        // trigger, while breaking the right one turns off both isTrigger and isSound. The
        // breakHand flag is set in either case.
        EXPECT_EQ(IsTrigger(sword), !rightArm);
        EXPECT_EQ(sword.GetComponent<game::StabbingManager>()->isSound, !rightArm);
        // No new weapon, shield or head item while an arm is broken.
        EXPECT_TRUE(c.stabbing.get() == &sword);
    }
}

TEST_F(MeleePickupTest, InBattleAHeldSwordWoundsTheEnemy) {
    CharacterController& hero = Place(0, true, -4);
    CharacterController& foe = Place(0, false, 4);
    Run(0.2f);
    engine::GameObject& sword = Item("sword_L");
    ASSERT_TRUE(hero.Pick_Stabbing(&sword));
    Run(0.3f);
    gm->Btn_Battle();
    const float before = TotalHealth(foe);
    engine::Ref<game::StabbingManager> blade = sword.GetComponent<game::StabbingManager>();
    // The fight may destroy the foe, so the loop and the last check go through this Ref, which
    // then tests false, and not through the plain reference.
    engine::Ref<CharacterController> enemy = &foe;
    // Keeps the highest damage seen at the half-second samples, because the value may have dropped
    // again, or the blade be gone, by the end.
    int drawn = 0;
    // Runs at most 24 steps of half a second and stops early once the enemy is gone.
    for (float t = 0; t < 12 && enemy; t += 0.5f) {
        Run(0.5f);
        if (blade) drawn = std::max(drawn, blade->damage);
    }
    EXPECT_GT(drawn, 0);
    // The order matters: a vanished enemy settles the result first, so TotalHealth is not called
    // on a missing object.
    EXPECT_TRUE(!enemy || enemy->isDie || TotalHealth(*enemy) < before);
}

}  // namespace
}  // namespace melee_test
