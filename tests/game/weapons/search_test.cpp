// The item search: radii, sides, the check that notices a lost item, and what it cancels.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/transform.h"
#include "game/fighter/fighter_fixture.h"
#include "game/bodyparts/item_markers.h"
#include "game/bodyparts/part_tags.h"
#include "game/fighter/item_search.h"

namespace {

using game::ItemKind;
using game::ItemSearch;

// A free item as the search sees it: a tag, a marker and the taken flag.
struct TestGun : engine::Component, game::IRangedItem, game::IShieldItem, game::ISearchableItem {
    // Tests set this to play the part of another fighter taking the item.
    bool picked = false;
    bool IsPicked() const override { return picked; }
};

class SearchTest : public fighter_test::FighterTest {
protected:
    // The tag is built from kind and side, which is how one scan can pass over items of another
    // kind or of the other side.
    engine::GameObject& Item(ItemKind kind, bool left, engine::Vec2 at) {
        engine::GameObject& o = world().CreateObject("item");
        o.SetTag(game::FreeItemTag(kind, left));
        o.AddComponent<TestGun>();
        o.transform().SetPosition(engine::Vec3{at, 0});
        return o;
    }
    // The search measures distance from the lower right leg, so items placed relative to this
    // point lie at exact distances.
    static engine::Vec2 Leg(const game::CharacterController& c) { return c.LowerLegRight->position(); }
};

struct RadiusCase {
    ItemKind kind;
    float distance;
    bool walks;
};

TEST_F(SearchTest, WalksOnlyToItemsInsideTheKindsRadius) {
    // The limit itself is outside: a gun at 14.9 is walked to and one at 15.0 is not, and likewise
    // with 7 for shields and 10 for blades. For pets the rows only place the limit above 14.9 and
    // no higher than 20.
    const RadiusCase cases[] = {
        {ItemKind::Gun, 14.9f, true},    {ItemKind::Gun, 15.0f, false},  {ItemKind::Shield, 6.9f, true},
        {ItemKind::Shield, 7.0f, false}, {ItemKind::Stabbing, 9.9f, true}, {ItemKind::Stabbing, 10.0f, false},
        {ItemKind::Pet, 14.9f, true},    {ItemKind::Pet, 20.0f, false},  {ItemKind::Bomb, 14.9f, true},
    };
    for (const RadiusCase& rc : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(rc.kind) << " at " << rc.distance);
        NewWorld();
        SetUp();
        game::CharacterController& c = Place(0, true, 0);
        Run(0.1f);
        engine::GameObject& item = Item(rc.kind, true, Leg(c) + engine::Vec2{rc.distance, 0});
        ItemSearch& s = ItemSearch::Of(c);
        s.Find(rc.kind);
        EXPECT_EQ(s.state(rc.kind).walking, rc.walks);
        // An item out of range must not be kept as the target either, so both sides of this
        // comparison are false for it.
        EXPECT_EQ(s.state(rc.kind).target == &item, rc.walks);
        // The item lies to the right of the leg, so a fighter who walks must also have turned
        // right.
        if (rc.walks) {
            EXPECT_TRUE(c.isFaceR);
        }
    }
}

// A shield holder looking for a blade keeps its shield arm raised on the side it faces, on both
// sides and also when a jetpack, not its own parts, mirrors it.
TEST_F(SearchTest, TheShieldArmStaysRaisedWhereTheFighterFaces) {
    for (bool left : {true, false})
        for (bool jetpack : {false, true}) {
            SCOPED_TRACE(testing::Message() << (left ? "blue" : "red") << (jetpack ? " with a jetpack" : ""));
            NewWorld();
            SetUp();
            game::CharacterController& c = Place(0, left, 0);
            Run(0.1f);
            if (jetpack) {
                ASSERT_TRUE(c.PutOnJetpack(nullptr));
            }
            c.isShield = true;
            ItemSearch::Of(c).Find(ItemKind::Stabbing);
            // The expected angle changes sign with the side: 90 for the left side's fighter and
            // -90 for the right side's, with or without the jetpack.
            EXPECT_FLOAT_EQ(game::CharacterController::Target(c.LowerHandLeft), left ? 90.0f : -90.0f);
        }
}

TEST_F(SearchTest, PetFarAwayIsRecordedButNotWalkedTo) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    Item(ItemKind::Gun, true, Leg(c) + engine::Vec2{40, 0});  // another kind, ignored
    Item(ItemKind::Pet, true, Leg(c) + engine::Vec2{50, 0});
    Item(ItemKind::Pet, true, Leg(c) + engine::Vec2{20, 0});
    ItemSearch& s = ItemSearch::Of(c);
    s.Find(ItemKind::Pet);
    ASSERT_TRUE(s.state(ItemKind::Pet).list.has_value());
    EXPECT_EQ(s.state(ItemKind::Pet).list->size(), 2u);
    // The list holds the two pets in the order they were made, so index 1 is the one at 20, nearer
    // than the one at 50. The choice is recorded even though it is too far to start a walk.
    EXPECT_EQ(s.state(ItemKind::Pet).index, 1);
    EXPECT_FALSE(s.state(ItemKind::Pet).walking);
}

TEST_F(SearchTest, ItemStraightAboveTheLegTurnsTheFighterLeft) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    Item(ItemKind::Gun, true, Leg(c) + engine::Vec2{0, 3});
    ItemSearch::Of(c).Find(ItemKind::Gun);
    // With no horizontal difference the item does not count as being to the right, so the tie goes
    // to the left.
    EXPECT_FALSE(c.isFaceR);
    EXPECT_TRUE(ItemSearch::Of(c).state(ItemKind::Gun).walking);
}

TEST_F(SearchTest, FighterSearchesOnlyItsOwnSidesItems) {
    game::CharacterController& left = Place(0, true, -5);
    Run(0.1f);
    Item(ItemKind::Gun, false, Leg(left) + engine::Vec2{3, 0});
    ItemSearch& s = ItemSearch::Of(left);
    // Clears the searches begun at set-up, so that HasPendingWork tells only what the next calls
    // start.
    s.CancelAll();
    // The right side's call must do nothing on a fighter of the left side.
    left.WaitGun_R();
    EXPECT_FALSE(s.HasPendingWork());
    left.WaitGun_L();
    // The finder runs one second after the call, so 1.1 s is enough for one scan.
    Run(1.1f);
    EXPECT_FALSE(s.state(ItemKind::Gun).walking);  // the right side's gun is not seen
    // The list has a value only after a scan, so this shows that the search ran and found nothing,
    // not that it had yet to start.
    EXPECT_TRUE(s.state(ItemKind::Gun).list.has_value());
}

TEST_F(SearchTest, SetUpSearchWalksToAGunAndTakesNoShieldedRoute) {
    // The gun exists before the fighter, so the search that begins at set-up finds it without any
    // event being raised.
    engine::GameObject& gun = Item(ItemKind::Gun, true, {8, 0});
    game::CharacterController& c = Place(0, true, 0);
    Run(1.2f);
    EXPECT_TRUE(ItemSearch::Of(c).state(ItemKind::Gun).target == &gun);
    EXPECT_TRUE(c.isFaceR);
    EXPECT_FALSE(c.isBattle);
}

TEST_F(SearchTest, GunTakenByAnotherStopsTheWalkAndSearchesAgainKeepingBattleTimers) {
    engine::GameObject& gun = Item(ItemKind::Gun, true, {8, 0});
    game::CharacterController& c = Place(0, true, 0);
    Run(1.2f);
    ItemSearch& s = ItemSearch::Of(c);
    ASSERT_TRUE(s.state(ItemKind::Gun).walking);
    // This idle timer must outlive the end of the walk: stopping a search may cancel the search's
    // own timers but not the others on the fighter.
    c.InvokeRepeating([] {}, 0.3f, 0.3f);  // stands for the fighter's enemy check

    gun.GetComponent<TestGun>()->picked = true;
    // The repeated check has to notice the taken gun within 0.12 s, well before the next scan is
    // due.
    Run(0.12f);
    EXPECT_FALSE(s.state(ItemKind::Gun).walking);
    // The list is emptied but still present, which differs from the empty optional of a kind not
    // yet scanned.
    EXPECT_TRUE(s.state(ItemKind::Gun).list->empty());
    EXPECT_EQ(s.state(ItemKind::Gun).finderDue.size(), 1u);  // searched again in 1 s
    EXPECT_TRUE(c.IsInvoking());
    // Zero in both handles means that no walk is running in either direction.
    EXPECT_EQ(c.Move_L, 0u);
    EXPECT_EQ(c.Move_R, 0u);
}

TEST_F(SearchTest, ReTaggedOrVanishedItemStopsTheWalk) {
    for (bool vanish : {false, true}) {
        SCOPED_TRACE(vanish ? "vanished" : "re-tagged");
        NewWorld();
        SetUp();
        engine::GameObject& gun = Item(ItemKind::Gun, true, {8, 0});
        game::CharacterController& c = Place(0, true, 0);
        Run(1.2f);
        ItemSearch& s = ItemSearch::Of(c);
        ASSERT_TRUE(s.state(ItemKind::Gun).walking);
        // Neither branch touches the picked flag, so the check must also react to a lost object
        // and to a changed tag.
        if (vanish) world().Destroy(&gun);
        else gun.SetTag(game::PartTags::For(true).rangedTaken);
        Run(0.15f);
        EXPECT_FALSE(s.state(ItemKind::Gun).walking);
        EXPECT_EQ(c.Move_R, 0u);
    }
}

TEST_F(SearchTest, PetTakenByAnotherIsNotSearchedAgain) {
    engine::GameObject& pet = Item(ItemKind::Pet, true, {8, 0});
    game::CharacterController& c = Place(0, true, 0);
    Run(1.2f);
    ItemSearch& s = ItemSearch::Of(c);
    ASSERT_TRUE(s.state(ItemKind::Pet).walking);
    world().Destroy(&pet);
    Run(0.15f);
    EXPECT_FALSE(s.state(ItemKind::Pet).walking);
    // A lost gun leads to another scan a second later; a lost pet leaves neither a scan nor a
    // check waiting.
    EXPECT_FALSE(s.HasPendingWork());
}

TEST_F(SearchTest, StaleIndexNeverPicksAnotherItem) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    // The far shield is made first and takes index 0, so the near one gets index 1. Once the near
    // one is gone, an index kept from the first scan would no longer match the list.
    engine::GameObject& far = Item(ItemKind::Shield, true, Leg(c) + engine::Vec2{30, 0});
    engine::GameObject& near = Item(ItemKind::Shield, true, Leg(c) + engine::Vec2{3, 0});
    ItemSearch& s = ItemSearch::Of(c);
    s.Find(ItemKind::Shield);
    ASSERT_EQ(s.state(ItemKind::Shield).index, 1);
    // The chosen shield goes; the check stops the walk once and a later scan that chooses
    // nothing leaves no target behind for the check to confuse with the far one.
    world().Destroy(&near);
    Run(0.15f);
    EXPECT_FALSE(s.state(ItemKind::Shield).walking);
    // The remaining shield is 30 away, beyond the radius of 7, so a new scan must not start a
    // walk.
    s.Find(ItemKind::Shield);
    EXPECT_FALSE(s.state(ItemKind::Shield).walking);
    EXPECT_TRUE(far.activeInHierarchy());
}

TEST_F(SearchTest, RepeatedItemEventsAddFinderRunsButOneCheck) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    ItemSearch& s = ItemSearch::Of(c);
    // Each event queues one more finder run, while the check that watches the target is shared and
    // must not multiply.
    for (int k = 0; k < 3; ++k) gm->m_FindGun_L.Raise();
    EXPECT_EQ(s.state(ItemKind::Gun).finderDue.size(), 4u);  // set-up + three events
    EXPECT_TRUE(s.state(ItemKind::Gun).checking);
}

TEST_F(SearchTest, BattleStartEndsTheSearchesAndDeathToo) {
    Item(ItemKind::Gun, true, {8, 0});
    game::CharacterController& c = Place(0, true, 0);
    Run(0.2f);
    ItemSearch& s = ItemSearch::Of(c);
    // Without this the later checks could pass simply because nothing had been waiting.
    ASSERT_TRUE(s.HasPendingWork());
    c.Battle_L();
    EXPECT_FALSE(s.HasPendingWork());
    // A new search is started after the battle call, so that Die has something of its own to
    // cancel.
    c.WaitGun_L();
    c.Die();
    Run(0.1f);
    EXPECT_FALSE(s.HasPendingWork());
}

TEST_F(SearchTest, ShieldSearchNeedsAFreeLeftHand) {
    game::CharacterController& c = Place(0, true, 0);
    Run(0.1f);
    ItemSearch& s = ItemSearch::Of(c);
    s.CancelAll();
    // Riding alone bars the shield search, and clearing the flag is enough to allow it again.
    c.isPetMounts = true;  // riding, bare hands
    c.WaitShield_L();
    EXPECT_FALSE(s.HasPendingWork());
    c.isPetMounts = false;
    c.WaitShield_L();
    EXPECT_TRUE(s.state(ItemKind::Shield).checking);
    s.CancelAll();
    c.isShield = true;  // a shield bars the gun search
    c.WaitGun_L();
    EXPECT_FALSE(s.HasPendingWork());
}

}  // namespace
