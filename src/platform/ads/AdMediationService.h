#pragma once

#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"
#include "platform/ads/IAdNetwork.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

class AudioDevice;
class IAnalyticsService;
class IAttributionService;
class TaskScope;

/// Keeps one advert of each format loaded, shows one at a time, and reports all that happens to them. Features go
/// through `IAdmonService` and `IInterstitialGate`.
class AdMediationService final : public IBootstrapConsentListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        IAdNetwork& network;
        IAnalyticsService& analytics;
        IAttributionService& attribution;
        AudioDevice& audio;
        TaskScope& tasks;
    };
    explicit AdMediationService(Deps deps) : _deps(deps) {}

    void OnConsentResolved(const ConsentData& consent) override;
    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) override;

    bool IsReady(AdFormat format) const { return _loadedFrom[static_cast<int>(format)].has_value(); }
    /// True when it was watched up to its reward. Like the next, it runs to its end whatever becomes of the caller.
    Future<bool> ShowRewardedAsync(std::string source);
    /// True when it was shown and closed.
    Future<bool> ShowInterstitialAsync(std::string placement);

    Signal<> OnRewardedCompleted;

private:
    struct Ad {
        AdFormat format;
        std::string network;
        std::string placement;
    };

    Task<> StartAsync();
    Task<> LoadAsync(AdFormat format);
    Task<bool> ShowAsync(AdFormat format, std::string placement);
    void ReportSuccess(const Ad& ad);
    void ReportRevenue(const Ad& ad, double dollars);
    void LogRequest(std::string_view type, const Ad& ad, const AnalyticsParameters& more = {});

    Deps _deps;
    /// By format: the network of the advert that is ready.
    std::optional<std::string> _loadedFrom[2];
    bool _hasAdvertisingConsent = false;
    bool _isAnyAdShowing = false;
    bool _rewardEarned = false;
};

} // namespace vg
