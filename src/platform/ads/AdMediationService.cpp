#include "platform/ads/AdMediationService.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "engine/audio/AudioDevice.h"
#include "platform/analytics/IAnalyticsService.h"
#include "platform/attribution/IAttributionService.h"

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr std::string_view Tag = "ADS";
constexpr std::string_view Currency = "USD";
constexpr int MaxRetryExponent = 6;

std::string_view NameOf(AdFormat format) { return format == AdFormat::Rewarded ? "rewarded" : "interstitial"; }

} // namespace

void AdMediationService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _deps.tasks.Spawn(StartAsync());
}

Task<> AdMediationService::StartAsync() {
    co_await _deps.network.InitializeAsync(_hasAdvertisingConsent);
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) _deps.tasks.Spawn(LoadAsync(format));
}

Task<> AdMediationService::LoadAsync(AdFormat format) {
    for (int attempt = 1;; ++attempt) {
        try {
            const std::string network = co_await _deps.network.LoadAsync(format);
            _loadedFrom[static_cast<int>(format)] = network;
            co_return LogRequest("load", {format, network});
        } catch (const std::exception& error) {
            GameLogger::LogWarning(Tag, "The {0} ad failed to load (attempt {1}): {2}", NameOf(format), attempt,
                                   error.what());
        }
        co_await _deps.tasks.GetScheduler().DelayUnscaled(static_cast<float>(1 << std::min(attempt, MaxRetryExponent)));
    }
}

Future<bool> AdMediationService::ShowRewardedAsync(std::string source) {
    _deps.analytics.LogRewardedVideoEvent("attempt", source);
    return _deps.tasks.Spawn(ShowAsync(AdFormat::Rewarded, std::move(source)));
}

void AdMediationService::OnConsentResolved(const ConsentData& consent) {
    _hasAdvertisingConsent = consent.hasAdvertisingConsent;
    GameLogger::Log(Tag, "[ADS] Consent resolved: advertising={0}", _hasAdvertisingConsent);
}

Future<bool> AdMediationService::ShowInterstitialAsync(std::string placement) {
    _deps.analytics.LogInterstitialEvent("attempt", placement);
    return _deps.tasks.Spawn(ShowAsync(AdFormat::Interstitial, std::move(placement)));
}

Task<bool> AdMediationService::ShowAsync(AdFormat format, std::string placement) {
    if (_isAnyAdShowing || !IsReady(format)) co_return false;
    const Ad ad{format, *std::exchange(_loadedFrom[static_cast<int>(format)], std::nullopt), placement};
    const AdCallbacks callbacks{.onClicked = [this, ad] { LogRequest("click", ad); },
                                .onRewardEarned =
                                    [this, ad] {
                                        _rewardEarned = true;
                                        LogRequest("reward_gained", ad);
                                    },
                                .onRevenuePaid = [this, ad](double dollars) { ReportRevenue(ad, dollars); }};
    _rewardEarned = false;

    bool succeeded = false;
    try {
        const Guard showing = Guard::Raise(_isAnyAdShowing);
        _deps.audio.SetPaused(true);
        const Guard resumeSound([this] { _deps.audio.SetPaused(false); });
        co_await _deps.network.ShowAsync(format, placement, callbacks);
        succeeded = format == AdFormat::Interstitial || _rewardEarned;
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "The {0} ad failed to display: {1}", NameOf(format), error.what());
    }
    if (succeeded) ReportSuccess(ad);
    _deps.tasks.Spawn(LoadAsync(format));
    co_return succeeded;
}

void AdMediationService::ReportSuccess(const Ad& ad) {
    if (ad.format == AdFormat::Interstitial) return _deps.analytics.LogInterstitialEvent("success", ad.placement);
    _deps.analytics.LogRewardedVideoEvent("success", ad.placement);
    _deps.attribution.LogAdView(_deps.network.AdUnitId(ad.format), ad.network);
    OnRewardedCompleted.Emit();
}

void AdMediationService::ReportRevenue(const Ad& ad, double dollars) {
    const std::string unit = _deps.network.AdUnitId(ad.format);
    _deps.attribution.LogAdRevenue(unit, ad.network, ad.placement, std::trunc(dollars * 1e6), Currency,
                                   NameOf(ad.format));
    _deps.analytics.LogAdImpression(ad.network, NameOf(ad.format), unit, dollars, Currency);
    LogRequest("impression", ad, {{"revenue", dollars}, {"source", ad.placement}, {"currency", Currency}});
}

void AdMediationService::LogRequest(std::string_view type, const Ad& ad, const AnalyticsParameters& more) {
    AnalyticsParameters parameters{{"type", type},
                                   {"format", NameOf(ad.format)},
                                   {"ad_unit_id", _deps.network.AdUnitId(ad.format)},
                                   {"network", ad.network}};
    parameters.insert(parameters.end(), more.begin(), more.end());
    _deps.analytics.LogEvent("ad_request", std::move(parameters));
}

} // namespace vg
