/*
 * Puts the ad-free pass in front of the mediation's rewarded adverts: a pass holder gets the
 * reward at once, and any other request goes on to `AdMediationService`.
 */
#include "platform/ads/WrapperAdmonService.h"

#include "base/log/GameLogger.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/IAdFreePass.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

// For a pass holder this is true even with nothing loaded, since no advert is needed.
bool WrapperAdmonService::IsRewardedReady() const {
    return _deps.packs.IsAdFree() || _deps.ads.IsReady(AdFormat::Rewarded);
}

Task<RewardedAdResult> WrapperAdmonService::ShowRewardedWithAdFreeAsync(std::string source) {
    if (!_deps.packs.IsAdFree()) co_return {.rewarded = co_await _deps.ads.ShowRewardedAsync(source)};
    GameLogger::Log("ADS", "[AdService] Ad-Free active - skipping ad, granting reward for source: {0}", source);
    _deps.analytics.LogEvent("ad_skipped_adfree", {{"source", source}});
    co_return {.rewarded = true, .adFree = true};
}

} // namespace vg
