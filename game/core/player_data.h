#pragma once
// The player's stored values. Every read asks the store and every write saves it at once, so
// nothing is cached and every value survives a restart. On/off values are stored as 1 and 0 and
// read as on only when the stored number is exactly 1.
#include <string>

#include "engine/core/event.h"
#include "engine/core/math.h"

namespace game {

class PlayerData {
public:
    static bool MusicOn();
    static void SetMusicOn(bool on);  // raises OnMusicChanged after the save
    static bool SoundOn();
    static void SetSoundOn(bool on);
    static int TutorialDone();
    static void SetTutorialDone(int value);
    static int NewLabelsSeen();
    static void SetNewLabelsSeen(int value);
    static int EndlessHandShown();
    static void SetEndlessHandShown(int value);
    static int SelectedMap();
    static void SetSelectedMap(int value);
    static int CurrentLevel();
    static void SetCurrentLevel(int value);
    static int UnlockedLevel();
    static void SetUnlockedLevel(int value);
    static int Coins();
    static void SetCoins(int value);
    static int EndlessCoins();
    static void SetEndlessCoins(int value);

    // Kept for later features; nothing reads them yet. ResetData clears ProgressReserve.
    static bool VibrationOn();
    static void SetVibrationOn(bool on);
    static bool NotificationsOn();
    static void SetNotificationsOn(bool on);
    static bool HintsOn();
    static void SetHintsOn(bool on);
    static int ProgressReserve();
    static void SetProgressReserve(int value);
    static int DailyRewardDay();
    static void SetDailyRewardDay(int value);
    static int DailyStreak();
    static void SetDailyStreak(int value);
    static int GemsReserve();
    static void SetGemsReserve(int value);
    static int SkinReserve();
    static void SetSkinReserve(int value);
    static int StatsReserve();
    static void SetStatsReserve(int value);
    static std::string PlayerName();
    static void SetPlayerName(const std::string& value);

    // Adds to a wallet without overflowing: the total stops at the integer limits.
    static int SaturatingAdd(int total, int amount);
    static void AddCoins(int amount) { SetCoins(SaturatingAdd(Coins(), amount)); }
    static void AddEndlessCoins(int amount) { SetEndlessCoins(SaturatingAdd(EndlessCoins(), amount)); }

    // Accessor spellings some callers use.
    static bool GetSoundOn() { return SoundOn(); }
    static bool IsSoundOn() { return SoundOn(); }
    static int GetCoins() { return Coins(); }
    static int GetEndlessCoins() { return EndlessCoins(); }
    static int GetTutorialDone() { return TutorialDone(); }
    static int GetCurrentLevel() { return CurrentLevel(); }
    static int GetUnlockedLevel() { return UnlockedLevel(); }
    static int GetSelectedMap() { return SelectedMap(); }
    static int GetNewBadgesSeen() { return NewLabelsSeen(); }
    static void SetNewBadgesSeen(int value) { SetNewLabelsSeen(value); }

    static inline engine::Event OnMusicChanged;
    static inline const std::string RegionName[2] = {"VN", "EN"};
    // Last result of ScreenHalfSize.
    static inline engine::Vec2 screenSize{0, 0};
    // Half the visible width and height of the main camera's view in world units; (0, 0) when
    // there is no camera.
    static engine::Vec2 ScreenHalfSize();
};

}  // namespace game
