#pragma once
// Stand-in for the remote-configuration client. Defaults are set by the game; a fetch reads the
// values the "service" serves from a local settings file (a JSON object of key to value), keeps
// them until they are activated, and reuses a fetch younger than the cache time. More than
// `fetchesPerHour` fetches within an hour are throttled. Answers arrive on the game thread.
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace engine::services {

using ConfigValue = std::variant<std::string, int64_t, double, bool>;
std::string ConfigValueText(const ConfigValue& v);

enum class LastFetchStatus { Success = 0, Failure = 1, Pending = 2 };
enum class FetchFailureReason { Unspecified = 0, Throttled = 1, Error = 2 };
enum class TaskStatus { Completed, Faulted, Cancelled };

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::Pending;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::Unspecified;
    int64_t fetchTime = 0;         // wall-clock seconds of the last successful fetch
    int64_t throttledEndTime = 0;  // wall-clock seconds until which fetches are throttled
};

class RemoteConfigClient {
public:
    using WallClock = std::function<int64_t()>;  // seconds since 1970
    explicit RemoteConfigClient(std::string serverFile, WallClock now = {});

    void SetDefaultsAsync(const std::vector<std::pair<std::string, ConfigValue>>& defaults);
    void FetchAsync(double cacheExpirationSeconds, std::function<void(TaskStatus)> done);
    // Makes the last fetched values the active ones; false when there was nothing new.
    bool ActivateAsync();

    // The active value, else the default.
    std::optional<ConfigValue> GetValue(const std::string& key) const;
    const std::map<std::string, ConfigValue>& defaults() const { return defaults_; }
    const ConfigInfo& Info() const { return info_; }
    int serverReads() const { return serverReads_; }

    float fetchSeconds = 0.3f;
    int fetchesPerHour = 5;
    // Script: the outcome of the next fetch, instead of asking the settings file.
    struct ScriptedFetch {
        TaskStatus task = TaskStatus::Completed;
        LastFetchStatus status = LastFetchStatus::Success;
        FetchFailureReason reason = FetchFailureReason::Unspecified;
    };
    std::optional<ScriptedFetch> nextFetch;

    static RemoteConfigClient& Current();
    static void SetCurrent(RemoteConfigClient* client);

private:
    TaskStatus CompleteFetch(double cacheExpirationSeconds);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string serverFile_;
    WallClock now_;
    std::map<std::string, ConfigValue> defaults_;
    std::map<std::string, ConfigValue> active_;
    std::optional<std::map<std::string, ConfigValue>> fetched_;
    std::deque<int64_t> fetchTimes_;
    ConfigInfo info_;
    bool haveFetched_ = false;
    int serverReads_ = 0;
};

}  // namespace engine::services
