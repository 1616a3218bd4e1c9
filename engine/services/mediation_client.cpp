/*
 * Plays out advert loads and shows from the per-format scripts. State per unit lives in units_,
 * keyed by format and unit name, while the one full-screen advert that is up lives in showing_.
 * Calls change this state at once where they can and queue the matching event through Post, so a
 * query may already show the new state before handlers hear of it. Full-screen units go from
 * LoadAd through StartLoad to ShowAd and FinishShowing; banners join at StartLoad but keep their
 * loaded advert when shown.
 */
#include "engine/services/mediation_client.h"

#include "engine/core/log.h"
#include "engine/services/game_thread.h"

namespace engine::services {

namespace {
MediationClient* g_current = nullptr;
// Stats returns a reference, so an unknown unit needs an object that outlives the call.
const AdUnitStats kNoStats{};
}  // namespace

MediationClient::MediationClient() = default;
MediationClient::~MediationClient() {
    // Only the current client clears the pointer; destroying some other client must not unset the
    // one in use.
    if (g_current == this) g_current = nullptr;
}

MediationClient& MediationClient::Current() {
    static MediationClient standIn;
    return g_current ? *g_current : standIn;
}
void MediationClient::SetCurrent(MediationClient* client) { g_current = client; }

// The queued lambdas capture this, so they all go through here, where alive_ is handed over with
// them.
void MediationClient::Post(float delay, std::function<void()> work) {
    PostToGameThread(alive_, delay, std::move(work));
}

// Creates the unit on first use. Map entries keep their address when others are added, so a
// reference held by a caller survives later calls.
MediationClient::Unit& MediationClient::UnitOf(AdFormat format, const std::string& unit) {
    return units_[{static_cast<int>(format), unit}];
}
// Looks up without creating, so asking about an unknown unit leaves units_ unchanged.
const MediationClient::Unit* MediationClient::FindUnit(AdFormat format, const std::string& unit) const {
    auto it = units_.find({static_cast<int>(format), unit});
    return it == units_.end() ? nullptr : &it->second;
}
const AdUnitStats& MediationClient::Stats(AdFormat format, const std::string& unit) const {
    const Unit* u = FindUnit(format, unit);
    return u ? u->stats : kNoStats;
}

// --- start ---

void MediationClient::InitializeSdk() {
    if (initState_ != InitState::None) {
        // Already started: handlers that came since still hear it once.
        if (initState_ == InitState::Done) DeliverInitialized();
        return;
    }
    if (sdkKey_.empty()) LogWarning("mediation: no SDK key set; adverts run in test mode");
    initState_ = InitState::Running;
    // IsInitialized stays false until this delay has passed; a second InitializeSdk call in the
    // meantime returns without queuing anything.
    Post(initSeconds, [this] {
        initState_ = InitState::Done;
        LogInfo("mediation: initialised");
        DeliverInitialized();
    });
}

void MediationClient::DeliverInitialized() {
    Post(0, [this] {
        SdkConfiguration config;
        config.testMode = sdkKey_.empty();
        for (InitHandler& h : initHandlers_) {
            // Several deliveries can be queued at once. If two handlers register after the start,
            // two are queued: the first reaches both handlers and the second finds nothing left to
            // do.
            if (h.notified) continue;
            h.notified = true;
            h.signal.Raise(config);
        }
    });
}

// --- loading ---

void MediationClient::LoadAd(AdFormat format, const std::string& unit) {
    Unit& u = UnitOf(format, unit);
    // Counts calls, not loads begun: three calls during one load add three here but lead to one
    // answer.
    u.stats.loadRequests++;
    // A unit already loading or loaded answers the request it has.
    if (u.loading || u.ready) return;
    StartLoad(format, unit);
}

void MediationClient::StartLoad(AdFormat format, const std::string& unit) {
    AdScript& script = Script(format);
    bool fills = script.fills;
    // With nextLoads holding false then true, the first load fails, the second succeeds, and later
    // ones follow fills. Outcome, error and delay are fixed at the request; network and revenue
    // are read when the answer arrives.
    if (!script.nextLoads.empty()) {
        fills = script.nextLoads.front();
        script.nextLoads.pop_front();
    }
    UnitOf(format, unit).loading = true;
    const AdErrorCode error = script.loadError;
    Post(script.loadSeconds, [this, format, unit, fills, error] {
        Unit& u = UnitOf(format, unit);
        // Cleared before the event is raised, so a loadFailed handler that calls LoadAd starts a
        // new request instead of being ignored.
        u.loading = false;
        if (!fills) {
            Events(format).loadFailed.Raise(unit, AdError{error, "no advert for this request"});
            return;
        }
        const AdScript& s = Script(format);
        u.ready = true;
        u.stats.loads++;
        u.info = AdInfo{unit, AdFormatLabel(format), s.network, {}, s.revenue};
        Events(format).loaded.Raise(unit, u.info);
    });
}

bool MediationClient::IsAdReady(AdFormat format, const std::string& unit) const {
    const Unit* u = FindUnit(format, unit);
    return u && u->ready;
}

// --- showing ---

void MediationClient::FailDisplay(AdFormat format, const std::string& unit, AdErrorCode code, const AdInfo& info) {
    // The counter rises at once, the event follows later. For a unit that never loaded, info holds
    // little more than the placement.
    UnitOf(format, unit).stats.displayFailures++;
    Post(0, [this, format, unit, code, info] {
        Events(format).displayFailed.Raise(unit, AdError{code, "the advert could not be shown"}, info);
    });
}

void MediationClient::ShowAd(AdFormat format, const std::string& unit, const std::string& placement,
                             const std::string& /*customData*/) {
    Unit& u = UnitOf(format, unit);
    AdInfo info = u.info;
    // The placement goes into a copy, leaving the unit's stored info as it was loaded.
    info.placement = placement;
    // Checked before ready is touched, so an advert refused because another is up stays loaded and
    // can be shown afterwards. A scripted display failure further down does use the advert up, and
    // the unit needs a new load.
    if (showing_) return FailDisplay(format, unit, AdErrorCode::FullscreenAdAlreadyShowing, info);
    if (!u.ready) return FailDisplay(format, unit, AdErrorCode::AdNotReady, info);
    u.ready = false;  // one advert, one show
    if (Script(format).displayFails) return FailDisplay(format, unit, AdErrorCode::DisplayFailed, info);

    // Ties the closing timer to this show. If show 1 is closed early and show 2 starts before the
    // first timer runs, that timer finds serial 2 and leaves it alone.
    const int serial = ++showSerial_;
    showing_ = Showing{format, unit, info, serial};
    u.stats.shows++;
    Post(0, [this, format, unit, info] {
        Events(format).displayed.Raise(unit, info);
        Events(format).revenuePaid.Raise(unit, info);
    });
    // No timer is queued here, so the advert stays up until FinishShowing is called. showing_ is
    // already set, so a presenter may close it from within Present.
    if (presenter_) {
        presenter_->Present(format, info);
        return;
    }
    const AdScript& s = Script(format);
    const bool watched = s.watchToEnd;
    Post(s.watchSeconds, [this, serial, watched] {
        if (showing_ && showing_->serial == serial) FinishShowing(watched);
    });
}

std::optional<AdFormat> MediationClient::ShowingFormat() const {
    if (!showing_) return std::nullopt;
    return showing_->format;
}

// Emptying showing_ before queuing the events lets a hidden handler show the next advert, and
// makes a second call return early, so one show cannot pay two rewards. The copy is needed because
// the reset destroys the original.
void MediationClient::FinishShowing(bool watchedToEnd) {
    if (!showing_) return;
    Showing done = *showing_;
    showing_.reset();
    Post(0, [this, done, watchedToEnd] {
        AdEvents& ev = Events(done.format);
        if (done.format == AdFormat::Rewarded && watchedToEnd)
            ev.rewardReceived.Raise(done.unit, AdReward{"coins", 1}, done.info);
        ev.hidden.Raise(done.unit, done.info);
    });
}

void MediationClient::ClickShowing() {
    if (!showing_) return;
    // The copy lets the click event carry its details even if the advert closes before the event
    // runs.
    Showing s = *showing_;
    Post(0, [this, s] { Events(s.format).clicked.Raise(s.unit, s.info); });
}

// --- banner ---

void MediationClient::CreateBanner(const std::string& unit, BannerPosition /*position*/) {
    Unit& u = UnitOf(AdFormat::Banner, unit);
    if (u.created) return;
    u.created = true;
    // Counted here because StartLoad does not count, and this path bypasses LoadAd.
    u.stats.loadRequests++;
    StartLoad(AdFormat::Banner, unit);
}

void MediationClient::SetBannerBackgroundColor(const std::string& unit, Color color) {
    UnitOf(AdFormat::Banner, unit).background = color;
}

void MediationClient::ShowBanner(const std::string& unit) {
    Unit& u = UnitOf(AdFormat::Banner, unit);
    if (!u.created || u.visible) return;
    u.visible = true;
    // A banner is paid once per load it shows.
    if (u.ready && !u.paid) {
        // HideBanner leaves this flag set, so hiding and showing the banner again does not pay a
        // second time.
        u.paid = true;
        AdInfo info = u.info;
        Post(0, [this, unit, info] { Events(AdFormat::Banner).revenuePaid.Raise(unit, info); });
    }
}

void MediationClient::HideBanner(const std::string& unit) { UnitOf(AdFormat::Banner, unit).visible = false; }

bool MediationClient::IsBannerVisible(const std::string& unit) const {
    const Unit* u = FindUnit(AdFormat::Banner, unit);
    return u && u->visible;
}

// Empty both for an unknown unit and for one whose colour was never set.
std::optional<Color> MediationClient::BannerBackground(const std::string& unit) const {
    const Unit* u = FindUnit(AdFormat::Banner, unit);
    return u ? u->background : std::nullopt;
}

void MediationClient::ClickBanner(const std::string& unit) {
    const Unit* u = FindUnit(AdFormat::Banner, unit);
    if (!u || !u->visible || !u->ready) return;
    AdInfo info = u->info;
    Post(0, [this, unit, info] { Events(AdFormat::Banner).clicked.Raise(unit, info); });
}

}  // namespace engine::services
