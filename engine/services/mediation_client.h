#pragma once
// Stand-in for the advertising mediation client: banner, interstitial, rewarded and app-open
// units with their load, show and event calls, following a script instead of a network.
//
// Rules callers rely on:
//   - every event arrives later on the game thread (see game_thread.h), never inside the call;
//   - a unit is ready from its loaded event until it is shown; showing a unit that is not ready
//     (or while another full-screen advert is up) raises display-failed;
//   - a shown advert raises displayed, then one revenue-paid; on close a rewarded advert watched
//     to the end raises reward-received, then hidden;
//   - initialising twice is harmless: each initialised handler hears the event once.
// Headless, a shown advert closes by its script; a presenter (the window build's overlay) takes
// over the closing when one is set. The SDK key and unit identifiers are never logged.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/ref.h"
#include "engine/services/ad_types.h"
#include "engine/services/signal.h"

namespace engine::services {

// How the stand-in network answers for one format.
struct AdScript {
    bool fills = true;                          // loads succeed
    std::deque<bool> nextLoads;                 // one-off outcomes, used before `fills`
    AdErrorCode loadError = AdErrorCode::NoFill;
    float loadSeconds = 0.5f;                   // game time from request to its answer
    bool displayFails = false;
    bool watchToEnd = true;                     // the viewer stays to the end (rewarded: earns it)
    float watchSeconds = 3.0f;                  // headless: how long the viewer stays
    double revenue = 0.002;                     // per paid impression
    std::string network = "Stand-in Network";
};

// Shows a full-screen advert to a player and reports its close through FinishShowing.
class AdPresenter {
public:
    virtual ~AdPresenter() = default;
    virtual void Present(AdFormat format, const AdInfo& info) = 0;
};

struct AdEvents {
    Signal<const std::string&, const AdInfo&> loaded;
    Signal<const std::string&, const AdError&> loadFailed;
    Signal<const std::string&, const AdError&, const AdInfo&> displayFailed;
    Signal<const std::string&, const AdInfo&> displayed;
    Signal<const std::string&, const AdInfo&> clicked;
    Signal<const std::string&, const AdInfo&> hidden;
    Signal<const std::string&, const AdReward&, const AdInfo&> rewardReceived;
    Signal<const std::string&, const AdInfo&> revenuePaid;
};

// What happened to one unit, for tests and diagnostics.
struct AdUnitStats {
    int loadRequests = 0;
    int loads = 0;          // loaded events
    int shows = 0;          // displayed events
    int displayFailures = 0;
};

class MediationClient {
public:
    MediationClient();
    ~MediationClient();
    MediationClient(const MediationClient&) = delete;
    MediationClient& operator=(const MediationClient&) = delete;

    // Client start.
    template <class Owner>
    void OnSdkInitialized(const Owner* owner, std::function<void(const SdkConfiguration&)> fn) {
        initHandlers_.push_back({});
        InitHandler& h = initHandlers_.back();
        h.signal.Add(owner, std::move(fn));
        if (initState_ == InitState::Done) DeliverInitialized();
    }
    void SetSdkKey(std::string key) { sdkKey_ = std::move(key); }
    void InitializeSdk();
    bool IsInitialized() const { return initState_ == InitState::Done; }
    float initSeconds = 0.2f;

    AdEvents& Events(AdFormat format) { return events_[static_cast<int>(format)]; }
    AdScript& Script(AdFormat format) { return scripts_[static_cast<int>(format)]; }
    const AdUnitStats& Stats(AdFormat format, const std::string& unit) const;

    // Banner.
    void CreateBanner(const std::string& unit, BannerPosition position);
    void SetBannerBackgroundColor(const std::string& unit, Color color);
    void ShowBanner(const std::string& unit);
    void HideBanner(const std::string& unit);
    bool IsBannerVisible(const std::string& unit) const;
    std::optional<Color> BannerBackground(const std::string& unit) const;
    void ClickBanner(const std::string& unit);

    // Full-screen formats.
    void LoadAd(AdFormat format, const std::string& unit);
    bool IsAdReady(AdFormat format, const std::string& unit) const;
    void ShowAd(AdFormat format, const std::string& unit, const std::string& placement = {},
                const std::string& customData = {});

    // The full-screen advert on screen now.
    bool IsShowing() const { return showing_.has_value(); }
    std::optional<AdFormat> ShowingFormat() const;
    // Closes it: the presenter's close button, or a test. A rewarded advert pays its reward
    // only when watched to the end.
    void FinishShowing(bool watchedToEnd);
    void ClickShowing();

    // Null: adverts close by their script (headless).
    void SetPresenter(AdPresenter* presenter) { presenter_ = presenter; }

    // The client the game uses; a plain stand-in until the application sets one.
    static MediationClient& Current();
    static void SetCurrent(MediationClient* client);

private:
    enum class InitState { None, Running, Done };
    struct InitHandler {
        Signal<const SdkConfiguration&> signal;
        bool notified = false;
    };
    struct Unit {
        bool loading = false;
        bool ready = false;
        AdInfo info;
        AdUnitStats stats;
        // banners
        bool created = false;
        bool visible = false;
        bool paid = false;
        std::optional<Color> background;
    };
    struct Showing {
        AdFormat format;
        std::string unit;
        AdInfo info;
        int serial;
    };

    Unit& UnitOf(AdFormat format, const std::string& unit);
    const Unit* FindUnit(AdFormat format, const std::string& unit) const;
    void Post(float delay, std::function<void()> work);
    void DeliverInitialized();
    void StartLoad(AdFormat format, const std::string& unit);
    void FailDisplay(AdFormat format, const std::string& unit, AdErrorCode code, const AdInfo& info);

    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::string sdkKey_;
    InitState initState_ = InitState::None;
    std::deque<InitHandler> initHandlers_;
    AdEvents events_[4];
    AdScript scripts_[4];
    std::map<std::pair<int, std::string>, Unit> units_;
    std::optional<Showing> showing_;
    int showSerial_ = 0;
    AdPresenter* presenter_ = nullptr;
};

}  // namespace engine::services
