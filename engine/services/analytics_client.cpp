/*
 * Turns analytics calls into records appended to a report log. The shorter event calls funnel into
 * the one taking a parameter list, where scripted failures, refusals, drops and counting are
 * decided. The collection switch governs events only: user properties and the switch itself are
 * recorded even while it is off.
 */
#include "engine/services/analytics_client.h"

#include "engine/core/log.h"

namespace engine::services {

namespace {
AnalyticsClient* g_current = nullptr;
}

AnalyticsClient& AnalyticsClient::Current() {
    // The log is declared before the client that holds a reference to it, so it is built first and
    // destroyed last.
    static ReportLog memoryOnly;
    static AnalyticsClient standIn(memoryOnly);
    return g_current ? *g_current : standIn;
}
void AnalyticsClient::SetCurrent(AnalyticsClient* client) { g_current = client; }

void AnalyticsClient::SetAnalyticsCollectionEnabled(bool on) {
    collection_ = on;
    log_.Append({{"kind", "collection"}, {"enabled", on}});
}

void AnalyticsClient::SetUserProperty(const std::string& name, const std::string& value) {
    properties_[name] = value;
    log_.Append({{"kind", "user_property"}, {"name", name}, {"value", value}});
}

void AnalyticsClient::LogEvent(const std::string& name) { LogEvent(name, std::vector<AnalyticsParameter>{}); }

void AnalyticsClient::LogEvent(const std::string& name, const std::string& parameter, double value) {
    LogEvent(name, {AnalyticsParameter::Number(parameter, value)});
}

void AnalyticsClient::LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) {
    // Tested first, so a scripted failure is used up even by an event that would be refused or
    // dropped.
    if (failNextEvents > 0) {
        --failNextEvents;
        throw AnalyticsError("analytics transport failed");
    }
    if (name.empty()) {
        LogWarning("analytics: event without a name refused");
        return;
    }
    if (!collection_) {
        ++dropped_;
        return;
    }
    // A list, not an object: the parameters keep the order they were given in.
    nlohmann::json params = nlohmann::json::array();
    for (const AnalyticsParameter& p : parameters)
        std::visit([&](const auto& v) { params.push_back({{"name", p.name}, {"value", v}}); }, p.value);
    log_.Append({{"kind", "event"}, {"name", name}, {"params", std::move(params)}});
    ++logged_;
}

}  // namespace engine::services
