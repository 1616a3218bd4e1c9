/*
 * Keeps planned notifications in pending_ and mirrors them to a JSON file. The constructor loads
 * that file; afterwards each change goes through Changed, which saves at once or leaves the write
 * to the outermost Batch. Times are stored as absolute seconds, so a plan keeps its moments across
 * runs. A file that cannot be fully read is set aside and the plan starts empty, never half
 * loaded.
 */
#include "engine/services/notification_scheduler.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/number_range.h"
#include "engine/core/regular_file.h"
#include "engine/services/local_time.h"
#include "engine/storage/safe_write.h"

namespace engine::services {

namespace {
// Not owned: whoever sets it must keep the scheduler alive while it is current.
NotificationScheduler* g_current = nullptr;

// Far past any planned time (the year 5138), and well within what a double holds exactly.
constexpr double kMaxUnixSeconds = 1e11;

std::string ColorText(const Color& c) {
    char buf[16];
    // One hash sign, eight zero-padded hex digits and the terminator take 10 of the 16 bytes. Load
    // reads the text back with Color::Parse.
    std::snprintf(buf, sizeof buf, "#%08X", c.toRGBA8());
    return buf;
}
}  // namespace

NotificationScheduler::NotificationScheduler(std::string path, UnixClock now)
    : path_(std::move(path)), now_(now ? std::move(now) : UnixClock(UnixNow)) {
    Load();
}

NotificationScheduler& NotificationScheduler::Current() {
    static NotificationScheduler standIn("");
    return g_current ? *g_current : standIn;
}
void NotificationScheduler::SetCurrent(NotificationScheduler* scheduler) { g_current = scheduler; }

NotificationScheduler::Batch::~Batch() {
    // Batches nest through the count: an inner one ending takes held_ from 2 to 1 and writes
    // nothing. The outermost writes once, and only if something changed.
    if (--s_.held_ == 0 && s_.dirty_) s_.Save();
}

int NotificationScheduler::Schedule(const LocalNotification& n, double delaySeconds) {
    // Removal comes before the delay is looked at, so showing a notification at once also drops an
    // earlier plan with the same identifier.
    std::erase_if(pending_, [&](const PendingNotification& p) { return p.notification.id == n.id; });
    // Written as a negation so that a NaN delay also counts as show at once instead of reaching
    // llround.
    if (!(delaySeconds > 0)) {
        ++shownAtOnce_;
        LogInfo("notification #", n.id, " shown: ", n.title);
    } else {
        // The delay is rounded to whole seconds: 90.6 at clock 1000 gives a fireAt of 1091.
        pending_.push_back({n, now_() + static_cast<int64_t>(std::llround(delaySeconds))});
    }
    Changed();
    return n.id;
}

void NotificationScheduler::Cancel(int id) {
    // An unknown identifier changes nothing, so the file is not rewritten.
    if (std::erase_if(pending_, [&](const PendingNotification& p) { return p.notification.id == id; }) > 0)
        Changed();
}

void NotificationScheduler::CancelAll() {
    pending_.clear();
    Changed();
}

// Filters a copy only: entries whose time has come stay in pending_ and in the file until replaced
// or cancelled. One due exactly now is no longer listed.
std::vector<PendingNotification> NotificationScheduler::Pending() const {
    const int64_t now = now_();
    std::vector<PendingNotification> out;
    for (const PendingNotification& p : pending_)
        if (p.fireAt > now) out.push_back(p);
    std::stable_sort(out.begin(), out.end(), [](const auto& a, const auto& b) {
        // Equal times fall back to the identifier, so 7 and 2 planned for the same second are
        // listed as 2, 7 whatever order they were added in.
        return a.fireAt != b.fireAt ? a.fireAt < b.fireAt : a.notification.id < b.notification.id;
    });
    return out;
}

void NotificationScheduler::Changed() {
    dirty_ = true;
    if (held_ == 0) Save();
}

void NotificationScheduler::Save() {
    // Cleared even when there is no path, so a memory-only plan does not stay marked as changed.
    dirty_ = false;
    if (path_.empty()) return;
    nlohmann::json list = nlohmann::json::array();
    for (const PendingNotification& p : pending_) {
        const LocalNotification& n = p.notification;
        // fire_at_local is there for people reading the file; Load takes the time from fire_at
        // alone, so editing the local text has no effect.
        list.push_back({{"id", n.id},
                        {"fire_at", p.fireAt},
                        {"fire_at_local", ToIso8601(LocalFromUnix(p.fireAt))},
                        {"title", n.title},
                        {"message", n.message},
                        {"ticker", n.ticker},
                        {"sound", n.sound},
                        {"vibrate", n.vibrate},
                        {"lights", n.lights},
                        {"small_icon", n.smallIcon},
                        {"small_icon_color", ColorText(n.smallIconColor)},
                        {"large_icon", n.largeIcon}});
    }
    WriteFileSafely(path_, nlohmann::json{{"notifications", list}}.dump(2) + "\n");
}

void NotificationScheduler::Load() {
    if (path_.empty()) return;
    RemoveLeftoverTemporaries(path_);
    // Only a plain file no larger than any plan is read: a FIFO in its place would hold the
    // start forever, and a huge file would take seconds and gigabytes before being replaced.
    std::string text;
    const FileRead read = ReadRegularFile(path_, text, kMaxStoredFileBytes);
    // No file is the normal first run, so it passes without a warning.
    if (read == FileRead::Missing) return;
    std::string fault = Describe(read, kMaxStoredFileBytes);
    if (read == FileRead::Ok) {
        try {
            nlohmann::json j = ParseJsonText(text);
            for (const auto& e : j.at("notifications")) {
                PendingNotification p;
                LocalNotification& n = p.notification;
                // id and fire_at are required and must be in range, otherwise the whole file is
                // refused. The other fields have defaults when absent, but a value of the wrong
                // type, such as text for sound, still throws.
                n.id = ReadNumber<int>(e.at("id"), range::Between(INT_MIN, INT_MAX));
                p.fireAt = ReadNumber<int64_t>(e.at("fire_at"), range::Between(-kMaxUnixSeconds, kMaxUnixSeconds));
                n.title = e.value("title", "");
                n.message = e.value("message", "");
                n.ticker = e.value("ticker", "");
                n.sound = e.value("sound", true);
                n.vibrate = e.value("vibrate", true);
                n.lights = e.value("lights", true);
                n.smallIcon = e.value("small_icon", "");
                // A colour that does not parse becomes white instead of failing the file.
                n.smallIconColor = Color::Parse(e.value("small_icon_color", "white")).value_or(Color::White());
                n.largeIcon = e.value("large_icon", "");
                pending_.push_back(std::move(p));
            }
        } catch (const std::exception& e) {
            fault = std::string("cannot be read: ") + e.what();
        }
    }
    if (fault.empty()) return;
    // Entries read before the fault are dropped too: if the third of three lacks its id, the first
    // two go as well. Setting the file aside now keeps the next Save from writing over it.
    pending_.clear();
    const std::string aside = SetAside(path_);
    LogWarning("notifications file ", path_, " ", fault, "; kept as ", aside, ", starting empty");
}

std::string DescribeNotification(const PendingNotification& p) {
    const LocalDateTime at = LocalFromUnix(p.fireAt);
    char when[32];
    // Seconds are cut off, not rounded: 09:15:59 is listed as 09:15.
    std::snprintf(when, sizeof when, "%04d-%02d-%02d %02d:%02d", at.year, at.month, at.day, at.hour, at.minute);
    return std::string(when) + "  #" + std::to_string(p.notification.id) + "  " + p.notification.title + ": " +
           p.notification.message;
}

}  // namespace engine::services
