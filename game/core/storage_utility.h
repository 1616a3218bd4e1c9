#pragma once
// Typed reads and writes of the preferences store under keys composed from a value's name, an
// optional extra text and the application identifier; every write is saved at once. Also the
// network test used before adverts and a few date helpers.
//   short key: name + "@" + application identifier
//   long key:  name + "#" + extra + "@" + application identifier
#include <optional>
#include <string>

#include "engine/core/color.h"

namespace game {

// A civil date and time of day, without a time zone.
struct DateTime {
    int year = 1970, month = 1, day = 1;
    int hour = 0, minute = 0, second = 0;
    bool operator==(const DateTime&) const = default;

    static DateTime Now();  // local time
    // Seconds since 1970-01-01 00:00:00 of the same calendar; ordering and differences only.
    long long ToSeconds() const;
    static DateTime FromSeconds(long long seconds);
    // "YYYY-MM-DD" or "YYYY-MM-DD HH:MM:SS" (a "T" may stand for the space); empty when the
    // text is not such a date or names a day that does not exist.
    static std::optional<DateTime> Parse(const std::string& text);
    std::string ToString() const;  // "YYYY-MM-DD HH:MM:SS"
};

class StorageUtility {
public:
    static constexpr int KEY_POPUP_STORY = 1;
    static constexpr int KEY_POPUP_VERSUS = 2;
    static constexpr int KEY_POPUP_TOURNAMENT = 3;
    static constexpr int KEY_POPUP_TRAINING = 4;
    static constexpr int KEY_POPUP_UNSET = -1000;
    static constexpr const char* KEY_NOTIFICATION = "KEY_NOTIFILECATION_";
    static constexpr const char* KEY_NEWVERSION = "KEY_NEWVERSION";
    static constexpr const char* KEY_SOUND = "enable_audio";
    static constexpr const char* KEY_VIBRATE = "key_virate";
    static constexpr const char* KEY_MUSIC = "enable_music";
    static constexpr const char* KEY_LANGUAGE = "KEY_LANGUAGE";
    static constexpr float MAX_SLIDER = 600.0f;

    static std::string ShortKey(const std::string& name);
    static std::string LongKey(const std::string& name, const std::string& extra);

    // Long form: name and extra.
    static int GetInt(const std::string& name, int fallback, const std::string& extra);
    static void SetInt(const std::string& name, int value, const std::string& extra);
    static bool GetBool(const std::string& name, bool fallback, const std::string& extra);
    static void SetBool(const std::string& name, bool value, const std::string& extra);
    static float GetFloat(const std::string& name, float fallback, const std::string& extra);
    static void SetFloat(const std::string& name, float value, const std::string& extra);
    static double GetDouble(const std::string& name, float fallback, const std::string& extra);
    // The extra comes before the default here, unlike the other reads.
    static std::string GetString(const std::string& name, const std::string& extra, const std::string& fallback);
    static void SetString(const std::string& name, const std::string& value, const std::string& extra);
    static bool HasKey(const std::string& name, const std::string& extra);
    static void DeleteKey(const std::string& name, const std::string& extra);

    // Short form: name only.
    static int GetInt(const std::string& name, int fallback);
    static void SetInt(const std::string& name, int value);
    static bool GetBool(const std::string& name, bool fallback);
    static void SetBool(const std::string& name, bool value);
    static float GetFloat(const std::string& name, float fallback);
    static void SetFloat(const std::string& name, float value);
    static double GetDouble(const std::string& name, double fallback);
    static void SetDouble(const std::string& name, double value);
    static std::string GetString(const std::string& name, const std::string& fallback);
    static void SetString(const std::string& name, const std::string& value);
    static bool HasKey(const std::string& name);
    static void DeleteKey(const std::string& name);

    // False only when the platform reports no network at all.
    static bool IsInternetAvailable();

    // Whole seconds from `now` until that time of day on now's date, plus two seconds of
    // margin; 0 when that time is not at least one second ahead.
    static int SecondsUntil(int hour, int minute, int second, const DateTime& now);
    static int SecondsUntil(int hour, int minute, int second);
    // True when the text names a day before `today`'s date; false for a text that is not a date.
    static bool IsNewDay(const std::string& dateText, const DateTime& today);
    static bool IsNewDay(const std::string& dateText);
    // The time moved by the whole minutes given (carrying into hours and days), second 0.
    static DateTime AddMinutes(const DateTime& time, float minutes);

    // The colour of an HTML colour text; white when the text does not parse.
    static void SetTextColor(engine::Color& labelColor, const std::string& html);
};

}  // namespace game
