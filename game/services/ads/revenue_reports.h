#pragma once
// The two reports of one paid impression (interstitial, rewarded or app-open): an ad-revenue
// record to the attribution client, then a six-parameter event to the analytics client.
// An impression whose revenue is not a finite amount of zero or more is not reported at all;
// a failing attribution report does not stop the analytics one; the analytics event drops its
// own failures. Neither logs the revenue or the unit.
#include "engine/services/ad_types.h"
#include "game/services/ads/ads_settings.h"

namespace game {

constexpr const char* kAdImpressionEvent = "ad_impression";

void TrackAdRevenue(const engine::services::AdInfo& impression, const AdsSettings& settings);
void Analytics_SendEvent_ViewAds(const engine::services::AdInfo& impression, const AdsSettings& settings);
// Both, in that order, after the revenue check.
void ReportPaidImpression(const engine::services::AdInfo& impression, const AdsSettings& settings);

}  // namespace game
