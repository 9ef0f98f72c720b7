/*
 * Puts the ad-free pass in front of the mediation's interstitials: a pass holder's request is
 * logged and ends as not shown, and any other goes on to `AdMediationService`.
 */
#include "platform/ads/WrapperInterstitialService.h"

#include "base/log/GameLogger.h"
#include "platform/ads/AdMediationService.h"
#include "platform/ads/IAdFreePass.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

// For a pass holder this is false even when an advert is loaded.
bool WrapperInterstitialService::IsInterstitialReady() const {
    return !_deps.packs.IsAdFree() && _deps.ads.IsReady(AdFormat::Interstitial);
}

Task<bool> WrapperInterstitialService::ShowInterstitialAsync(std::string placement) {
    if (!_deps.packs.IsAdFree()) co_return co_await _deps.ads.ShowInterstitialAsync(std::move(placement));
    GameLogger::Log("ADS", "[AdService] Ad-Free active - suppressing interstitial for placement: {0}", placement);
    _deps.analytics.LogEvent("ad_skipped_adfree", {{"source", placement}});
    co_return false;
}

} // namespace vg
