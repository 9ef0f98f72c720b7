#pragma once

#include "core/enums/PassTiers.h"
#include "quests/screens/TrackPurchaseHandler.h"

#include <string>
#include <vector>

namespace vg {

class IapService;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardSortService;
class VeilgateBountyService;

/// Shows everything that a bought track of the bounty pass opens, with its price, and asks whether to buy it. The
/// purchase itself is the caller's.
class VeilgateBountyPurchaseHandler final : public TrackPurchaseHandler {
public:
    struct Deps {
        PopupLoader& popups;
        VeilgateBountyService& bounty;
        const RewardFactory& factory;
        const RewardDisplayService& display;
        const RewardSortService& sorter;
        IapService& store;
    };
    explicit VeilgateBountyPurchaseHandler(Deps deps)
        : TrackPurchaseHandler({deps.popups, deps.factory, deps.display, deps.sorter, deps.store}),
          _bounty(deps.bounty) {}

    /// True when the player pressed buy, false when the popup was closed.
    Task<bool> Execute(VeilgateBountyTier tier, std::string title, std::string sku);
    /// Every reward of the track over all steps, like rewards merged and in their usual order.
    std::vector<RewardItemData> BuildTierPreviewRewards(VeilgateBountyTier tier) const;

private:
    VeilgateBountyService& _bounty;
};

} // namespace vg
