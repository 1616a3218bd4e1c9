/*
 * Starts analytics and remote configuration once the dependency check reports them available, and
 * sends the game's events. Control runs from Start through OnDependenciesChecked to the two Init
 * methods, and the second begins the first fetch. Results come back through callbacks that hold a
 * Ref, so they may arrive after this object is gone. Events do not wait for that chain: they go
 * through Send, which turns exceptions into a log line.
 */
#include "game/services/analytics/analytics_front.h"

#include <exception>

#include "engine/core/component_registry.h"
#include "engine/core/log.h"
#include "game/core/service_hooks.h"
#include "game/services/analytics/analytics_settings.h"

namespace game {

namespace es = engine::services;

RB_COMPONENT(AnalyticsFront) {}

void AnalyticsFront::Awake() {
    AwakePersistent();
    if (Instance.get() != this) return;
    registered_ = true;
    // Other code can log through this hook without knowing the class. It captures a bare this, so
    // OnDestroy has to clear it.
    ServiceHooks::LogEvent = [this](const std::string& name) { LogEventWithString(name); };
}

void AnalyticsFront::OnDestroy() {
    // A duplicate never set the hook, so it must not clear the one belonging to the live instance.
    if (registered_) ServiceHooks::LogEvent = nullptr;
    Singleton<AnalyticsFront>::OnDestroy();
}

void AnalyticsFront::Start() {
    if (!registered_) return;  // a copy waiting for its removal
    es::DependencyCheck::Current().CheckAndFixDependenciesAsync(
        [ref = engine::Ref<AnalyticsFront>(this)](const es::DependencyCheckResult& r) {
            if (ref) ref->OnDependenciesChecked(r);
        });
}

void AnalyticsFront::OnDependenciesChecked(const es::DependencyCheckResult& result) {
    // The status is empty when the check itself failed, so it must be tested before it is
    // dereferenced below.
    if (!result.status) {
        engine::LogError("analytics: dependency check failed: ", result.error);
        return;
    }
    dependencyStatus = *result.status;
    engine::LogInfo("analytics: dependency status ", es::DependencyStatusName(dependencyStatus));
    if (dependencyStatus != es::DependencyStatus::Available) {
        engine::LogError("analytics: services unavailable: ", es::DependencyStatusName(dependencyStatus));
        return;
    }
    InitAnalytics();
    InitRemoteConfig();
}

void AnalyticsFront::InitAnalytics() {
    es::AnalyticsClient& client = es::AnalyticsClient::Current();
    client.SetAnalyticsCollectionEnabled(true);
    client.SetUserProperty(es::AnalyticsClient::kUserPropertySignUpMethod, AnalyticsSettings::Current().signUpMethod);
}

void AnalyticsFront::InitRemoteConfig() {
    // Defaults are handed over before the fetch starts, so there are values to fall back on if the
    // fetch brings none.
    es::RemoteConfigClient::Current().SetDefaultsAsync(AnalyticsSettings::Current().remoteConfigDefaults);
    engine::LogInfo("analytics: remote configuration defaults set");
    FetchDataAsync();
}

void AnalyticsFront::FetchRemoteSettings() { FetchDataAsync(); }

// The done callback runs after OnFetchCompleted and whatever the outcome, even if this object has
// been destroyed meanwhile. It carries no result, so a caller must not read it as success.
void AnalyticsFront::FetchDataAsync(std::function<void()> done) {
    engine::LogInfo("analytics: fetching remote configuration");
    es::RemoteConfigClient::Current().FetchAsync(
        0, [ref = engine::Ref<AnalyticsFront>(this), done = std::move(done)](es::TaskStatus task) {
            if (ref) ref->OnFetchCompleted(task);
            if (done) done();
        });
}

// The task status is only logged. What happens next rests on the client's own lastFetchStatus, and
// only Success activates the fetched values.
void AnalyticsFront::OnFetchCompleted(es::TaskStatus task) {
    switch (task) {
        case es::TaskStatus::Cancelled: engine::LogInfo("analytics: fetch cancelled"); break;
        case es::TaskStatus::Faulted: engine::LogInfo("analytics: fetch failed"); break;
        case es::TaskStatus::Completed: engine::LogInfo("analytics: fetch completed"); break;
    }
    es::RemoteConfigClient& config = es::RemoteConfigClient::Current();
    const es::ConfigInfo& info = config.Info();
    switch (info.lastFetchStatus) {
        case es::LastFetchStatus::Success:
            config.ActivateAsync();
            engine::LogInfo("analytics: remote configuration from ", info.fetchTime, " activated");
            break;
        case es::LastFetchStatus::Failure:
            // Failure reasons other than these two add no line here; the values in use are left
            // alone in every failure.
            if (info.lastFetchFailureReason == es::FetchFailureReason::Throttled)
                engine::LogInfo("analytics: fetch throttled until ", info.throttledEndTime);
            else if (info.lastFetchFailureReason == es::FetchFailureReason::Error)
                engine::LogInfo("analytics: fetch failed with an error");
            break;
        case es::LastFetchStatus::Pending: engine::LogInfo("analytics: fetch still pending"); break;
    }
}

// Current() is evaluated inside the try block, so a failure to obtain the client is caught along
// with a failure to send. Only exceptions derived from std::exception are stopped.
template <class Fn>
void AnalyticsFront::Send(Fn&& fn) {
    try {
        fn(es::AnalyticsClient::Current());
    } catch (const std::exception&) {
        engine::LogWarning("analytics: an event could not be sent");
    }
}

void AnalyticsFront::LogEventWithString(const std::string& eventName) {
    Send([&](es::AnalyticsClient& c) { c.LogEvent(eventName); });
}

void AnalyticsFront::LogEventWithFloat(const std::string& eventName, const std::string& parameterName,
                                       float parameterValue) {
    // Widening to double keeps the float's rounding: 0.1f is sent as about 0.10000000149.
    Send([&](es::AnalyticsClient& c) { c.LogEvent(eventName, parameterName, static_cast<double>(parameterValue)); });
}

void AnalyticsFront::LogLevelStart(int levelNumber) {
    Send([&](es::AnalyticsClient& c) {
        c.LogEvent(es::AnalyticsClient::kEventLevelStart,
                   {es::AnalyticsParameter::Integer(es::AnalyticsClient::kParameterLevel, levelNumber)});
    });
}

void AnalyticsFront::LogLevelEnd(int levelNumber) {
    Send([&](es::AnalyticsClient& c) {
        // The end of a level goes out as the level-up event, so look for it under that name in the
        // reports.
        c.LogEvent(es::AnalyticsClient::kEventLevelUp,
                   {es::AnalyticsParameter::Integer(es::AnalyticsClient::kParameterLevel, levelNumber)});
    });
}

}  // namespace game
