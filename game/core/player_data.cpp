/*
 * Maps each player value to a fixed name in the store, all under the extra "player". Small read
 * and write helpers set the defaults, and two macros generate the plain getter and setter pairs
 * from them. Coin totals and the camera's view size are worked out here too.
 */
#include "game/core/player_data.h"

#include <cmath>
#include <limits>

#include "engine/render/camera.h"

#include "game/core/storage_utility.h"

namespace game {

namespace {
// One name and extra per stored value; changing a text orphans that stored value.
constexpr const char* kExtra = "player";

// The default of 1 makes a switch that was never stored read as on; a stored 2 reads as off.
bool ReadOnOff(const char* name) { return StorageUtility::GetInt(name, 1, kExtra) == 1; }
void WriteOnOff(const char* name, bool on) { StorageUtility::SetInt(name, on ? 1 : 0, kExtra); }
int ReadInt(const char* name) { return StorageUtility::GetInt(name, 0, kExtra); }
void WriteInt(const char* name, int v) { StorageUtility::SetInt(name, v, kExtra); }
}  // namespace

// Each use defines a getter and its Set twin from one key, so the two can't drift apart. Prop must
// match the name declared in the class.
#define RB_ON_OFF(Prop, Key)                                 \
    bool PlayerData::Prop() { return ReadOnOff(Key); }       \
    void PlayerData::Set##Prop(bool on) { WriteOnOff(Key, on); }
#define RB_INT(Prop, Key)                                    \
    int PlayerData::Prop() { return ReadInt(Key); }          \
    void PlayerData::Set##Prop(int v) { WriteInt(Key, v); }

// Written out instead of using the macro because its setter also raises an event. The save comes
// first, so a listener that calls MusicOn gets the new value.
bool PlayerData::MusicOn() { return ReadOnOff("music_on"); }
void PlayerData::SetMusicOn(bool on) {
    WriteOnOff("music_on", on);
    if (!OnMusicChanged.empty()) OnMusicChanged.Raise();
}
RB_ON_OFF(SoundOn, "sound_on")
RB_INT(TutorialDone, "tutorial_done")
RB_INT(NewLabelsSeen, "new_labels_seen")
RB_INT(EndlessHandShown, "endless_hand_shown")
RB_INT(SelectedMap, "selected_map")
RB_INT(CurrentLevel, "current_level")
RB_INT(UnlockedLevel, "unlocked_level")
RB_INT(Coins, "coins")
RB_INT(EndlessCoins, "endless_coins")

RB_ON_OFF(VibrationOn, "vibration_on")
RB_ON_OFF(NotificationsOn, "notifications_on")
RB_ON_OFF(HintsOn, "hints_on")
RB_INT(ProgressReserve, "progress_reserve")
RB_INT(DailyRewardDay, "daily_reward_day")
RB_INT(DailyStreak, "daily_streak")
RB_INT(GemsReserve, "gems")
RB_INT(SkinReserve, "skin")
RB_INT(StatsReserve, "stats")

#undef RB_ON_OFF
#undef RB_INT

std::string PlayerData::PlayerName() { return StorageUtility::GetString("player_name", kExtra, "Player"); }
void PlayerData::SetPlayerName(const std::string& value) { StorageUtility::SetString("player_name", value, kExtra); }

int PlayerData::SaturatingAdd(int total, int amount) {
    // The sum is made in long long, since an int could overflow before the check: 2147483640 + 100
    // stops at 2147483647. A negative amount is clamped at the lower limit in the same way.
    long long sum = static_cast<long long>(total) + amount;
    if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(sum);
}

engine::Vec2 PlayerData::ScreenHalfSize() {
    // Cleared first so that a call without a camera doesn't leave an earlier size behind.
    screenSize = {0, 0};
    engine::Camera* camera = engine::Camera::main();
    if (!camera) return screenSize;
    const float w = static_cast<float>(camera->pixelWidth()), h = static_cast<float>(camera->pixelHeight());
    auto dist = [&](engine::Vec2 a, engine::Vec2 b) {
        engine::Vec2 d = camera->ScreenToWorldPoint(b) - camera->ScreenToWorldPoint(a);
        return std::sqrt(d.x * d.x + d.y * d.y);
    };
    // Measures between two screen corners in world space, so a moved or rotated camera still gives
    // the full width; a view 20 wide and 10 high yields (10, 5).
    screenSize.x = dist({0, 0}, {w, 0}) * 0.5f;
    screenSize.y = dist({0, 0}, {0, h}) * 0.5f;
    return screenSize;
}

}  // namespace game
