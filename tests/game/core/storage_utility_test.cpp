// Stored values under composed keys, restarts, and the date helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/platform.h"
#include "engine/render/camera.h"
#include "game/core/player_data.h"
#include "game/core/storage_utility.h"
#include "game_fixture.h"

namespace {

using game::DateTime;
using game::PlayerData;
using game::StorageUtility;

// Values are written through StorageUtility or PlayerData and read back, often after Restart,
// which shows what was really stored. PlayerData keeps its values under long keys with the extra
// "player", so some tests reach past it to the raw preferences to see or plant a number. The date,
// colour and coin helpers need no world and are run on plain values, mostly as tables of cases.
class StorageTest : public testing_support::GameStateTest {};

TEST_F(StorageTest, KeysCarryNameExtraAndApplicationIdentifier) {
    const std::string app = engine::Platform::Current().applicationIdentifier;
    // The short form is name@app and the long one name#extra@app.
    EXPECT_EQ(StorageUtility::ShortKey("coins"), "coins@" + app);
    EXPECT_EQ(StorageUtility::LongKey("coins", "player"), "coins#player@" + app);
    EXPECT_EQ(StorageUtility::LongKey("coins", ""), "coins#@" + app) << "an empty extra keeps the long shape";
}

TEST_F(StorageTest, TypedValuesRoundTripAndSurviveARestart) {
    StorageUtility::SetInt("n", 7, "a");
    StorageUtility::SetInt("n", 9, "b");
    StorageUtility::SetBool("flag", true, "a");
    StorageUtility::SetFloat("f", 0.25f, "a");
    StorageUtility::SetString("s", "hello", "a");
    StorageUtility::SetInt("short", -3);
    // A third has no exact binary form, so a value stored with only float precision would fail the
    // comparison below.
    StorageUtility::SetDouble("d", 1.0 / 3.0);
    EXPECT_EQ(StorageUtility::GetInt("n", 0, "a"), 7) << "readable at once";
    Restart();
    EXPECT_EQ(StorageUtility::GetInt("n", 0, "a"), 7);
    EXPECT_EQ(StorageUtility::GetInt("n", 0, "b"), 9) << "two extras, two values";
    EXPECT_TRUE(StorageUtility::GetBool("flag", false, "a"));
    EXPECT_FLOAT_EQ(StorageUtility::GetFloat("f", 0, "a"), 0.25f);
    // For strings the extra comes before the default, the other way round from GetInt; swapped
    // arguments would still compile.
    EXPECT_EQ(StorageUtility::GetString("s", "a", "none"), "hello");
    EXPECT_EQ(StorageUtility::GetInt("short", 0), -3);
    EXPECT_DOUBLE_EQ(StorageUtility::GetDouble("d", 0.0), 1.0 / 3.0);
    // The empty extra asks for "short#@app", while the value was stored under "short@app", so the
    // default comes back.
    EXPECT_EQ(StorageUtility::GetInt("short", 0, ""), 0) << "short and long forms are different keys";
}

TEST_F(StorageTest, AbsentKeysReadTheDefault) {
    EXPECT_EQ(StorageUtility::GetInt("x", 5, "e"), 5);
    EXPECT_EQ(StorageUtility::GetString("x", "e", "dflt"), "dflt");
    EXPECT_DOUBLE_EQ(StorageUtility::GetDouble("x", 0.5f, "e"), 0.5);
    EXPECT_FALSE(StorageUtility::HasKey("x", "e"));
    StorageUtility::SetInt("x", 1, "e");
    EXPECT_TRUE(StorageUtility::HasKey("x", "e"));
    StorageUtility::DeleteKey("x", "e");
    // The key must still be absent after a restart, so the deletion has to be stored as well.
    Restart();
    EXPECT_FALSE(StorageUtility::HasKey("x", "e"));
}

TEST_F(StorageTest, InternetIsAvailableUnlessTheNetworkIsUnreachable) {
    engine::Platform& p = engine::Platform::Current();
    // The platform is shared by the whole program, so the old reachability is put back at the end.
    auto saved = p.reachability;
    p.reachability = engine::Reachability::NotReachable;
    EXPECT_FALSE(StorageUtility::IsInternetAvailable());
    p.reachability = engine::Reachability::ViaMobileData;
    EXPECT_TRUE(StorageUtility::IsInternetAvailable());
    p.reachability = engine::Reachability::ViaLocalNetwork;
    EXPECT_TRUE(StorageUtility::IsInternetAvailable());
    p.reachability = saved;
}

TEST(DateHelpers, SecondsUntilATimeOfDay) {
    const DateTime now{2024, 5, 10, 12, 30, 0};
    // A time still ahead gets a margin of two seconds: 13:00:00 is 1800 seconds away and gives
    // 1802, and 23:59:59 is 41399 away and gives 41401. The present moment and times already past
    // give 0, without the margin and without rolling over to tomorrow.
    struct Case {
        int h, m, s, expected;
    } cases[] = {
        {12, 30, 0, 0},       // now
        {12, 30, 1, 3},       // one second ahead, plus the margin
        {12, 29, 59, 0},      // already past
        {13, 0, 0, 1802},     // half an hour
        {23, 59, 59, 41401},  // end of the day
    };
    for (const auto& c : cases)
        EXPECT_EQ(StorageUtility::SecondsUntil(c.h, c.m, c.s, now), c.expected) << c.h << ":" << c.m << ":" << c.s;
}

TEST(DateHelpers, NewDayComparesWholeDates) {
    const DateTime today{2024, 3, 5, 9, 0, 0};
    // The date must lie before today's as a whole: 2024-02-20 is earlier than 2024-03-05 although
    // its day is higher, and 2025-01-01 is not although its day and month are lower. The time of
    // day plays no part. Empty, unreadable or impossible dates count as no new day.
    struct Case {
        const char* text;
        bool expected;
    } cases[] = {
        {"2024-03-04", true},
        {"2024-03-05 23:59:59", false},  // earlier today is not a new day
        {"2024-02-20", true},            // day above today's, month before
        {"2023-12-31T08:00:00", true},
        {"2024-03-20", false},  // later this month
        {"2025-01-01", false},  // a future year, day and month below today's
        {"", false},
        {"yesterday", false},
        {"2024-02-30", false},  // no such day
        {"05/03/2024", false},  // only the one written form is read
    };
    for (const auto& c : cases) EXPECT_EQ(StorageUtility::IsNewDay(c.text, today), c.expected) << c.text;
}

TEST(DateHelpers, AddMinutesCarriesThroughHoursAndDays) {
    // Seconds are dropped from the result: 12:00:30 plus 15 minutes is 12:15:00. The minutes are
    // cut to whole ones first, so 1.9 adds 1 and takes 23:59 on 31 December to midnight of the new
    // year. A NaN adds nothing, but the seconds still go.
    struct Case {
        DateTime from;
        float minutes;
        DateTime expected;
    } cases[] = {
        {{2024, 5, 10, 12, 0, 30}, 15, {2024, 5, 10, 12, 15, 0}},     // minute 0 still adds
        {{2024, 5, 10, 12, 50, 0}, 25, {2024, 5, 10, 13, 15, 0}},     // past 59 keeps the rest
        {{2024, 5, 10, 23, 50, 0}, 20, {2024, 5, 11, 0, 10, 0}},      // no hour 24
        {{2024, 12, 31, 23, 59, 0}, 1.9f, {2025, 1, 1, 0, 0, 0}},     // whole minutes only
        {{2024, 3, 1, 0, 5, 0}, -10, {2024, 2, 29, 23, 55, 0}},       // backwards over a leap day
        {{2024, 5, 10, 12, 7, 45}, std::nanf(""), {2024, 5, 10, 12, 7, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StorageUtility::AddMinutes(c.from, c.minutes), c.expected)
            << c.from.ToString() << " + " << c.minutes << " gave " << StorageUtility::AddMinutes(c.from, c.minutes).ToString();
}

TEST(DateHelpers, TextColourFallsBackToWhite) {
    // Starts black, so that neither expected colour can be there by chance.
    engine::Color c = engine::Color::Black();
    StorageUtility::SetTextColor(c, "#FF000080");
    // The last two digits are the alpha: hex 80 is 128.
    EXPECT_EQ(c, engine::Color::FromBytes(255, 0, 0, 128));
    StorageUtility::SetTextColor(c, "not a colour");
    EXPECT_EQ(c, engine::Color::White());
}

// Shares the storage helpers of the game fixture, whose prefs() and prefsFile() give the raw
// values and the file behind PlayerData.
class PlayerDataTest : public testing_support::GameStateTest {};

TEST_F(PlayerDataTest, AFreshInstallReadsTheDefaults) {
    EXPECT_TRUE(PlayerData::SoundOn());
    EXPECT_TRUE(PlayerData::MusicOn());
    // Everything but sound and music starts at 0; those two start on.
    for (int v : {PlayerData::TutorialDone(), PlayerData::NewLabelsSeen(), PlayerData::EndlessHandShown(),
                  PlayerData::SelectedMap(), PlayerData::CurrentLevel(), PlayerData::UnlockedLevel(),
                  PlayerData::Coins(), PlayerData::EndlessCoins()})
        EXPECT_EQ(v, 0);
}

TEST_F(PlayerDataTest, OnOffValuesAreOnOnlyWhenStoredAsOne) {
    PlayerData::SetSoundOn(false);
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(prefs().GetInt(StorageUtility::LongKey("sound_on", "player"), -1), 0);
    EXPECT_FALSE(PlayerData::SoundOn());
    // Written past the setter, which stores 0 or 1; a 2 must read as off and not as any non-zero
    // number would.
    prefs().SetInt(StorageUtility::LongKey("sound_on", "player"), 2);
    EXPECT_FALSE(PlayerData::SoundOn());
    PlayerData::SetSoundOn(true);
    EXPECT_TRUE(PlayerData::SoundOn());
}

TEST_F(PlayerDataTest, ValuesSurviveARestartUnbounded) {
    // A negative total comes back as it was, so the setter does not clamp it to zero.
    PlayerData::SetCoins(-40);
    PlayerData::SetCurrentLevel(12);
    PlayerData::SetEndlessCoins(500);
    Restart();
    EXPECT_EQ(PlayerData::Coins(), -40);
    EXPECT_EQ(PlayerData::CurrentLevel(), 12);
    EXPECT_EQ(PlayerData::EndlessCoins(), 500);
}

TEST_F(PlayerDataTest, MusicChangesAreAnnouncedAfterTheSave) {
    PlayerData::SetMusicOn(false);  // nobody listening: nothing to raise
    int calls = 0;
    bool savedFirst = false;
    PlayerData::OnMusicChanged.Add([&] {
        ++calls;
        // A second Preferences on the same file sees only what has been written out, so a 1 here
        // means the save came before the announcement.
        engine::Preferences reread(prefsFile());
        savedFirst = reread.GetInt(StorageUtility::LongKey("music_on", "player"), -1) == 1;
    });
    PlayerData::SetMusicOn(true);
    PlayerData::SetMusicOn(true);
    // The listener holds references to this test's locals and OnMusicChanged outlives them, so it
    // has to go before the test returns.
    PlayerData::OnMusicChanged.Clear();
    EXPECT_EQ(calls, 2) << "once per write, also when unchanged";
    EXPECT_TRUE(savedFirst);
}

TEST_F(PlayerDataTest, ScreenHalfSizeIsTheMainCamerasHalfView) {
    // Without a main camera the size is zero.
    EXPECT_EQ(PlayerData::ScreenHalfSize().x, 0.0f);
    auto* cam = world().CreateObject("camera").AddComponent<engine::Camera>();
    cam->orthographicSize = 5;
    engine::Vec2 half = PlayerData::ScreenHalfSize();
    // The orthographic size is half the view's height, so 5 is already the half height, and the
    // half width is that times the aspect.
    EXPECT_NEAR(half.y, 5.0f, 1e-3f);
    EXPECT_NEAR(half.x, 5.0f * cam->aspect(), 1e-3f);
    // The call also leaves its result in the static screenSize.
    EXPECT_EQ(PlayerData::screenSize.y, half.y);
}

TEST(Coins, TotalsAddWithoutOverflow) {
    constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
    // The true sum would be 5 above the largest int, and signed overflow is undefined in C++, so
    // the result stops at the limit; the next line does the same at the lower end.
    EXPECT_EQ(PlayerData::SaturatingAdd(kMax - 5, 10), kMax);
    EXPECT_EQ(PlayerData::SaturatingAdd(kMin + 5, -10), kMin);
    EXPECT_EQ(PlayerData::SaturatingAdd(100, -30), 70);
}

}  // namespace
