#pragma once
// Where the game state calls the advert and analytics services. The services install these
// when their managers wake (the advert manager: ShowInterstitial and LoadInterstitial; the
// analytics front: LogEvent); an empty hook does nothing, as a call to a service that is not
// up would.
#include <functional>
#include <string>

namespace game {

struct ServiceHooks {
    // AdsManager.showInterstitial: one interstitial attempt.
    static inline std::function<void()> ShowInterstitial;
    // AdsManager.LoadInter: ask for the next interstitial to be loaded.
    static inline std::function<void()> LoadInterstitial;
    // AnalyticsFront.LogEventWithString: one parameterless analytics event.
    static inline std::function<void(const std::string&)> LogEvent;

    static void showInterstitial() {
        if (ShowInterstitial) ShowInterstitial();
    }
    static void LoadInter() {
        if (LoadInterstitial) LoadInterstitial();
    }
    static void LogEventWithString(const std::string& name) {
        if (LogEvent) LogEvent(name);
    }
};

}  // namespace game
