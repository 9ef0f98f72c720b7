#pragma once

#include "shop/store/IapService.h"

namespace vg {

class EnergyService;
class ITimestampProvider;
class MonthlyCardService;
class RewardGrantService;

/// Starts a pass when its purchase is delivered, and grants the gems that come with it; the booster also tops up
/// energy. A timed pass waits for the configuration and a trusted time.
class MonthlyCardPurchaseService final : public IPurchaseListener, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        MonthlyCardService& cards;
        RewardGrantService& grants;
        EnergyService& energy;
        ITimestampProvider& clock;
    };
    explicit MonthlyCardPurchaseService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    std::string_view PurchaseListenerName() const override { return "monthly_cards"; }
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

private:
    Deps _deps;
    bool _isConfigured = false;
};

} // namespace vg
