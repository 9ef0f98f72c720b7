#pragma once

#include "core/boot/BootListeners.h"
#include "meta/model/rewards/Reward.h"
#include "shop/store/IapService.h"

#include <optional>
#include <string>
#include <vector>

namespace vg {

class RewardFactory;
class RewardGrantService;
class TreasureTowerService;

/// Credits a tower gem pack once the store has delivered it, and keeps what it gave for the popup that shows it.
class TreasureTowerPackPurchaseService final : public IBootstrapConfigurationCompleted, public IPurchaseListener {
public:
    struct Deps {
        TreasureTowerService& tower;
        const RewardFactory& factory;
        RewardGrantService& grants;
    };
    explicit TreasureTowerPackPurchaseService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;
    std::string_view PurchaseListenerName() const override { return "treasure_tower_pack"; }
    /// A pack paid for before the packs are known stays owed, and is granted once they are.
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;
    /// What the last pack gave, once; none when it has been taken.
    std::optional<std::vector<Reward>> ConsumeLastPurchaseRewards();

private:
    Deps _deps;
    bool _isConfigured = false;
    std::optional<std::vector<Reward>> _lastPurchaseRewards;
};

} // namespace vg
