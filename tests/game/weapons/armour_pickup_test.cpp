// Armour: the suits piece by piece with their offsets by facing and side, the walk speed of the
// heavy suits, the jetpack and broom rules (a pick-up that changes nothing stays free), the bonus
// given once, and the timed removal of pick-ups nobody takes.
#include <gtest/gtest.h>

#include "engine/physics/rigidbody.h"
#include "game/bodyparts/body_part.h"
#include "game/fighter/pickup_tables.h"
#include "game/weapons/melee/armor_manager.h"
#include "game/weapons/melee_fixture.h"

namespace melee_test {
namespace {

using game::ArmorKind;
using game::ArmorManager;

class ArmourTest : public MeleeTest {
protected:
    // The pieces a part wears, by name prefix.
    static std::vector<engine::GameObject*> Worn(const engine::Ref<engine::Rigidbody2D>& part, const std::string& prefix) {
        // Only direct children are looked at, and rfind from position 0 accepts a name only if it
        // starts with the prefix. So "Roman_" finds every Roman piece on the part, while
        // "Roman_Head" finds just that one.
        std::vector<engine::GameObject*> out;
        for (engine::Transform* t : part->transform().children())
            if (t->gameObject().name().rfind(prefix, 0) == 0) out.push_back(&t->gameObject());
        return out;
    }
    // Where a piece sits from its part, in world units along the part's own axes.
    static engine::Vec2 OffsetOf(const engine::GameObject& piece, const engine::Ref<engine::Rigidbody2D>& part) {
        // A child's local position is measured in its parent's scaled units, so it is multiplied
        // by the part's scale. A local x of 0.8 on a part scaled by 0.5 gives an offset of 0.4.
        const engine::Vec3 local = piece.transform().localPosition();
        const engine::Vec3 s = part->transform().localScale();
        return {local.x * s.x, local.y * s.y};
    }
    int PiecesWorn(const CharacterController& c, const std::string& prefix) {
        int n = 0;
        for (const auto& part : c.AllParts()) n += static_cast<int>(Worn(part, prefix).size());
        return n;
    }
};

TEST_F(ArmourTest, EverySuitPutsItsPiecesOnThePartsOfTheSameName) {
    struct Case {
        const char* item;
        const char* prefix;
        int pieces;
    };
    const Case cases[] = {
        {"armor_Military_L", "Military_", 12}, {"armor_Iron_L", "Iron_", 12},   {"armor_Leather_L", "Leather_", 12},
        {"armor_Samurai_L", "Samurai_", 12}, {"armor_Roman_L", "Roman_", 10}, {"armor_Persian_L", "Persian_", 12},
        {"armor_Star_L", "Star_", 12},       {"armor_China_L", "China_", 10}, {"armor_Mask_L", "Mask_", 10},
        {"armor_WW_L", "WW_", 12},           {"armor_Suit_L", "Suit_", 12},   {"armor_Dracula_L", "Dracula_", 12},
        {"armor_Doctor_L", "Doctor_", 10},   {"armor_Swat_L", "Swat_", 12},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.item);
        // Each suit needs an undressed fighter, because one that already wears a suit refuses the
        // next.
        Fresh();
        CharacterController& c = Fighter();
        engine::GameObject& item = Item(k.item);
        ASSERT_TRUE(c.Pick_Armor(&item));
        EXPECT_TRUE(c.isArmor);
        // The item taken is marked for destruction but not yet gone, which is why its component
        // can still be read on the next line.
        EXPECT_TRUE(item.destroyMarked());
        EXPECT_TRUE(item.GetComponent<ArmorManager>()->isPicked);
        // The Roman, China, Mask and Doctor suits have 10 pieces and the others 12. The total
        // catches a piece that is missing or put on twice, and the checks below catch one on the
        // wrong part.
        EXPECT_EQ(PiecesWorn(c, k.prefix), k.pieces);
        // Each piece on the part it is named after.
        EXPECT_EQ(Worn(c.Head, std::string(k.prefix) + "Head").size(), 1u);
        EXPECT_EQ(Worn(c.Belly, std::string(k.prefix) + "Belly").size(), 1u);
        // A second suit is refused and stays free.
        engine::GameObject& second = Item("armor_Iron_L");
        // The second suit is always the iron one, so the iron row also shows that a suit of the
        // same kind is refused.
        EXPECT_FALSE(c.Pick_Armor(&second));
        EXPECT_FALSE(second.destroyMarked());
    }
}

TEST_F(ArmourTest, OffsetsFollowTheFacingAndTheIronLegsTheSide) {
    struct Case {
        bool leftTeam, faceRight;
        const char* item;
        const char* piece;
        // A pointer to member lets each row name the part to look at, and it is applied to the
        // row's own fighter with c.*k.part.
        engine::Ref<engine::Rigidbody2D> CharacterController::*part;
        engine::Vec2 offset;
    };
    const Case cases[] = {
        {false, false, "armor_Roman_R", "Roman_Head", &CharacterController::Head, {0.4f, 0.4f}},
        {false, true, "armor_Roman_R", "Roman_Head", &CharacterController::Head, {-0.4f, 0.4f}},
        {false, false, "armor_Roman_R", "Roman_Hip", &CharacterController::Hip, {0.4f, 0.1f}},
        {true, true, "armor_Roman_L", "Roman_Hip", &CharacterController::Hip, {-0.4f, 0.1f}},
        {true, true, "armor_Iron_L", "Iron_LowerLegLeft", &CharacterController::LowerLegLeft, {0.1f, 0}},
        {true, false, "armor_Iron_L", "Iron_LowerLegLeft", &CharacterController::LowerLegLeft, {0.1f, 0}},
        {false, true, "armor_Iron_R", "Iron_LowerLegRight", &CharacterController::LowerLegRight, {-0.05f, 0}},
        {true, true, "armor_Samurai_L", "Samurai_Head", &CharacterController::Head, {0, 1}},
        {true, false, "armor_Doctor_L", "Doctor_Chest", &CharacterController::Chest, {-0.1f, 0}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.piece << (k.faceRight ? " facing right" : " facing left"));
        Fresh();
        CharacterController& c = Fighter(k.leftTeam);
        // The argument of FaceCharacter is true for left and false for right, hence the negation.
        // The fighter is turned before it dresses, because the offset depends on the facing at the
        // moment of the pick-up.
        if (c.isFaceR != k.faceRight) c.FaceCharacter(!k.faceRight);
        ASSERT_TRUE(c.Pick_Armor(&Item(k.item)));
        auto pieces = Worn(c.*k.part, k.piece);
        ASSERT_EQ(pieces.size(), 1u);
        // The Roman head piece moves from 0.4 to -0.4 when the fighter faces right, whereas the
        // iron left leg of the left team stays at 0.1 either way.
        const engine::Vec2 off = OffsetOf(*pieces[0], c.*k.part);
        EXPECT_NEAR(off.x, k.offset.x, 1e-3);
        EXPECT_NEAR(off.y, k.offset.y, 1e-3);
        // Drawn mirrored when put on facing left, and mirrored again with the part when it turns.
        EXPECT_EQ(pieces[0]->transform().lossyScale().x < 0, !k.faceRight);
        // Passing faceRight without the negation turns the fighter the other way, so the sign of
        // the drawn scale must flip. The piece has to follow its part without being put on again.
        c.FaceCharacter(k.faceRight);
        EXPECT_EQ(pieces[0]->transform().lossyScale().x < 0, k.faceRight);
    }
}

TEST_F(ArmourTest, HeavySuitsSlowTheWalkBySkin) {
    struct Case {
        const char* item;
        int skin;  // 0 human, 1 robot, 2 bamboo, 3 skeleton
        float walk;
    };
    const Case cases[] = {
        {"armor_Iron_L", 1, 0.29f}, {"armor_Iron_L", 2, 0.33f}, {"armor_Iron_L", 3, 0.3f},
        {"armor_Samurai_L", 2, 0.34f}, {"armor_Star_L", 2, 0.34f}, {"armor_Star_L", 0, 0.31f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.item << " skin " << k.skin);
        Fresh();
        CharacterController& c = Fighter(true, k.skin);
        ASSERT_TRUE(c.Pick_Armor(&Item(k.item)));
        EXPECT_FLOAT_EQ(c.speedAnim, k.walk);
    }
    Fresh();
    CharacterController& c = Fighter();
    // The speed is read before dressing and not written as a number, so the check says that
    // leather leaves it alone, whatever the skin's own speed is.
    const float walk = c.speedAnim;
    ASSERT_TRUE(c.Pick_Armor(&Item("armor_Leather_L")));
    EXPECT_FLOAT_EQ(c.speedAnim, walk);
}

TEST_F(ArmourTest, AJetpackIsEquipmentAndAPickUpThatChangesNothingStaysFree) {
    // Jetpack, then a suit: both work.
    CharacterController& c = Fighter();
    engine::GameObject& pack = Item("armor_JetPack_L");
    ASSERT_TRUE(c.Pick_Armor(&pack));
    EXPECT_TRUE(c.isJetPack);
    // The jetpack has its own flag and leaves isArmor false, which is what keeps the place for a
    // suit open. The order matters: a suit put on first shuts the jetpack out, as the second part
    // shows.
    EXPECT_FALSE(c.isArmor);
    EXPECT_TRUE(c.jetPack->activeSelf());
    // A second jetpack changes nothing: refused, free, and suits stay open.
    engine::GameObject& again = Item("armor_JetPack_L");
    EXPECT_FALSE(c.Pick_Armor(&again));
    // A refused item must not be marked as picked. The timed removal passes over picked items, so
    // a wrong mark would leave it lying in the match.
    EXPECT_FALSE(again.GetComponent<ArmorManager>()->isPicked);
    EXPECT_FALSE(c.isArmor);
    ASSERT_TRUE(c.Pick_Armor(&Item("armor_Suit_L")));
    EXPECT_TRUE(c.isArmor);

    // A suit, then a jetpack: refused.
    Fresh();
    CharacterController& d = Fighter();
    ASSERT_TRUE(d.Pick_Armor(&Item("armor_WW_L")));
    engine::GameObject& late = Item("armor_JetPack_L");
    EXPECT_FALSE(d.Pick_Armor(&late));
    EXPECT_FALSE(d.isJetPack);
    EXPECT_FALSE(late.destroyMarked());

    // With a book: no jetpack, no broom, and nothing marked.
    Fresh();
    CharacterController& e = Fighter();
    // The flag is set by hand, so the rule is tested without going through the pick-up of a book.
    e.isBookMagic = true;
    for (const char* name : {"armor_JetPack_L", "armor_Broom_L"}) {
        engine::GameObject& item = Item(name);
        EXPECT_FALSE(e.Pick_Armor(&item));
        EXPECT_FALSE(item.GetComponent<ArmorManager>()->isPicked);
        EXPECT_FALSE(item.destroyMarked());
    }
    EXPECT_FALSE(e.isArmor || e.isJetPack || e.isBroom);
}

TEST_F(ArmourTest, ABookKindPickUpDressesNothingAndIsNotTaken) {
    // This template is an armour pick-up whose item is a book kind, so it gets as far as
    // Pick_Armor but has no pieces to put on. The call must return false and leave both fighter
    // and item unmarked.
    world().templates().LoadText(R"({"templates": {"bookArmour": {"name": "bookArmour",
        "components": [{"type": "ArmorManager", "item": "bookMagic"}]}}})", "armour_test", world().layers());
    CharacterController& c = Fighter();
    engine::GameObject& item = Item("bookArmour");
    EXPECT_FALSE(c.Pick_Armor(&item));
    EXPECT_FALSE(c.isArmor);
    EXPECT_FALSE(item.GetComponent<ArmorManager>()->isPicked);
}

TEST_F(ArmourTest, DressingStandsAFighterBeforeTheBattleAndRestartsItsBattleDuringIt) {
    CharacterController& c = Fighter();
    // Turning the fighter also starts its walk, and a Move_R other than 0 means that the walk is
    // running. Dressing must bring it back to 0 and must not start an attack before the battle.
    c.FaceCharacter(false);  // walking
    ASSERT_NE(c.Move_R, 0u);
    ASSERT_TRUE(c.Pick_Armor(&Item("armor_Iron_L")));
    EXPECT_EQ(c.Move_R, 0u);
    EXPECT_FALSE(c.isAttack);

    Fresh();
    CharacterController& d = Fighter();
    // The fighter gets an opponent on the other side before the battle is started.
    Fighter(false);
    gm->Btn_Battle();
    Run(0.1f);
    // The attack flag is cleared by hand, so when it is true after the pick-up, the dressing has
    // set it again. The pending timed call shows that the battle routine was restarted too.
    d.isAttack = false;
    ASSERT_TRUE(d.Pick_Armor(&Item("armor_Iron_L")));
    EXPECT_TRUE(d.isAttack);
    EXPECT_TRUE(d.IsInvoking());
}

TEST_F(ArmourTest, TheBonusGoesToTheFirstOverlappingPartOnceAndToTheTaker) {
    engine::GameObject& item = Item("armor_Samurai_R");
    ArmorManager& m = *item.GetComponent<ArmorManager>();
    engine::GameObject& ground = Target("ground");
    // The ground has nothing that takes armour, so touching it must not use up the bonus, and the
    // counter stays at 0.
    m.OnTriggerEnter2D(ColliderOf(ground));
    EXPECT_EQ(m.i, 0);
    engine::GameObject& a = Target("a");
    engine::GameObject& b = Target("b");
    auto* first = a.AddComponent<StabTarget>();
    auto* second = b.AddComponent<StabTarget>();
    m.OnTriggerEnter2D(ColliderOf(a));
    // The bonus went to the first target, so the second gets nothing, although it could take
    // armour as well.
    m.OnTriggerEnter2D(ColliderOf(b));
    EXPECT_EQ(first->armour, (std::vector<int>{m.health}));
    EXPECT_TRUE(second->armour.empty());

    CharacterController& c = Fighter();
    const float before = TotalHealth(c);
    engine::GameObject& suit = Item("armor_Star_L");
    const int bonus = suit.GetComponent<ArmorManager>()->health;
    ASSERT_TRUE(c.Pick_Armor(&suit));
    // The taker's own head touches the suit after the pick-up, which must not pay the bonus again.
    // With a bonus of 10, the total rises by 12 times 10, that is 120, and not by 130.
    suit.GetComponent<ArmorManager>()->OnTriggerEnter2D(*CharacterController::PartOf(c.Head)->GetComponent<engine::Collider2D>());
    EXPECT_FLOAT_EQ(TotalHealth(c), before + 12 * bonus);
}

TEST_F(ArmourTest, PickUpsNobodyTakesGoAfterSevenSecondsAJetpackAfterFour) {
    // The items lie far apart and high up, away from anything that could take them. The references
    // become empty when their objects are destroyed, so they can be tested after the removal.
    engine::Ref<engine::GameObject> suit = &Item("armor_China_L", {-30, 30});
    engine::Ref<engine::GameObject> pack = &Item("armor_JetPack_R", {30, 30});
    engine::GameObject& taken = Item("armor_Suit_L", {0, 30});
    // Marking this one as picked must stop its timed removal, so it is still there after the
    // others have gone.
    taken.GetComponent<ArmorManager>()->isPicked = true;
    // The waits add up to 3.9, 4.1, 6.9 and 7.1 s, one check on each side of the jetpack's 4 s and
    // of the suit's 7 s.
    Run(3.9f);
    EXPECT_TRUE(pack);
    Run(0.2f);
    EXPECT_FALSE(pack);
    Run(2.8f);
    EXPECT_TRUE(suit);
    Run(0.2f);
    EXPECT_FALSE(suit);
    EXPECT_FALSE(taken.destroyMarked());
}

}  // namespace
}  // namespace melee_test
