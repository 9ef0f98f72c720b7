#pragma once

#include "base/container/Handler.h"
#include "core/enums/PassTiers.h"
#include "meta/model/rewards/RewardItemData.h"

#include <string>
#include <vector>

namespace vg {

class IapService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardSortService;
class SeasonPassService;

/// Shows what a pass opens and asks whether to buy it. The purchase itself is the caller's.
class SeasonPassPurchaseHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        SeasonPassService& seasonPass;
        RewardFactory& factory;
        RewardDisplayService& display;
        RewardSortService& sorter;
        IapService& store;
    };
    explicit SeasonPassPurchaseHandler(Deps deps) : _deps(deps) {}

    /// True when the player pressed buy.
    Task<bool> Execute(SeasonPassTier tier, std::string title, std::string sku);
    std::vector<RewardItemData> BuildTierPreviewRewards(SeasonPassTier tier) const;

private:
    Deps _deps;
};

} // namespace vg
