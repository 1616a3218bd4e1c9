// The coin reward popups: the amounts of the reward table by level and tier, the endless steps,
// saturating wallets, and the reward table's file errors.
#include <gtest/gtest.h>

#include <fstream>
#include <limits>

#include "game/core/data_file.h"
#include "game/core/player_data.h"
#include "game/core/ui_bridge.h"
#include "popup_fixture.h"
#include "support/temp_folder.h"

namespace {

using testing_support::PopupTest;

// Plays the reward popups through simulated videos and checks the offer shown, the wallet and the
// tier reached, then checks the reward table's loader by itself. A popup is opened, its offer is
// read, and the video is requested and played out; the payment arrives only after that. The level
// popup picks its row by the current level and its tier by board->numWatched, while the endless
// popup keeps its own count in number. These counters last between openings, so tests reset them
// when a case must start at the first tier.
struct CoinPopupTest : PopupTest {
    // Opens the popup, reads its offer, watches a video to the end.
    std::string OpenAndWatch(game::CoinRewardPopup& popup) {
        popup.gameObject().SetActive(true);
        // The offer is read before the video, because watching it moves the tier on and the next
        // offer may differ.
        const std::string offer = game::GetText(popup.txtCoin.get());
        popup.WatchAds_Coin();
        PlayOut();
        return offer;
    }
    game::PanelRewardCoinEndless* MakeEndless() {
        engine::GameObject& o = world.Instantiate("EndlessCoinRewardPopup", engine::Vec3{});
        auto* p = o.GetComponentInChildren<game::PanelRewardCoinEndless>(true);
        // The balance label is supplied by the test, so that the text written to it can be read
        // back.
        p->txtEndlessCoin.reset(&world.CreateObject("EndlessBalance"));
        return p;
    }
};

TEST_F(CoinPopupTest, PaysTheLevelsRowTierByTierAndHoldsTheLastTier) {
    // Levels count from zero. Level 0 pays 600, 1000 and 1500, then 1500 again because the last
    // tier repeats, so its running totals are 600, 1600, 3100 and 4600.
    struct Case {
        int level;
        std::vector<int> paid;
    } cases[] = {{0, {600, 1000, 1500, 1500}}, {26, {17400, 29000}}, {29, {21000}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        game::PlayerData::SetCurrentLevel(c.level);
        game::PlayerData::SetCoins(0);
        board->numWatched = 0;
        int total = 0;
        for (int amount : c.paid) {
            const std::string offer = OpenAndWatch(*coinPopup);
            EXPECT_NE(offer.find(std::to_string(amount)), std::string::npos) << offer;
            total += amount;
            EXPECT_EQ(game::PlayerData::Coins(), total);
            EXPECT_FALSE(coinPopup->gameObject().activeSelf()) << "a payment closes the popup";
        }
        // Four videos were watched on level 0, yet the tier must stay within the indexes 0 to 2 of
        // a three-tier row.
        EXPECT_LE(board->numWatched, 2);
    }
    // Events add up over all cases: 4 + 2 + 1 payments make 7.
    EXPECT_EQ(EventCount(game::PanelRewardCoin::kRewardEvent), 7);
}

TEST_F(CoinPopupTest, ALevelWithoutARowShowsAndPaysNothingButTheTierMovesOn) {
    // 30 is the first index past the thirty rows, and the other two lie far outside on either end,
    // so the lookup has to check both bounds.
    for (int level : {30, -1, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(level);
        game::PlayerData::SetCurrentLevel(level);
        game::PlayerData::SetCoins(50);
        board->numWatched = 0;
        engine::GameObject& coinLabel = world.CreateObject("Coin");
        game::SetText(&coinLabel, "old");
        board->txt_Coin.reset(&coinLabel);
        // The popup must leave its label alone when there is no row, so this text comes back as
        // the offer.
        game::SetText(coinPopup->txtCoin.get(), "kept");
        EXPECT_EQ(OpenAndWatch(*coinPopup), "kept");
        EXPECT_EQ(game::PlayerData::Coins(), 50);
        EXPECT_EQ(game::GetText(&coinLabel), "old") << "the coin label is not refreshed";
        EXPECT_EQ(board->numWatched, 1);
    }
}

TEST_F(CoinPopupTest, AWalletStopsAtTheIntegerLimit) {
    game::PlayerData::SetCurrentLevel(29);
    // Level 29 starts at 21000 coins and the wallet has room for only 100. A plain int addition
    // would overflow, which is undefined in C++, so the sum has to be capped before it is stored.
    game::PlayerData::SetCoins(std::numeric_limits<int>::max() - 100);
    OpenAndWatch(*coinPopup);
    EXPECT_EQ(game::PlayerData::Coins(), std::numeric_limits<int>::max());

    game::PanelRewardCoinEndless* endless = MakeEndless();
    game::PlayerData::SetEndlessCoins(std::numeric_limits<int>::max() - 1);
    OpenAndWatch(*endless);
    EXPECT_EQ(game::PlayerData::EndlessCoins(), std::numeric_limits<int>::max());
}

TEST_F(CoinPopupTest, TheEndlessPopupPaysThreeStepsThenNothing) {
    game::PanelRewardCoinEndless* endless = MakeEndless();
    game::PlayerData::SetEndlessCoins(500);
    // From 500 the steps lead to 1500, 4500 and 13500. After the third the popup still shows 9000
    // and closes, but the balance stays.
    const struct {
        const char* offer;
        int balance;
    } steps[] = {{"1000", 1500}, {"3000", 4500}, {"9000", 13500}, {"9000", 13500}, {"9000", 13500}};
    for (const auto& s : steps) {
        EXPECT_EQ(OpenAndWatch(*endless), s.offer);
        EXPECT_EQ(game::PlayerData::EndlessCoins(), s.balance);
        EXPECT_EQ(game::GetText(endless->txtEndlessCoin.get()), std::to_string(s.balance));
        EXPECT_FALSE(endless->gameObject().activeSelf());
    }
    // number counts all five videos and so runs past the three steps; it can't be used as an index
    // without a bound.
    EXPECT_EQ(endless->number, 5);
}

TEST_F(CoinPopupTest, NoRewardPaysNothingAndAdvertsOffPayAtOnce) {
    game::PlayerData::SetCurrentLevel(0);
    // The video is closed early, so the popup stays open and the tier stays at 0, which is why the
    // next payment is the first tier's 600.
    mediation.Script(es::AdFormat::Rewarded).watchToEnd = false;
    OpenAndWatch(*coinPopup);
    EXPECT_EQ(game::PlayerData::Coins(), 0);
    EXPECT_TRUE(coinPopup->gameObject().activeSelf()) << "the popup waits for another try";
    EXPECT_EQ(board->numWatched, 0);

    root->isShowAds = false;
    SetOnline(false);
    // With adverts off the payment happens inside this call, with no PlayOut. Being offline still
    // raises the notice but does not hold the payment back.
    coinPopup->WatchAds_Coin();
    EXPECT_TRUE(noInternet->activeSelf());
    EXPECT_EQ(game::PlayerData::Coins(), 600);
    EXPECT_FALSE(coinPopup->gameObject().activeSelf());
    EXPECT_EQ(EventCount(game::PanelRewardCoin::kRewardEvent), 0) << "no video, no event";

    coinPopup->gameObject().SetActive(true);
    coinPopup->BtnExit();
    EXPECT_FALSE(coinPopup->gameObject().activeSelf());
    EXPECT_EQ(game::PlayerData::Coins(), 600);
}

TEST(CoinRewardTable, ABadFileNamesTheField) {
    TempFolder dir;
    struct Case {
        const char* text;
        const char* field;
    } cases[] = {
        {R"({"levels": [[1, 2, 3], [4, 5]], "tierLabels": ["a", "b", "c"], "endlessSteps": []})", "levels[1]"},
        {R"({"levels": [[1, 2, -3]], "tierLabels": ["a", "b", "c"], "endlessSteps": []})", "levels[0][2]"},
        {R"({"levels": [[1, 2, 3]], "tierLabels": ["a", "b"], "endlessSteps": []})", "tierLabels"},
        {R"({"levels": [[1, 2, 3]], "tierLabels": ["a", "b", "c"], "endlessSteps": [1, "x"]})", "endlessSteps[1]"},
        {R"({"tierLabels": ["a", "b", "c"], "endlessSteps": []})", "levels"},
    };
    for (const Case& c : cases) {
        const std::string path = dir.File("coins.json");
        // Opening the stream empties the file, so all cases can share one path.
        std::ofstream(path) << c.text;
        try {
            game::CoinRewardTable::Load(path);
            // This failure is not fatal, so the remaining texts are still tried.
            ADD_FAILURE() << c.text << " loaded";
        } catch (const game::DataError& e) {
            // The colon after the field makes the match exact: "levels:" does not match an error
            // about "levels[1]:".
            EXPECT_NE(std::string(e.what()).find(std::string("coins.json: ") + c.field + ":"), std::string::npos)
                << e.what();
        }
    }
}

TEST(CoinRewardTable, TheShippedTableHasThirtyLevelsOfThreeTiers) {
    const game::CoinRewardTable t = game::CoinRewardTable::Load(testing_support::DataDir() + "/ui/coin_rewards.json");
    ASSERT_EQ(t.levels.size(), 30u);
    EXPECT_EQ(t.levels[0], (game::CoinRewardTable::Row{600, 1000, 1500}));
    EXPECT_EQ(t.levels[26][0], 17400);
    EXPECT_EQ(t.levels[29], (game::CoinRewardTable::Row{21000, 35000, 52500}));
    EXPECT_FALSE(t.RowFor(30));
    EXPECT_EQ(t.endlessSteps, (std::vector<int>{1000, 3000, 9000}));
}

}  // namespace
