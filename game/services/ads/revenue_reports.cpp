/*
 * Sends each accepted paid impression to attribution and then to analytics. ReportPaidImpression
 * is the checked entry; the two functions it calls do not validate the amount themselves, so a
 * direct caller must.
 */
#include "game/services/ads/revenue_reports.h"

#include <cmath>
#include <exception>

#include "engine/core/log.h"
#include "engine/services/analytics_client.h"
#include "engine/services/attribution_client.h"

namespace game {

namespace es = engine::services;

// Lets exceptions through; ReportPaidImpression catches them, and any other caller has to do the
// same.
void TrackAdRevenue(const es::AdInfo& impression, const AdsSettings& settings) {
    es::AdRevenueRecord record(settings.attributionSource);
    record.SetRevenue(impression.revenue, settings.currency);
    record.network = impression.networkName;
    record.adUnit = impression.adUnitIdentifier;
    record.placement = impression.placement;
    es::AttributionClient::Current().TrackAdRevenue(record);
}

void Analytics_SendEvent_ViewAds(const es::AdInfo& impression, const AdsSettings& settings) {
    try {
        es::AnalyticsClient::Current().LogEvent(kAdImpressionEvent,
                                                {es::AnalyticsParameter::Text("ad_platform", "mediation"),
                                                 es::AnalyticsParameter::Text("ad_source", impression.networkName),
                                                 es::AnalyticsParameter::Text("ad_unit_name", impression.adUnitIdentifier),
                                                 es::AnalyticsParameter::Text("ad_format", impression.adFormat),
                                                 es::AnalyticsParameter::Number("value", impression.revenue),
                                                 es::AnalyticsParameter::Text("currency", settings.currency)});
    } catch (const std::exception&) {
        // A lost impression event is not worth interrupting the game for.
    }
}

void ReportPaidImpression(const es::AdInfo& impression, const AdsSettings& settings) {
    // Both tests are needed: NaN < 0 is false, so only isfinite stops a NaN, while -0.01 is finite
    // and is stopped by the second. An amount of 0 is still reported.
    if (!std::isfinite(impression.revenue) || impression.revenue < 0) {
        engine::LogWarning("ads: impression with an unusable revenue amount not reported");
        return;
    }
    // The attribution call has its own try block, so a failure there cannot skip the analytics
    // event below.
    try {
        TrackAdRevenue(impression, settings);
    } catch (const std::exception&) {
        engine::LogWarning("ads: attribution report failed; the analytics report still goes out");
    }
    Analytics_SendEvent_ViewAds(impression, settings);
}

}  // namespace game
