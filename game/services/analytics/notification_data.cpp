/*
 * Loads the notification table from JSON and checks that a plan can be made from it.
 * LoadNotificationData checks the shape and types of the fields while it copies them, then hands
 * the finished table to ValidateNotificationData for the rules that span fields, days and
 * identifiers. The planner indexes days, titles and messages without checks of its own, so it
 * depends on those rules. ClosingRunBase derives the first identifier free for the repeated last
 * day.
 */
#include "game/services/analytics/notification_data.h"

#include <algorithm>

#include "game/core/data_file.h"

namespace game {

int NotificationData::ClosingRunBase() const {
    // Each day ends just before id + number of times, so the largest such end is free. Days with
    // id 10 and 3 times, and id 20 and 2 times, give max(2, 13, 22) = 22.
    int base = kTestId + 1;
    for (const NotificationDay& d : list_NotificationDays)
        base = std::max(base, d.id + static_cast<int>(d.list_Times.size()));
    return base;
}

std::string ValidateNotificationData(const NotificationData& data) {
    const auto& days = data.list_NotificationDays;
    // The planner takes the first and last day without looking at the size, so an empty table must
    // stop here.
    if (days.empty()) return "list_NotificationDays: needs at least one day";
    for (size_t i = 0; i < days.size(); ++i) {
        const std::string day = "list_NotificationDays[" + std::to_string(i) + "]";
        if (days[i].list_Times.empty()) return day + ".list_Times: needs at least one time";
        // Identifiers up to kTestId are refused, so a planned notification cannot share the test
        // notification's.
        if (days[i].id <= NotificationData::kTestId)
            return day + ".id: must be above " + std::to_string(NotificationData::kTestId) + ", the test notification's";
        for (size_t j = 0; j < i; ++j) {
            const int a = days[j].id, an = static_cast<int>(days[j].list_Times.size());
            const int b = days[i].id, bn = static_cast<int>(days[i].list_Times.size());
            // Two half-open ranges overlap when each starts before the other ends. Id 10 with 3
            // times covers 10 to 12: another day may start at 13, but at 12 it is refused.
            // Comparing with earlier days alone still covers each pair once.
            if (a < b + bn && b < a + an) return day + ".id: overlaps the identifiers of day " + std::to_string(j);
        }
        for (size_t t = 0; t < days[i].list_Times.size(); ++t) {
            const NotificationTime& time = days[i].list_Times[t];
            const std::string at = day + ".list_Times[" + std::to_string(t) + "]";
            if (time.list_StrInfo.empty()) return at + ".list_StrInfo: needs at least one message";
            // Titles are picked with the message's index, so there may not be fewer of them.
            // Surplus titles are accepted but never picked, as the index stays below the number of
            // messages.
            if (time.list_Title.size() < time.list_StrInfo.size())
                return at + ".list_Title: needs a title for every message";
            // Day 0 counts hours from planning; every other day (and day 0 when it is also the
            // last, repeated by the closing run) names an hour of the day.
            const bool hourOfDay = i > 0 || days.size() == 1;
            if (hourOfDay && (time.timePush < 0 || time.timePush > 23))
                return at + ".timePush: must be an hour of the day, 0 to 23";
            // The value is a delay here, so 24 is allowed and 0 is not, unlike an hour of the day.
            if (!hourOfDay && (time.timePush < 1 || time.timePush > 24))
                return at + ".timePush: must be 1 to 24 hours after the first start";
        }
    }
    return {};
}

namespace {
std::vector<std::string> Texts(const nlohmann::json& j, const std::string& path, const std::string& field) {
    if (!j.is_array()) FailData(path, field, "must be a list of texts");
    std::vector<std::string> out;
    for (const auto& e : j) {
        if (!e.is_string()) FailData(path, field, "must be a list of texts");
        out.push_back(e.get<std::string>());
    }
    return out;
}

int Integer(const nlohmann::json& j, const char* key, const std::string& path, const std::string& field) {
    if (!j.contains(key)) FailData(path, field + "." + key, "missing");
    // Any int passes at this point; the limits on id and timePush depend on the rest of the table
    // and are checked by ValidateNotificationData.
    return ReadDataNumber<int>(j[key], engine::range::kAny, path, field + "." + key);
}

// The field argument is the full name for the error message, whereas Integer appends the key
// itself. An empty text is accepted.
std::string OptionalText(const nlohmann::json& j, const char* key, const std::string& fallback,
                         const std::string& path, const std::string& field) {
    if (!j.contains(key)) return fallback;
    if (!j[key].is_string()) FailData(path, field, "must be a text");
    return j[key].get<std::string>();
}
}  // namespace

NotificationData LoadNotificationData(const std::string& path) {
    return ReadDataFile(path, [&](const nlohmann::json& j) {
        if (!j.is_object() || !j.contains("list_NotificationDays") || !j["list_NotificationDays"].is_array())
            FailData(path, "list_NotificationDays", "must be a list of days");
        NotificationData data;
        const nlohmann::json& days = j["list_NotificationDays"];
        for (size_t i = 0; i < days.size(); ++i) {
            const std::string day = "list_NotificationDays[" + std::to_string(i) + "]";
            if (!days[i].is_object() || !days[i].contains("list_Times") || !days[i]["list_Times"].is_array())
                FailData(path, day + ".list_Times", "must be a list of times");
            NotificationDay d;
            d.id = Integer(days[i], "id", path, day);
            const nlohmann::json& times = days[i]["list_Times"];
            for (size_t t = 0; t < times.size(); ++t) {
                const std::string at = day + ".list_Times[" + std::to_string(t) + "]";
                if (!times[t].is_object()) FailData(path, at, "must be an object");
                NotificationTime time;
                time.timePush = Integer(times[t], "timePush", path, at);
                // A list that is missing arrives as null, which Texts refuses just like any other
                // value that is not a list.
                time.list_Title = Texts(MemberOrNull(times[t], "list_Title"), path, at + ".list_Title");
                time.list_StrInfo = Texts(MemberOrNull(times[t], "list_StrInfo"), path, at + ".list_StrInfo");
                d.list_Times.push_back(std::move(time));
            }
            data.list_NotificationDays.push_back(std::move(d));
        }
        if (j.contains("test")) {
            // The struct's own text is passed as the fallback, so title and message can be given
            // independently.
            data.testTitle = OptionalText(j["test"], "title", data.testTitle, path, "test.title");
            data.testMessage = OptionalText(j["test"], "message", data.testMessage, path, "test.message");
        }
        data.ticker = OptionalText(j, "ticker", "", path, "ticker");
        data.smallIcon = OptionalText(j, "smallIcon", "", path, "smallIcon");
        data.largeIcon = OptionalText(j, "largeIcon", "", path, "largeIcon");
        // The validator's message lacks the file name, so the path is put in front before
        // throwing.
        if (std::string fault = ValidateNotificationData(data); !fault.empty()) throw DataError(path + ": " + fault);
        return data;
    });
}

}  // namespace game
