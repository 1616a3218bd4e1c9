/*
 * Serves configuration values in three layers: defaults_ set by the game, fetched_ waiting for
 * activation, and active_ in use. FetchAsync queues CompleteFetch, which picks a scripted outcome,
 * the cache, a throttling refusal or a read of the settings file, in that order. Fetched values
 * have no effect on GetValue until ActivateAsync moves them into active_. info_ records how the
 * latest fetch went.
 */
#include "engine/services/remote_config.h"

#include <chrono>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/core/json_text.h"
#include "engine/core/log.h"
#include "engine/core/regular_file.h"
#include "engine/services/game_thread.h"

namespace engine::services {

namespace {
RemoteConfigClient* g_current = nullptr;
constexpr int64_t kHour = 3600;

int64_t SystemSeconds() {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

std::optional<ConfigValue> FromJson(const nlohmann::json& j) {
    if (j.is_boolean()) return ConfigValue(j.get<bool>());
    // Must come before the is_number test, which is also true for integers: 5 becomes an int64_t,
    // 5.0 a double. Null, arrays and objects give no value.
    if (j.is_number_integer()) return ConfigValue(j.get<int64_t>());
    if (j.is_number()) return ConfigValue(j.get<double>());
    if (j.is_string()) return ConfigValue(j.get<std::string>());
    return std::nullopt;
}

// An empty result means the file could not be used; an empty map means a valid object without
// usable values. From {"a": 1, "b": null} only a is kept.
std::optional<std::map<std::string, ConfigValue>> ReadServerFile(const std::string& path) {
    std::string text;
    if (ReadRegularFile(path, text) != FileRead::Ok) return std::nullopt;  // as a failed fetch
    nlohmann::json j;
    try {
        j = ParseJsonText(text);
    } catch (const JsonTextError&) {
        return std::nullopt;
    }
    if (!j.is_object()) return std::nullopt;
    std::map<std::string, ConfigValue> values;
    for (auto it = j.begin(); it != j.end(); ++it)
        if (auto v = FromJson(it.value())) values[it.key()] = *v;
    return values;
}
}  // namespace

std::string ConfigValueText(const ConfigValue& v) {
    return std::visit(
        [](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::string>) return x;
            else if constexpr (std::is_same_v<T, bool>) return x ? "true" : "false";
            else {
                // Default stream formatting keeps six significant digits, so 0.1234567 reads
                // 0.123457 and 2.0 reads 2.
                std::ostringstream out;
                out << x;
                return out.str();
            }
        },
        v);
}

RemoteConfigClient::RemoteConfigClient(std::string serverFile, WallClock now)
    : serverFile_(std::move(serverFile)), now_(now ? std::move(now) : WallClock(SystemSeconds)) {}

RemoteConfigClient& RemoteConfigClient::Current() {
    static RemoteConfigClient standIn("");
    return g_current ? *g_current : standIn;
}
void RemoteConfigClient::SetCurrent(RemoteConfigClient* client) { g_current = client; }

void RemoteConfigClient::SetDefaultsAsync(const std::vector<std::pair<std::string, ConfigValue>>& defaults) {
    // Merges into the existing defaults: a repeated key takes the newer value, and keys not named
    // here stay.
    for (const auto& [key, value] : defaults) defaults_[key] = value;
}

void RemoteConfigClient::FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done) {
    info_.lastFetchStatus = LastFetchStatus::Pending;
    // The whole decision, including whether nextFetch is set, is made when this work runs, not at
    // the call. info_ is up to date before done hears the status.
    PostToGameThread(alive_, fetchSeconds, [this, cacheExpirationSeconds, done = std::move(done)] {
        TaskStatus status = CompleteFetch(cacheExpirationSeconds);
        if (done) done(status);
    });
}

TaskStatus RemoteConfigClient::CompleteFetch(double cacheExpirationSeconds) {
    const int64_t now = now_();
    // A scripted outcome is used once and bypasses cache and throttling: it adds nothing to
    // fetchTimes_ or serverReads_. A scripted success with an unreadable file still yields an
    // empty set that can be activated.
    if (nextFetch) {
        ScriptedFetch s = *nextFetch;
        nextFetch.reset();
        info_.lastFetchStatus = s.status;
        info_.lastFetchFailureReason = s.reason;
        if (s.reason == FetchFailureReason::Throttled) info_.throttledEndTime = now + kHour;
        if (s.status == LastFetchStatus::Success) {
            info_.fetchTime = now;
            fetched_ = ReadServerFile(serverFile_).value_or(std::map<std::string, ConfigValue>{});
        }
        return s.task;
    }
    // With a fetch at 1000 and a cache time of 600, a call at 1599 reuses it and one at 1600 does
    // not; zero always skips the cache. fetched_ is left alone, so ActivateAsync may have nothing
    // new.
    if (haveFetched_ && cacheExpirationSeconds > 0 && now - info_.fetchTime < cacheExpirationSeconds) {
        info_.lastFetchStatus = LastFetchStatus::Success;
        return TaskStatus::Completed;
    }
    while (!fetchTimes_.empty() && now - fetchTimes_.front() >= kHour) fetchTimes_.pop_front();
    // The window slides. With a limit of 5 and fetches at 0, 10, 20, 30 and 40, a call at 100 is
    // refused with an end time of 3600; at 3600 the oldest entry drops out and a fetch goes
    // through.
    if (static_cast<int>(fetchTimes_.size()) >= fetchesPerHour) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Throttled;
        info_.throttledEndTime = fetchTimes_.front() + kHour;
        return TaskStatus::Faulted;
    }
    // Recorded before the read, so failed reads use up the allowance too, while cached and refused
    // calls do not.
    fetchTimes_.push_back(now);
    ++serverReads_;
    auto values = ReadServerFile(serverFile_);
    if (!values) {
        info_.lastFetchStatus = LastFetchStatus::Failure;
        info_.lastFetchFailureReason = FetchFailureReason::Error;
        return TaskStatus::Faulted;
    }
    // Replaces values fetched earlier but never activated. A failed read returns before this and
    // leaves them waiting.
    fetched_ = std::move(values);
    haveFetched_ = true;
    info_.lastFetchStatus = LastFetchStatus::Success;
    info_.fetchTime = now;
    return TaskStatus::Completed;
}

bool RemoteConfigClient::ActivateAsync() {
    if (!fetched_) return false;
    // Replaces the active set whole, so a key absent from the new values falls back to its
    // default, not to its previous active value.
    active_ = std::move(*fetched_);
    // A moved-from optional still counts as holding a value; without the reset a second call would
    // report new values again.
    fetched_.reset();
    return true;
}

std::optional<ConfigValue> RemoteConfigClient::GetValue(const std::string& key) const {
    if (auto it = active_.find(key); it != active_.end()) return it->second;
    if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
    return std::nullopt;
}

}  // namespace engine::services
