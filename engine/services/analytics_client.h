#pragma once
// Stand-in for the analytics client: collection switch, user properties and named events with
// text, double or integer parameters, each delivered as one line of the report log
// ({"kind":"event","name":...,"params":[{"name":...,"value":...},...]}).
// Calls come from the game thread and return at once.
#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "engine/services/report_log.h"

namespace engine::services {

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, double, int64_t> value;

    static AnalyticsParameter Text(std::string n, std::string v) { return {std::move(n), std::move(v)}; }
    static AnalyticsParameter Number(std::string n, double v) { return {std::move(n), v}; }
    static AnalyticsParameter Integer(std::string n, int64_t v) { return {std::move(n), v}; }
};

struct AnalyticsError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AnalyticsClient {
public:
    // The client's predefined names.
    static constexpr const char* kEventLevelStart = "level_start";
    static constexpr const char* kEventLevelUp = "level_up";
    static constexpr const char* kParameterLevel = "level";
    static constexpr const char* kUserPropertySignUpMethod = "sign_up_method";

    explicit AnalyticsClient(ReportLog& log) : log_(log) {}

    // On by default; while off, events are dropped (and counted).
    void SetAnalyticsCollectionEnabled(bool on);
    bool collectionEnabled() const { return collection_; }
    void SetUserProperty(const std::string& name, const std::string& value);
    const std::map<std::string, std::string>& userProperties() const { return properties_; }

    // An empty name is refused with a warning.
    void LogEvent(const std::string& name);
    void LogEvent(const std::string& name, const std::string& parameter, double value);
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters);

    int eventsLogged() const { return logged_; }
    int eventsDropped() const { return dropped_; }

    // Script: the next n LogEvent calls throw AnalyticsError, as a failing transport would.
    int failNextEvents = 0;

    // The client the game uses; a memory-only stand-in until the application sets one.
    static AnalyticsClient& Current();
    static void SetCurrent(AnalyticsClient* client);

private:
    ReportLog& log_;
    bool collection_ = true;
    std::map<std::string, std::string> properties_;
    int logged_ = 0;
    int dropped_ = 0;
};

}  // namespace engine::services
