// The drawer's 118 buttons, driven row by row from the item table.
#include <gtest/gtest.h>

#include "game/core/item_table.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "match_fixture.h"

namespace {

using game::InterstitialRule;
using game::ItemRow;
using game::PlayerData;

// Presses drawer buttons by handler name through PressItem and reads what each press leaves
// behind: selection flags, markers, the price in coinCurrent, and the logs of labels, events and
// interstitials. Two tests walk the whole item table, so a new row is covered without a new case;
// the others pin down single items. The logs grow from press to press, so a test empties them
// before the press it checks.
class ItemSelectorTest : public testing_support::MatchTest {
protected:
    // Counts the flags that are set. A count of 1 together with the row's own flag proves that no
    // other item is selected.
    int SetFlags() const {
        int n = 0;
        for (bool f : gm->selection) n += f;
        return n;
    }
    const game::TextManager& text() const { return tables_->dataText.text; }
};

TEST_F(ItemSelectorTest, EveryRowSelectsThenDeselectsItsOwnItem) {
    // With the tutorial unfinished, tutorial items such as "Fighter_Human" ask for no
    // interstitial, and the count of two per row below would not hold for them.
    PlayerData::SetTutorialDone(1);
    OpenMatch("free");
    engine::GameObject& button = Button();
    for (const ItemRow& row : tables_->items.rows()) {
        SCOPED_TRACE(row.handler);
        // Each row starts with nothing selected. The price is not reset by this, which is why it
        // is compared with the row's own price.
        gm->ResetData();
        if (row.reward) board->lock(*row.reward) = false;  // the locked press has its own test
        interstitials = 0;
        events.clear();
        labels->shown.clear();
        const int price = text().Price(row.priceField);

        ASSERT_TRUE(gm->PressItem(row.handler, &button));
        EXPECT_EQ(SetFlags(), 1);
        EXPECT_TRUE(gm->flag(row.flag));
        EXPECT_EQ(gm->listLevelObject.size(), 1u);
        EXPECT_EQ(gm->coinCurrent, price);

        // Wipes the price set by the first press. Without this, the check after the second press
        // would pass even if that press left the price alone.
        gm->coinCurrent = -1;
        ASSERT_TRUE(gm->PressItem(row.handler, &button));
        EXPECT_EQ(SetFlags(), 0) << "a second press clears the selection";
        EXPECT_TRUE(gm->listLevelObject.empty());
        EXPECT_EQ(gm->coinCurrent, price) << "the deselecting press sets the price too";

        ASSERT_EQ(labels->shown.size(), 2u);
        EXPECT_EQ(labels->shown[0].name, text().Text(row.nameField));
        EXPECT_EQ(labels->shown[1].price, price);
        EXPECT_EQ(events, (std::vector<std::string>{row.event, row.event}));
        // Two presses, the selecting and the deselecting one, ask once each, unless the row's rule
        // is Never.
        EXPECT_EQ(interstitials, row.interstitial == InterstitialRule::Never ? 0 : 2);
    }
}

TEST_F(ItemSelectorTest, PressingAThenBLeavesOnlyB) {
    OpenMatch("free");
    engine::GameObject& a = Button("a");
    engine::GameObject& b = Button("b");
    gm->PressItem("Melee_Knife", &a);
    gm->PressItem("Ranged_Bow", &b);
    EXPECT_FALSE(gm->flag(game::Item::isKnife));
    EXPECT_TRUE(gm->flag(game::Item::isBow));
    ASSERT_EQ(gm->listLevelObject.size(), 1u);
    EXPECT_EQ(gm->listLevelObject[0]->parent(), &b);
    // The old marker leaves the list at once but stays a child of its button until the frame ends,
    // so one frame has to run before the children are counted.
    world().Frame(0.02f);
    EXPECT_EQ(a.transform().children().size(), 0u) << "the old marker is gone by the end of the frame";
}

TEST_F(ItemSelectorTest, LockedItemsOnlyAskForTheRewardedVideo) {
    OpenMatch("free");
    engine::GameObject& button = Button();
    // Gives the locked presses a selection and a price that they could wrongly change.
    gm->PressItem("Melee_Knife", &button);
    const int coins = gm->coinCurrent;
    for (const ItemRow& row : tables_->items.rows()) {
        if (!row.reward) continue;
        SCOPED_TRACE(row.handler);
        // The row before opened the panel. Left open, it would satisfy the check below without
        // this press doing anything.
        board->panelReward->SetActive(false);
        events.clear();
        labels->shown.clear();
        interstitials = 0;
        ASSERT_TRUE(board->lock(*row.reward)) << "every reward item starts locked";
        gm->PressItem(row.handler, &button);
        EXPECT_TRUE(board->panelReward->activeSelf());
        EXPECT_TRUE(board->pressed(*row.reward));
        EXPECT_TRUE(gm->flag(game::Item::isKnife)) << "the selection stays";
        EXPECT_EQ(gm->coinCurrent, coins);
        EXPECT_TRUE(events.empty());
        EXPECT_TRUE(labels->shown.empty());
        EXPECT_EQ(interstitials, 0);
    }
}

TEST_F(ItemSelectorTest, ClosingThePopupForgetsEveryRequest) {
    OpenMatch("free");
    engine::GameObject& button = Button();
    gm->PressItem("Pet_Dragon", &button);
    // Without this the dragon's request would still be marked when the tesla gun is granted, and
    // the loop below would unlock both.
    board->ResetPress_ItemVideo();  // closed without watching
    gm->PressItem("Ranged_TeslaGun", &button);
    // The popup grants: every item still asked for is unlocked.
    for (auto r : game::kRewardItems)
        if (board->pressed(r.item)) board->lock(r.item) = false;
    EXPECT_FALSE(board->lock(game::RewardItem::Tesla));
    EXPECT_TRUE(board->lock(game::RewardItem::Dragon)) << "a reward for the tesla gun unlocks nothing else";
    interstitials = 0;
    gm->PressItem("Ranged_TeslaGun", &button);
    EXPECT_TRUE(gm->flag(game::Item::isTesla));
    EXPECT_EQ(interstitials, 0) << "an unlocked reward item never asks for an interstitial";
}

TEST_F(ItemSelectorTest, TutorialButtonsByModeAndProgress) {
    struct Case {
        const char* mode;
        int tutorialDone;
        const char* handler;
        int interstitials;
        bool advances;  // the hint of the current step moves on
    } cases[] = {
        {"free", 0, "Fighter_Human", 0, true},
        {"free", 1, "Fighter_Human", 1, false},
        {"campaign", 0, "Fighter_Human", 0, false},
        {"endless", 0, "Ranged_Pistol", 0, false},
        {"campaign", 1, "Melee_Sword", 1, false},
    };
    // In free play an unfinished tutorial moves its hint on and asks for no interstitial. Campaign
    // and endless skip the interstitial as well but leave the hint alone. Once the tutorial is
    // done, the press asks for one interstitial and the hint stays put.
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.handler);
        NewWorld();
        SetUp();
        PlayerData::SetTutorialDone(c.tutorialDone);
        OpenMatch(c.mode);
        interstitials = 0;
        gm->PressItem(c.handler, &Button());
        EXPECT_EQ(interstitials, c.interstitials);
        // The second hint being shown is the sign that the tutorial has moved on.
        EXPECT_EQ(board->hint2->activeSelf(), c.advances);
    }
}

TEST_F(ItemSelectorTest, TheLaserVestShowsItsOwnNameAndTheBombsPrice) {
    OpenMatch("free");
    gm->PressItem("Bomb_LaserBombVest", &Button());
    ASSERT_EQ(labels->shown.size(), 1u);
    // Named apart from the plain bomb beside it in the drawer.
    EXPECT_EQ(labels->shown[0].name, text().Text("x_LaserBombVest"));
    // If both texts were the same, the check above would also pass for a vest showing the plain
    // bomb's name.
    EXPECT_NE(text().Text("x_LaserBombVest"), text().Text("x_Bomb"));
    // The vest has no price of its own here: changing the bomb's price changes the vest's too.
    EXPECT_EQ(gm->coinCurrent, text().Price("x_Bomb_coin"));
    EXPECT_TRUE(gm->flag(game::Item::isLaserBombVest));
}

TEST_F(ItemSelectorTest, UnknownHandlersChangeNothing) {
    OpenMatch("free");
    EXPECT_FALSE(gm->PressItem("Rang_Nothing", &Button()));
    EXPECT_FALSE(gm->selected());
}

}  // namespace
