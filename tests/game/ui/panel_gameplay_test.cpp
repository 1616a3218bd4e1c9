// The in-match bar: tabs and their campaign locks, the floating labels, the drawer toggles,
// the clear buttons, the coin hand and the new-item badges.
#include <gtest/gtest.h>

#include "game/core/data_file.h"
#include "game/core/data_tables.h"
#include "game/core/player_data.h"
#include "game/ui/text_name_obj.h"
#include "game/core/ui_bridge.h"
#include "game/ui/new_item_badges.h"
#include "screen_fixture.h"

namespace {

using game::PanelGameplay;
using game::PlayerData;

// Exercises the in-match bar in its free, campaign and endless modes. A test opens a scene, calls
// the bar's handlers or presses items through the match manager, runs frames, and reads which
// objects are active and what their labels say. Saved progress is set before the scene is opened
// where the bar's opening look depends on it. Tests that need several scenes call NewWorld and
// SetUp again before each one, while the player's saved data carries over.
class PanelGameplayTest : public testing_support::ScreenTest {
protected:
    // The lock table holds pointers to members, so one shared table serves whichever bar is open;
    // the pointer is applied to this test's bar here.
    bool Locked(const PanelGameplay::TabLock& l) const { return (bar->*l.lock)->activeSelf(); }
    // The button's own state is checked apart from the lock picture, since a tab could show no
    // lock and still refuse presses, or the reverse.
    bool Open(const PanelGameplay::TabLock& l) const { return game::IsInteractable((bar->*l.button).get()); }
    std::string LabelText(const char* name) const {
        engine::GameObject* label = world_->Find(name);
        return label ? game::GetText(label->transform().Find("Text") ? &label->transform().Find("Text")->gameObject() : nullptr)
                     : "<none>";
    }
};

TEST_F(PanelGameplayTest, CampaignTabsOpenAsTheHighestLevelGrows) {
    // Lock pairs in order: ranged, equipment, machines, pets, bombs, magic.
    struct Case {
        int unlocked;
        std::array<bool, 6> open;
    };
    // Each entry follows the lock order above, not the order of opening. Bombs are fifth in the
    // list but open before machines, so level 8 leaves a gap in the row that level 9 fills. The
    // pairs 2 and 3, 8 and 9, and 14 and 15 catch a threshold that is off by one.
    const Case cases[] = {
        {0, {false, false, false, false, false, false}}, {2, {false, false, false, false, false, false}},
        {3, {true, false, false, false, false, false}},  {6, {true, true, false, false, false, false}},
        {8, {true, true, false, false, true, false}},    {9, {true, true, true, false, true, false}},
        {14, {true, true, true, true, true, false}},     {15, {true, true, true, true, true, true}},
        {29, {true, true, true, true, true, true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unlocked);
        NewWorld();
        SetUp();
        PlayerData::SetUnlockedLevel(c.unlocked);
        OpenScene("campaign");
        for (size_t i = 0; i < 6; ++i) {
            const auto& lock = PanelGameplay::TabLocks()[i];
            EXPECT_EQ(Locked(lock), !c.open[i]) << i;
            EXPECT_EQ(Open(lock), c.open[i]) << i;
        }
    }
}

TEST_F(PanelGameplayTest, FreePlayNeverLocksATab) {
    // At level 0 the campaign locks all six tabs, so finding them open here shows that the mode
    // decides and not the progress.
    PlayerData::SetUnlockedLevel(0);
    OpenScene("free");
    for (const auto& lock : PanelGameplay::TabLocks()) {
        EXPECT_FALSE(Locked(lock));
        EXPECT_TRUE(Open(lock));
    }
    EXPECT_FALSE(Screen("Coins")->activeSelf()) << "the coin counter is the campaign's";
    EXPECT_FALSE(bar->textCoin.front()->activeSelf()) << "nor are price tags shown";
}

TEST_F(PanelGameplayTest, TheCampaignShowsPricesAndHidesTheClearRedButton) {
    OpenScene("campaign");
    EXPECT_TRUE(Screen("Coins")->activeSelf());
    EXPECT_FALSE(Screen("ClearRight")->activeSelf());
    EXPECT_TRUE(bar->textCoin.front()->activeSelf());
}

TEST_F(PanelGameplayTest, ItemLabelsNameTheItemAndInTheCampaignItsPrice) {
    struct Case {
        const char* mode;
        const char* text;
    };
    for (Case c : {Case{"free", "Robot"}, Case{"endless", "Robot"}, Case{"campaign", "Robot - 60 coins"}}) {
        SCOPED_TRACE(c.mode);
        NewWorld();
        SetUp();
        OpenScene(c.mode);
        gm->ResetData();
        gm->PressItem("Fighter_Robot", bar->ButtonFor("Fighter_Robot"));
        world().Frame(kDt);  // the opening selection's label goes
        EXPECT_EQ(LabelText("ItemLabel"), c.text);
        // Pressed again it deselects, and the label shows again, replacing the first.
        gm->PressItem("Fighter_Robot", bar->ButtonFor("Fighter_Robot"));
        world().Frame(kDt);
        EXPECT_EQ(Count("ItemLabel"), 1);
        // Checked as well as the count on the screen: the bar must drop its entry for the old
        // label and not just destroy the object.
        EXPECT_EQ(bar->listLevelObject.size(), 1u);
    }
}

TEST_F(PanelGameplayTest, TheLabelTextRules) {
    OpenScene("campaign");
    // The price is printed as given. Zero still shows, a negative number is not clamped, and an
    // empty name leaves the separator with its leading space.
    EXPECT_EQ(game::TextNameObj::ItemText("Sword", 0, true), "Sword - 0 coins");
    EXPECT_EQ(game::TextNameObj::ItemText("", 25, true), " - 25 coins");
    EXPECT_EQ(game::TextNameObj::ItemText("Sword", -5, true), "Sword - -5 coins");
    EXPECT_EQ(game::TextNameObj::ItemText("Sword", 25, false), "Sword");
}

TEST_F(PanelGameplayTest, ATabShowsItsListAndItsNameForTwoSeconds) {
    OpenScene("free");
    ASSERT_TRUE(gm->selected().has_value()) << "free play opens with the human fighter chosen";
    bar->Item_Pets();
    EXPECT_FALSE(gm->selected().has_value()) << "a tab press deselects";
    // Pets is tab 5. Going through every tab shows that the other lists and highlights were
    // switched off, not only that this one came on.
    for (int i = 0; i < PanelGameplay::kTabCount; ++i) {
        EXPECT_EQ(bar->content[i]->activeSelf(), i == 5) << i;
        EXPECT_EQ(bar->select[i]->activeSelf(), i == 5) << i;
    }
    EXPECT_EQ(LabelText("CategoryLabel"), "Pets");
    // The two steps, 1.9 and then 0.2 seconds, bracket the two-second life of the label: still
    // there at 1.9, gone by 2.1.
    world().Advance(1.9f, kDt);
    EXPECT_EQ(Count("CategoryLabel"), 1);
    world().Advance(0.2f, kDt);
    EXPECT_EQ(Count("CategoryLabel"), 0);
    // An item press removes a category label at once.
    bar->Item_Ranged();
    gm->PressItem("Ranged_Pistol", bar->ButtonFor("Ranged_Pistol"));
    world().Frame(kDt);
    EXPECT_EQ(Count("CategoryLabel"), 0);
}

TEST_F(PanelGameplayTest, EveryItemHasItsButtonInItsCategory) {
    OpenScene("free");
    // Equal sizes come first, because the loop below visits only the buttons that exist and would
    // not notice an item without one.
    ASSERT_EQ(bar->itemButtons.size(), tables_->items.rows().size());
    for (const auto& b : bar->itemButtons) {
        SCOPED_TRACE(b.row->handler);
        const int tab = PanelGameplay::TabOf(b.row->category);
        // The tab number indexes the content list next, so a category without a tab has to stop
        // the test here.
        ASSERT_GE(tab, 0);
        EXPECT_EQ(b.object->parent(), bar->content[tab].get());
        EXPECT_EQ(game::GetText(&b.object->transform().Find("Name")->gameObject()),
                  tables_->dataText.text.Text(b.row->nameField));
    }
    EXPECT_EQ(board->btnItemCharacter.size(), 4u);
    EXPECT_EQ(board->btnChose.size(), 8u);
}

TEST_F(PanelGameplayTest, TheDrawerTogglesAndTheBattleLook) {
    OpenScene("free");
    // The names read the other way round from the effect: BtnOnItem closes the drawer and shows
    // the button that opens it, and BtnOffItem brings the drawer back.
    bar->BtnOnItem();
    EXPECT_FALSE(Screen("Drawer")->activeSelf());
    EXPECT_TRUE(Screen("OpenDrawer")->activeSelf());
    bar->BtnOffItem();
    EXPECT_TRUE(Screen("Drawer")->activeSelf());
    EXPECT_FALSE(Screen("OpenDrawer")->activeSelf());
    bar->Battle();
    EXPECT_TRUE(Screen("Drawer")->activeSelf()) << "the battle look leaves the drawer open";
    EXPECT_TRUE(Screen("OpenDrawer")->activeSelf());
}

TEST_F(PanelGameplayTest, ClearingASideLeavesTheBattleAndTheOtherSide) {
    OpenScene("free");
    AddUnit(true);
    AddUnit(false);
    gm->isBattle = true;
    // Zeroed after the scene has opened, so the 1 expected below counts only what the clear button
    // caused.
    interstitials = 0;
    bar->Btn_RemoveObject_L();
    world().Frame(kDt);
    EXPECT_TRUE(board->listObject_Left.empty());
    EXPECT_EQ(board->listObject_Right.size(), 1u);
    EXPECT_TRUE(gm->isBattle);
    EXPECT_EQ(interstitials, 1);
}

TEST_F(PanelGameplayTest, ClearingBlueInTheCampaignRestoresTheLevelBudget) {
    OpenScene("campaign");
    world().Frame(kDt);  // the level is built, and its budget read from now on
    // Installed after the level is built, so only the clear button's reading is under test. The
    // balance goes from 900 to 300: it is set to the budget, not added to.
    PanelGameplay::levelCoinBudget = [] { return std::optional<int>(300); };
    PlayerData::SetCoins(900);
    bar->Btn_RemoveObject_L();
    EXPECT_EQ(PlayerData::Coins(), 300);
    EXPECT_EQ(game::GetText(Screen("Coins/Coin")), "300");
    // The hook is static and would otherwise stay in place for later tests.
    PanelGameplay::levelCoinBudget = nullptr;
}

TEST_F(PanelGameplayTest, TheCoinHandReturnsEightSecondsAfterTheLastPress) {
    OpenScene("campaign");
    engine::GameObject* hand = Screen("Coins/HandCoin");
    ASSERT_TRUE(hand->activeSelf());
    bar->Coin_Reward();
    EXPECT_FALSE(hand->activeSelf());
    world().Advance(5.0f, kDt);
    bar->Coin_Reward();
    // Now 12.9 seconds after the first press but 7.9 after the second. A timer that was not
    // restarted would have brought the hand back at 8; the next step reaches 8.1 after the second
    // press.
    world().Advance(7.9f, kDt);
    EXPECT_FALSE(hand->activeSelf()) << "not 8 s after the first press";
    world().Advance(0.2f, kDt);
    EXPECT_TRUE(hand->activeSelf());
}

TEST_F(PanelGameplayTest, NewBadgesShowOnTheFirstMatchOnly) {
    OpenScene("free");
    ASSERT_FALSE(bar->textNew.empty());
    EXPECT_TRUE(bar->textNew.front()->activeSelf());
    EXPECT_EQ(PlayerData::GetNewBadgesSeen(), 1);
    // The world is new but the saved mark that the badges were seen is not cleared, which is why
    // the second match shows none.
    NewWorld();
    SetUp();
    OpenScene("free");
    EXPECT_FALSE(bar->textNew.front()->activeSelf());
}

TEST_F(PanelGameplayTest, EveryNewItemBadgeShowsOnItsItemsButton) {
    OpenScene("free");
    // A name in newItems that found no button would make the badge list shorter than the name
    // list.
    ASSERT_EQ(bar->textNew.size(), bar->newItems.size()) << "every badge found its button";
    for (const std::string& handler : bar->newItems) {
        SCOPED_TRACE(handler);
        engine::GameObject* button = bar->ButtonFor(handler);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->transform().Find("New")->gameObject().activeSelf());
    }
}

TEST_F(PanelGameplayTest, ABadgeNamingNoItemIsALoadError) {
    // The template is only loaded, not instantiated, since the check reads the library itself. Its
    // first name is a good one, so the error has to point at index 1 and not merely at the list.
    world().templates().LoadText(R"({"templates": {"BadgedBar": {"name": "BadgedBar", "children": [
        {"name": "Bar", "components": [{"type": "PanelGameplay", "newItems": ["Pet_Car", "X_Rainbow"]}]}]}}})",
                                 "badges.json", world().layers());
    try {
        game::CheckNewItemBadges(world().templates(), game::DataTables::Current().items);
        ADD_FAILURE() << "X_Rainbow names no item";
    } catch (const game::DataError& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("badges.json"), std::string::npos) << what;
        // The message must lead to the exact entry: the template, the child object, the component,
        // the field and the index.
        EXPECT_NE(what.find("BadgedBar/Bar:PanelGameplay.newItems[1]"), std::string::npos) << what;
        EXPECT_NE(what.find("X_Rainbow"), std::string::npos) << what;
    }
}

}  // namespace
