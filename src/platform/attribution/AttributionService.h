#pragma once

#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"
#include "platform/analytics/AnalyticsParameter.h"
#include "platform/attribution/IAttributionService.h"

namespace vg {

class IAnalyticsService;
class IAttributionBackend;
class KeyValueSettings;

/// The device's push-message token, by which an uninstall can be noticed. A desktop has none.
struct PushToken {
    std::string current;
    Signal<std::string> OnReceived;
};

/// Starts attribution once both the player and their consent are known, and reports what marks a player's value.
class AttributionService final : public IAttributionService,
                                 public IAttributionGameService,
                                 public IBootstrapLoginListener,
                                 public IBootstrapConsentListener {
public:
    struct Deps {
        IAttributionBackend& backend;
        IAnalyticsService& analytics;
        KeyValueSettings& settings;
        const PushToken& pushToken;
    };
    explicit AttributionService(Deps deps) : _deps(deps) {}

    void OnBootstrapLoginCompleted(const std::string& userId) override;
    void OnConsentResolved(const ConsentData& consent) override;

    void LogPurchase(Text sku, Text currency, float amount, Text transactionId,
                     PurchaseEnvironment environment) override;
    void LogAdView(Text adUnitId, Text networkName) override;
    void LogAdRevenue(Text adUnitId, Text networkName, Text source, double valueMicros, Text currencyCode,
                      Text adType) override;
    void LogEvoIndex10Unlock() override { Send("evo_index10_unlock"); }
    void LogFirstEquip(EquipmentRarity rarity) override;
    void LogTutorialCompletion() override { Send("af_tutorial_completion", {{"af_success", "true"}}); }
    void LogChapterComplete(int chapter) override;

private:
    void Send(Text name, const AnalyticsParameters& values = {});
    /// `source` says where the token came from: "explicit request" or "refresh event".
    void SendUninstallToken(const std::string& token, std::string_view source);

    Deps _deps;
    std::string _userId;
    bool _uninstallTokenSent = false;
    /// Nothing is sent before the player's consent is known.
    bool _allowed = false;
    Subscription _tokenReceived;
};

} // namespace vg
