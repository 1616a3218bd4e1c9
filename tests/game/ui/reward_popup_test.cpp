// The item unlock popup: what a watched video unlocks, and what it never does.
#include <gtest/gtest.h>

#include <set>

#include "popup_fixture.h"

namespace {

using game::RewardItem;
using testing_support::PopupTest;

// One row of the table. The steps run in order after the four switches have set up the advert
// side, and the fields from `unlocked` on are what must hold once the last step is done.
struct UnlockCase {
    const char* name;
    std::vector<std::string> steps;  // handler presses, "close", "watch"
    bool adsOn = true, online = true, fills = true, watchToEnd = true;
    std::set<RewardItem> unlocked;
    bool popupOpen = false;
    bool warning = false;
    int events = 0;
};

class UnlockCases : public PopupTest, public ::testing::WithParamInterface<UnlockCase> {};

// The loop over kRewardItems looks at the whole list rather than just the expected items, so a
// video that opens one item too many fails as well.
TEST_P(UnlockCases, UnlocksOnlyWhatWasAskedForSinceTheLastCloseOrPayout) {
    const UnlockCase& c = GetParam();
    root->isShowAds = c.adsOn;
    SetOnline(c.online);
    // The scripts are set after the fixture has started the adverts, so they act on what is
    // requested or watched from here on.
    mediation.Script(es::AdFormat::Rewarded).watchToEnd = c.watchToEnd;
    mediation.Script(es::AdFormat::Rewarded).fills = c.fills;
    if (!c.fills) {
        // The ready video of the start-up is used up first, so the next request finds none.
        ads->ShowVideoReward([](bool) {});
        // The used-up video has to finish before the first press, or its playing would run into
        // the steps of the case.
        PlayOut();
    }
    bool warned = false;
    for (const std::string& step : c.steps) {
        if (step == "close") {
            unlock->Btn_OffPopup();
        } else if (step == "watch") {
            unlock->WatchVideo();
            // Read before PlayOut, because the warning hides itself during that run and would be
            // missed afterwards.
            warned |= noInternet->activeSelf();
            PlayOut();
        } else {
            Press(step.c_str());
            EXPECT_TRUE(unlock->gameObject().activeSelf()) << step << " opens the popup";
        }
    }
    for (const game::RewardItemInfo& r : game::kRewardItems) {
        const bool open = c.unlocked.count(r.item) != 0;
        EXPECT_EQ(board->lock(r.item), !open) << r.id;
        EXPECT_EQ(unlock->LockIcon(r.item)->activeSelf(), !open) << r.id;
        // A locked item's mark is left unjudged here.
        EXPECT_FALSE(open && board->pressed(r.item)) << r.id << ": a payout clears its mark";
    }
    EXPECT_EQ(unlock->gameObject().activeSelf(), c.popupOpen);
    EXPECT_EQ(warned, c.warning);
    EXPECT_FALSE(noInternet->activeSelf()) << "the warning hides itself";
    // Events count payouts, not items: two items opened by one video give one event, and with
    // adverts off an item opens with no event.
    EXPECT_EQ(EventCount(game::PanelReward::kUnlockEvent), c.events);
}

// After the steps come adsOn, online, fills, watchToEnd, unlocked, popupOpen, warning and events.
// The "offline" row therefore reads: adverts on, no connection, nothing unlocked, popup still
// open, warning seen, no event.
INSTANTIATE_TEST_SUITE_P(
    ItemUnlock, UnlockCases,
    ::testing::Values(
        UnlockCase{"one item watched", {"Pet_Dragon", "watch"}, true, true, true, true, {RewardItem::Dragon}, false, false, 1},
        UnlockCase{"two asked for, one video", {"Pet_Dragon", "Melee_Staff", "watch"}, true, true, true, true,
                   {RewardItem::Dragon, RewardItem::Staff}, false, false, 1},
        // Closing drops the mark, so the dragon left behind is not unlocked by the staff's video.
        UnlockCase{"closed, then another", {"Pet_Dragon", "close", "Melee_Staff", "watch"}, true, true, true, true,
                   {RewardItem::Staff}, false, false, 1},
        UnlockCase{"closed sabre, then tesla", {"Melee_RedLightSabre", "close", "Ranged_TeslaGun", "watch"}, true, true, true, true,
                   {RewardItem::Tesla}, false, false, 1},
        UnlockCase{"paid, then another", {"Pet_Dragon", "watch", "Gear_StarArmour", "watch"}, true, true, true, true,
                   {RewardItem::Dragon, RewardItem::Star}, false, false, 2},
        UnlockCase{"closed", {"Pet_Dragon", "close"}, true, true, true, true, {}, false, false, 0},
        UnlockCase{"no video ready in time", {"Pet_Dragon", "watch"}, true, true, false, true, {}, true, false, 0},
        UnlockCase{"video closed early", {"Pet_Dragon", "watch"}, true, true, true, false, {}, true, false, 0},
        UnlockCase{"offline", {"Pet_Dragon", "watch"}, true, false, true, true, {}, true, true, 0},
        UnlockCase{"adverts off and offline", {"Gear_PowerShield", "watch"}, false, false, true, true, {RewardItem::Power},
                   false, true, 0}),
    [](const auto& info) {
        std::string n = info.param.name;
        // Test names may hold letters, digits and underscores, so "closed, then another" becomes
        // closed__then_another. Two names that differ just in punctuation would collide.
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST_F(PopupTest, AnUnlockedItemIsSelectedAndTheNextSceneLocksItAgain) {
    Press("Pet_Dragon");
    unlock->WatchVideo();
    PlayOut();
    ASSERT_FALSE(board->lock(RewardItem::Dragon));
    Press("Pet_Dragon");
    EXPECT_FALSE(unlock->gameObject().activeSelf()) << "an unlocked item is selected, not offered";
    EXPECT_FALSE(board->pressed(RewardItem::Dragon));

    // A new match board (a new load of the scene) starts with every item locked.
    world.Destroy(&board->gameObject());
    // `board` still holds the destroyed board's address from here on, which is why the last loop
    // goes through GameController::Instance.
    Run(0.1f);
    world.Instantiate("MatchBoard", engine::Vec3{});
    Run(0.1f);
    for (const game::RewardItemInfo& r : game::kRewardItems) EXPECT_TRUE(game::GameController::Instance->lock(r.item));
}

}  // namespace
