#pragma once

#include "base/container/Handler.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <vector>

namespace vg {

class BasicRewardHandler;
class IapService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class TreasureTowerPackPurchaseService;
class TreasureTowerService;

/// Offers the tower pack that covers a shortfall of gems. True when it was bought; the player then taps again.
class TreasureTowerInsufficientCurrencyHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        IapService& store;
        const RewardFactory& factory;
        const RewardDisplayService& display;
        TreasureTowerService& tower;
        TreasureTowerPackPurchaseService& packs;
        Factory<BasicRewardHandler> rewards;
    };
    explicit TreasureTowerInsufficientCurrencyHandler(Deps deps) : _deps(deps) {}

    Task<bool> Execute(int gemsMissing, std::string popupText);

private:
    Task<> Buy(std::string sku);

    Deps _deps;
    bool _bought = false;
    /// What the bought pack gave, until the flow shows it.
    std::optional<std::vector<Reward>> _granted;
    bool _isBuying = false;
};

} // namespace vg
