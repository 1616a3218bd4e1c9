// The magic side change: its 3 s delay and what holds it back (a book that goes first, death,
// ice; never the fighter's own restarts), the new side's pictures, layers, tags and events, and
// the match board's counts and lists moving with the fighter.
#include <gtest/gtest.h>

#include "engine/core/layers.h"
#include "engine/render/sprite_renderer.h"
#include "game/core/game_manager.h"
#include "game/fighter/freezing.h"
#include "game/fighter/item_search.h"
#include "game/fighter/magic_sprites.h"
#include "game/fighter/pending_side_change.h"
#include "game/weapons/magic/magic_fixture.h"

namespace magic_test {
namespace {

class SideChangeTest : public MagicTest {
protected:
    // A book's request on `target` by a stand-in book that the test can take away.
    engine::Component& Book() {
        engine::GameObject& o = world().CreateObject("book");
        return *o.AddComponent<melee_test::StabTarget>();
    }
    bool Turned(const CharacterController& c, bool wasLeft) const { return c.isPlayer_Left != wasLeft; }
};

// Asked at 0 s, the book taken away at `release` (never when negative): where the fighter stands
// at 2.9 s, 3.1 s and 7.1 s.
TEST_F(SideChangeTest, TheChangeFollowsThreeSecondsAfterTheAskingUnlessTheBookWentFirst) {
    struct Case {
        float release;
        bool at29, at31, at71;
    };
    for (Case k : {Case{-1, false, true, true}, Case{1, false, false, false}, Case{4, false, true, false}}) {
        SCOPED_TRACE(k.release);
        Fresh();
        CharacterController& c = Fighter(false, 0, 10);
        engine::Component& book = Book();
        c.Magic_Right(&book);
        auto releaseBook = [&] {
            // What a book does as it goes: withdraw, or send its target back.
            if (!game::PendingSideChange::Of(c).Withdraw(&book)) c.Magic_Left();
            world().Destroy(&book.gameObject());
        };
        float t = 0;
        auto until = [&](float when) {
            for (; t < when; t += kFrame) {
                if (k.release >= 0 && t < k.release && t + kFrame >= k.release) releaseBook();
                world().Frame(kFrame);
            }
        };
        until(2.9f);
        EXPECT_EQ(Turned(c, false), k.at29);
        until(3.1f);
        EXPECT_EQ(Turned(c, false), k.at31);
        until(7.1f);
        EXPECT_EQ(Turned(c, false), k.at71);
    }
}

TEST_F(SideChangeTest, ThePendingChangeOutlivesTheFightersOwnRestartsButNotDeathOrIce) {
    struct Case {
        const char* what;
        void (*meanwhile)(CharacterController&);
        bool turns;
    };
    const Case cases[] = {
        {"battle start", [](CharacterController& c) { c.Battle_R(); }, true},
        {"item search stop", [](CharacterController& c) { game::ItemSearch::Of(c).CancelAll(); }, true},
        {"death", [](CharacterController& c) { c.Die(); }, false},
        {"ice", [](CharacterController& c) { c.ICE_Attack(); }, false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Fresh();
        CharacterController& c = Fighter(false, 0, 10);
        c.Magic_Right(&Book());
        Run(2.5f);
        k.meanwhile(c);
        Run(0.8f);
        EXPECT_EQ(c.isPlayer_Left, k.turns);
    }
}

TEST_F(SideChangeTest, ATurnedFighterWearsTheNewSidesColoursLayersAndTags) {
    CharacterController& c = Fighter(true, 0, -10);
    c.MagicChange_Left();
    ASSERT_FALSE(c.isPlayer_Left);
    const engine::Layers& layers = world().layers();
    EXPECT_EQ(c.gameObject().tag(), "FighterR");
    EXPECT_EQ(c.LowerHandLeft->gameObject().tag(), "BlowL");  // its fists now hurt the left side
    EXPECT_EQ(layers.Name(c.Belly->gameObject().layer()), "PlayerR");
    // The shirt shows the red side's colour, through the part's own copy so wounds still paint.
    const engine::Sprite& shown = *c.Belly->GetComponent<engine::SpriteRenderer>()->currentSprite();
    const engine::SpritePtr red = game::MagicSprite(world().templates(), "Ragdoll_R/Belly");
    const engine::SpritePtr blue = game::MagicSprite(world().templates(), "Ragdoll_L/Belly");
    ASSERT_TRUE(red && blue);
    const int x = shown.rect.x + shown.rect.width / 2, y = shown.rect.y + shown.rect.height / 2;
    EXPECT_EQ(shown.texture->GetPixel32(x, y), red->texture->GetPixel32(x, y));
    EXPECT_NE(shown.texture->GetPixel32(x, y), blue->texture->GetPixel32(x, y));
    EXPECT_NE(shown.texture, red->texture);
}

// Other fighters of both sides stay in every event; the turned one answers its new side's.
TEST_F(SideChangeTest, OnlyTheTurnedFightersHandlersMoveBetweenTheEvents) {
    CharacterController& turned = Fighter(true, 0, -10);
    Fighter(true, 1, -20);
    Fighter(false, 0, 10);
    const size_t before = gm->m_FindGun_L.size();
    turned.MagicChange_Left();
    for (bool left : {true, false})
        for (engine::Event* e : gm->SideEvents(left)) EXPECT_GE(e->size(), 2u);
    EXPECT_EQ(gm->m_FindGun_L.size(), before);  // withdrawn and subscribed again, both sides
    Battle();
    Run(0.5f);
    EXPECT_TRUE(turned.isAttack);  // it started with the right side
}

TEST_F(SideChangeTest, TheBoardCountsAndListsFollowTheFighterAndItsSideMayLoseOnce) {
    CharacterController& only = Fighter(true, 0, -10);
    CharacterController& red = Fighter(false, 0, 10);
    const int lefties = board->numCharacter;
    Battle();
    Run(0.2f);
    only.MagicChange_Left();
    EXPECT_EQ(board->value_Left, 0);
    EXPECT_EQ(board->value_Right, 2);
    EXPECT_EQ(board->numCharacter, lefties - 1);
    EXPECT_EQ(board->listObject_Right.size(), 2u);
    EXPECT_TRUE(board->listObject_Left.empty());
    Run(0.05f);  // the board decides after the frame's removals
    EXPECT_TRUE(board->panelRightWins->activeSelf());
    // And back: the count returns, the result stays the one already shown.
    only.MagicChange_Right();
    Run(0.05f);
    EXPECT_EQ(board->value_Left, 1);
    EXPECT_FALSE(board->panelLeftWins->activeSelf());
    // Clearing the left side removes the fighter that now fights for it.
    engine::Ref<engine::GameObject> back(&only.gameObject()), other(&red.gameObject());
    board->RemoveObject_Left();
    Run(0.1f);
    EXPECT_FALSE(back);
    EXPECT_TRUE(other);
}

TEST_F(SideChangeTest, ARiderOnABroomStaysAndAJetpackWearerTurns) {
    CharacterController& broom = Fighter(false, 0, 10);
    CharacterController& jet = Fighter(false, 1, 20);
    ASSERT_TRUE(broom.MountBroom(nullptr));
    ASSERT_TRUE(jet.PutOnJetpack(nullptr));
    broom.MagicChange_Right();
    jet.MagicChange_Right();
    EXPECT_FALSE(broom.isPlayer_Left);
    EXPECT_TRUE(jet.isPlayer_Left);
}

}  // namespace
}  // namespace magic_test
