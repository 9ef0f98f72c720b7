/*
 * Starts the advert network once the boot's configuration is complete, then runs the formats in a
 * cycle: load an advert, hold it until someone shows it, and load the next when that show has
 * ended. `_loadedFrom` joins the two halves: loading fills a format's slot and showing empties it,
 * and an empty slot refuses a show. While an advert is up, the network's callbacks pause the
 * sound, note the reward and report clicks and revenue. Consent has to be resolved before the
 * configuration completes, since the start reads it once.
 */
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

/// The log's words for each format, as the two formats' lines have always read.
struct FormatLines {
    // The two tables below fill these fields by position, so a new field needs its text at the
    // same place in both. The argument types are part of each field's type, and the compiler
    // checks the placeholders against them.
    fmt::format_string<std::string> loading;
    fmt::format_string<std::string_view> loaded;
    fmt::format_string<int, std::string_view> loadFailed;
    fmt::format_string<std::string_view> displayed;
    fmt::format_string<std::string_view> displayFailed;
    fmt::format_string<std::string_view> clicked;
    fmt::format_string<std::string_view> closed;
    fmt::format_string<std::string_view> loadFault;
    fmt::format_string<std::string_view> showFault;
};

constexpr FormatLines RewardedLines{"Loading rewarded ad... Ad-Unit:{0}",
                                    "Rewarded ad loaded successfully. Network: {0}",
                                    "Rewarded ad failed to load (attempt {0}): {1}",
                                    "Rewarded ad displayed. Network: {0}",
                                    "Rewarded ad failed to display: {0}",
                                    "User clicked on rewarded ad. Network: {0}",
                                    "Rewarded ad closed. Network: {0}",
                                    "Failed to load rewarded ad: {0}",
                                    "Error showing rewarded ad: {0}"};
constexpr FormatLines InterstitialLines{"Loading interstitial... Ad-Unit:{0}",
                                        "Interstitial loaded successfully. Network: {0}",
                                        "Interstitial failed to load (attempt {0}): {1}",
                                        "Interstitial displayed. Network: {0}",
                                        "Interstitial failed to display: {0}",
                                        "User clicked on interstitial. Network: {0}",
                                        "Interstitial closed. Network: {0}",
                                        "Failed to load interstitial: {0}",
                                        "Error showing interstitial: {0}"};

const FormatLines& LinesOf(AdFormat format) { return format == AdFormat::Rewarded ? RewardedLines : InterstitialLines; }

} // namespace

void AdMediationService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _deps.tasks.Spawn(StartAsync());
}

Task<> AdMediationService::StartAsync() {
    // A network that fails to start serves nothing for the rest of the run: every show is refused.
    try {
        GameLogger::Log(Tag, "Using production ad units: rewarded={0}, interstitial={1}",
                        _deps.network.AdUnitId(AdFormat::Rewarded), _deps.network.AdUnitId(AdFormat::Interstitial));
        co_await _deps.network.InitializeAsync(_hasAdvertisingConsent);
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, "The ad mediation could not start: {0}", std::string_view(error.what()));
        co_return;
    }
    GameLogger::Log(Tag, "The ad mediation has started");
    // Each format loads in its own task, so that one that keeps failing and waiting does not hold
    // up the other.
    for (const AdFormat format : {AdFormat::Rewarded, AdFormat::Interstitial}) _deps.tasks.Spawn(LoadAsync(format));
}

// Tries until an advert is ready, however many attempts that takes, and gives up only on an error
// that is not an `AdNetworkFailure`. An interstitial without an ad unit is never asked for, so its
// slot stays empty and its shows are refused.
Task<> AdMediationService::LoadAsync(AdFormat format) {
    if (format == AdFormat::Interstitial && _deps.network.AdUnitId(format).empty()) co_return;
    const FormatLines& lines = LinesOf(format);
    for (int attempt = 1;; ++attempt) {
        try {
            GameLogger::Log(Tag, lines.loading, _deps.network.AdUnitId(format));
            const std::string network = co_await _deps.network.LoadAsync(format);
            _loadedFrom[static_cast<int>(format)] = network;
            GameLogger::Log(Tag, lines.loaded, std::string_view(network));
            // The advert has no placement yet, as nobody has asked to show it; `LogRequest` does
            // not send that field.
            co_return LogRequest("load", {format, network});
        } catch (const AdNetworkFailure& failure) {
            GameLogger::LogWarning(Tag, lines.loadFailed, int{attempt}, std::string_view(failure.what()));
        } catch (const std::exception& error) {
            // Only what the network reports is tried again.
            GameLogger::LogError(Tag, lines.loadFault, std::string_view(error.what()));
            co_return;
        }
        // The wait doubles with each failure: 1 << 1 gives 2 after the first, then 4, 8, 16 and
        // 32, and from the sixth on it stays at 64. The cap also keeps the shift within an int
        // however long the failures go on. The wait stands after the handlers because C++ allows
        // no co_await inside a catch block.
        co_await _deps.tasks.GetScheduler().DelayUnscaled(static_cast<float>(1 << std::min(attempt, MaxRetryExponent)));
    }
}

Future<bool> AdMediationService::ShowRewardedAsync(std::string source) {
    // The attempt is counted even when the show is then refused, and it is logged before `source`
    // is moved into the task.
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
    // Only an interstitial waits for the screen to be free of adverts: a rewarded one is asked for by the player.
    if ((format == AdFormat::Interstitial && _isAnyAdShowing) || !IsReady(format)) co_return false;
    // The slot is emptied with no co_await since the check above, so a second show of this format
    // finds nothing ready and is refused. The dereference relies on that same check.
    const Ad ad{format, *std::exchange(_loadedFrom[static_cast<int>(format)], std::nullopt), placement};
    const FormatLines& lines = LinesOf(format);
    const AdCallbacks callbacks{.onDisplayed =
                                    [this, ad, displayed = lines.displayed] {
                                        GameLogger::Log(Tag, displayed, std::string_view(ad.network));
                                        // Set only when the advert is really on screen, so one
                                        // that never appears does not block interstitials.
                                        _isAnyAdShowing = true;
                                        _deps.audio.SetPaused(true);
                                    },
                                .onClicked =
                                    [this, ad, clicked = lines.clicked] {
                                        GameLogger::Log(Tag, clicked, std::string_view(ad.network));
                                        LogRequest("click", ad);
                                    },
                                .onRewardEarned =
                                    [this, ad](const std::string& label, int amount) {
                                        _rewardEarned = true;
                                        GameLogger::Log(Tag, "User earned reward: {0} {1}", label, amount);
                                        LogRequest("reward_gained", ad);
                                    },
                                .onRevenuePaid = [this, ad](double dollars) { ReportRevenue(ad, dollars); }};
    // The flag belongs to the service, not to one show, so what an earlier advert earned must not
    // count for this one.
    _rewardEarned = false;

    bool succeeded = false;
    // The guard lives inside the try, so it has run before a handler or anything below does: by
    // the time `OnRewardedCompleted` is emitted, the sound is back.
    try {
        // Hidden or failed, the screen is free of adverts again and the sound comes back.
        const Guard hidden([this] {
            _isAnyAdShowing = false;
            _deps.audio.SetPaused(false);
        });
        co_await _deps.network.ShowAsync(format, placement, callbacks);
        GameLogger::Log(Tag, lines.closed, std::string_view(ad.network));
        // Closing is enough for an interstitial; a rewarded advert that closes before
        // `onRewardEarned` has come gives false.
        succeeded = format == AdFormat::Interstitial || _rewardEarned;
    } catch (const AdNetworkFailure& failure) {
        GameLogger::LogWarning(Tag, lines.displayFailed, std::string_view(failure.what()));
    } catch (const std::exception& error) {
        GameLogger::LogError(Tag, lines.showFault, std::string_view(error.what()));
    }
    if (succeeded) ReportSuccess(ad);
    // The slot was emptied even if the advert failed to show, so the next one is fetched in either
    // case, without keeping the caller waiting.
    _deps.tasks.Spawn(LoadAsync(format));
    co_return succeeded;
}

// The signal goes out before the caller's future completes, and only for rewarded adverts;
// `InterstitialGateService` listens to it to hold interstitials back.
void AdMediationService::ReportSuccess(const Ad& ad) {
    if (ad.format == AdFormat::Interstitial) return _deps.analytics.LogInterstitialEvent("success", ad.placement);
    _deps.analytics.LogRewardedVideoEvent("success", ad.placement);
    _deps.attribution.LogAdView(_deps.network.AdUnitId(ad.format), ad.network);
    OnRewardedCompleted.Emit();
}

void AdMediationService::ReportRevenue(const Ad& ad, double dollars) {
    const std::string unit = _deps.network.AdUnitId(ad.format);
    GameLogger::Log(Tag, "{0} ad paid: {1} {2} (network: {3}, placement: {4})", NameOf(ad.format), dollars, Currency,
                    ad.network, ad.placement);
    // Attribution gets whole millionths of a dollar with the rest cut off: 0.0000125 dollars is
    // 12.5 millionths and goes out as 12. Analytics gets the dollars unchanged.
    _deps.attribution.LogAdRevenue(unit, ad.network, ad.placement, std::trunc(dollars * 1e6), Currency,
                                   NameOf(ad.format));
    _deps.analytics.LogAdImpression(ad.network, NameOf(ad.format), unit, dollars, Currency);
    LogRequest("impression", ad, {{"revenue", dollars}, {"source", ad.placement}, {"currency", Currency}});
}

// The caller's own parameters follow the four common ones, so an impression carries seven: type,
// format, ad_unit_id, network, revenue, source and currency.
void AdMediationService::LogRequest(std::string_view type, const Ad& ad, const AnalyticsParameters& more) {
    AnalyticsParameters parameters{{"type", type},
                                   {"format", NameOf(ad.format)},
                                   {"ad_unit_id", _deps.network.AdUnitId(ad.format)},
                                   {"network", ad.network}};
    parameters.insert(parameters.end(), more.begin(), more.end());
    _deps.analytics.LogEvent("ad_request", std::move(parameters));
}

} // namespace vg
