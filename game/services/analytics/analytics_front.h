#pragma once
// The game's analytics front. When it first runs it asks the platform whether the analytics
// services can run; if so it switches collection on, sets the sign-up user property, gives the
// remote configuration its defaults and fetches (cache time zero), activating what arrives.
// Otherwise it is a thin pass-through for the game's named events. One front for the run,
// reached through Instance, which reads empty once its object is gone.
#include <string>

#include "engine/services/analytics_client.h"
#include "engine/services/dependency_check.h"
#include "engine/services/remote_config.h"
#include "game/core/singleton.h"

namespace game {

class AnalyticsFront : public Singleton<AnalyticsFront> {
public:
    static constexpr const char* INTERSTITIAL_ADS = "ads_inter_show";
    static constexpr const char* REWARD_ADS = "ads_reward_show_";
    static constexpr const char* SELECT_ITEM_CHARACTER = "select_item_character";
    static constexpr const char* SELECT_ITEM_STAB = "select_item_stabbing";
    static constexpr const char* SELECT_ITEM_RANGED = "select_item_ranged";
    static constexpr const char* SELECT_ITEM_ARMOR = "select_item_equipment";
    static constexpr const char* SELECT_ITEM_MACHINE = "select_item_machine";
    static constexpr const char* SELECT_ITEM_PET = "select_item_PET";

    // Available once the check has answered so; UnavailableOther until then.
    engine::services::DependencyStatus dependencyStatus = engine::services::DependencyStatus::UnavailableOther;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void LogEventWithString(const std::string& eventName);
    void LogEventWithFloat(const std::string& eventName, const std::string& parameterName, float parameterValue);
    void LogLevelStart(int levelNumber);
    void LogLevelEnd(int levelNumber);
    // Kept for scene bindings; they do nothing.
    void LogEventParameter(const std::string&, const engine::services::AnalyticsParameter&) {}
    void LogCurrentScreen(const std::string&, const std::string&) {}

    void FetchRemoteSettings();
    // Starts a fetch; `done` runs after its outcome has been handled.
    void FetchDataAsync(std::function<void()> done = {});

private:
    void OnDependenciesChecked(const engine::services::DependencyCheckResult& result);
    void InitAnalytics();
    void InitRemoteConfig();
    void OnFetchCompleted(engine::services::TaskStatus task);
    // Event calls never break their caller: a failing client loses the event, not the action.
    template <class Fn>
    void Send(Fn&& fn);

    bool registered_ = false;
};

}  // namespace game
