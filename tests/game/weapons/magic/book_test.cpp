// The magic book: its search from the battle start, the spell on the first enemy, the immune
// book holder, a rider that stays, two books on one target, and the book going.
#include <gtest/gtest.h>

#include "game/weapons/magic/book_magic.h"
#include "game/weapons/magic/magic_fixture.h"

namespace magic_test {
namespace {

using game::BookMagic;

class BookTest : public MagicTest {
protected:
    // A fighter of `left` at x holding its book.
    BookMagic& Holder(bool left, float x, CharacterController** who = nullptr) {
        CharacterController& c = Fighter(left, 0, x);
        engine::GameObject& item = Item(left ? "bookMagic_L" : "bookMagic_R", At(c.Belly));
        EXPECT_TRUE(c.Pick_Ranged(&item));
        if (who) *who = &c;
        return *c.bookMagic->GetComponent<BookMagic>();
    }
};

TEST_F(BookTest, FromTheBattleStartTheBookTurnsAnEnemyWhichFightsForItsSideUntilTheBookGoes) {
    CharacterController* holder = nullptr;
    BookMagic& book = Holder(true, -10, &holder);
    CharacterController& enemy = Fighter(false, 0, 30);
    Fighter(false, 1, 40);
    Run(2);
    EXPECT_FALSE(book.spellTarget);  // nothing before the battle
    Battle();
    Run(1.1f);
    ASSERT_TRUE(book.spellTarget);
    CharacterController& target = *book.spellTarget;
    EXPECT_TRUE(book.isMagic);
    EXPECT_TRUE(target.spellAura->activeSelf());
    Run(3);
    EXPECT_TRUE(target.isPlayer_Left);
    EXPECT_EQ(board->value_Left, 2);
    // The holder goes; its book sends the target back 3 s later and hides the aura.
    world().Destroy(&holder->gameObject());
    Run(0.1f);
    EXPECT_FALSE(target.spellAura->activeSelf());
    Run(3.1f);
    EXPECT_FALSE(target.isPlayer_Left);
    (void)enemy;
}

TEST_F(BookTest, ABookHolderIsNeverTurnedYetTheBookIsSpentOnIt) {
    BookMagic& rightBook = Holder(false, 10, nullptr);
    CharacterController* leftFighter = nullptr;
    Holder(true, -10, &leftFighter);
    Battle();
    Run(4.5f);
    EXPECT_EQ(rightBook.spellTarget.get(), leftFighter);
    EXPECT_TRUE(rightBook.isMagic);
    EXPECT_TRUE(leftFighter->isPlayer_Left);
    EXPECT_FALSE(leftFighter->spellAura->activeSelf());
}

TEST_F(BookTest, AMountedTargetShowsTheSpellButStays) {
    BookMagic& book = Holder(true, -10);
    CharacterController& rider = Fighter(false, 0, 10);
    ASSERT_TRUE(rider.MountBroom(nullptr));
    Battle();
    Run(4.5f);
    EXPECT_EQ(book.spellTarget.get(), &rider);
    EXPECT_TRUE(rider.spellAura->activeSelf());
    EXPECT_FALSE(rider.isPlayer_Left);
}

TEST_F(BookTest, TwoBooksOnOneTargetTurnItOnce) {
    BookMagic& a = Holder(true, -10);
    BookMagic& b = Holder(true, -20);
    CharacterController& target = Fighter(false, 0, 10);
    Battle();
    Run(4.5f);
    EXPECT_EQ(a.spellTarget.get(), &target);
    EXPECT_EQ(b.spellTarget.get(), &target);
    EXPECT_TRUE(target.isPlayer_Left);
    EXPECT_EQ(board->value_Left, 3);
    EXPECT_EQ(board->value_Right, 0);
}

// Going before its spell has taken effect, the book takes its spell back: no change, no return.
TEST_F(BookTest, ABookThatGoesBeforeItsSpellTookEffectLeavesTheTargetAsItWas) {
    CharacterController* holder = nullptr;
    BookMagic& book = Holder(true, -10, &holder);
    Fighter(false, 0, 10);
    Fighter(false, 1, 20);
    Battle();
    Run(1.5f);
    ASSERT_TRUE(book.spellTarget);
    CharacterController& target = *book.spellTarget;
    world().Destroy(&holder->gameObject());
    Run(8);
    EXPECT_FALSE(target.isPlayer_Left);
    EXPECT_EQ(board->value_Right, 2);
}

TEST_F(BookTest, ABookThatGoesLeavesEveryOtherSubscriberInTheEvents) {
    CharacterController* holder = nullptr;
    Holder(true, -10, &holder);
    Fighter(true, 1, -20);
    Fighter(false, 0, 10);
    world().Destroy(&holder->gameObject());
    Run(0.1f);
    for (bool left : {true, false})
        for (engine::Event* e : gm->SideEvents(left)) EXPECT_GE(e->size(), 2u);
}

}  // namespace
}  // namespace magic_test
