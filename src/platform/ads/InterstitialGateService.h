#pragma once

#include "base/Subscription.h"
#include "core/boot/BootListeners.h"
#include "platform/ads/IInterstitialGate.h"

#include <optional>
#include <string>
#include <string_view>

namespace vg {

class AdFrequencyDataRepo;
class AdMediationService;
class IInterstitialAdService;
class IDeviceClock;
class ITimestampProvider;
class IAdFreePass;
class PlayerDataRepo;
class SyncMetadataRepo;
struct RemoteConfig;

/// Lets an advert interrupt only a settled player, and only now and then, by the remote settings' limits.
class InterstitialGateService final : public IInterstitialGate, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        IInterstitialAdService& interstitials;
        /// Only to hear of every rewarded advert that pays.
        AdMediationService& ads;
        const RemoteConfig& remoteConfig;
        AdFrequencyDataRepo& history;
        IAdFreePass& packs;
        const PlayerDataRepo& player;
        const SyncMetadataRepo& sessions;
        IDeviceClock& clock;
        ITimestampProvider& time;
    };
    explicit InterstitialGateService(Deps deps);

    Task<bool> TryShowInterstitialAsync(InterstitialPlacement placement) override;
    /// Until the start has settled the remote settings, every advert is refused.
    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    /// The name of the first gate that refuses, or none.
    std::optional<std::string_view> EvaluateGates(InterstitialPlacement placement) const;
    /// What the gate saw, for the log.
    std::string DescribeRefusal(std::string_view gate, InterstitialPlacement placement) const;

private:
    bool IsCoolingDown(InterstitialPlacement placement) const;

    Deps _deps;
    double _sessionStartRealtime;
    std::optional<double> _lastRewardedCompletedRealtime;
    int _shownThisSession = 0;
    bool _cooldownWaived = false;
    bool _configured = false;
    Subscription _rewardedCompleted;
};

} // namespace vg
