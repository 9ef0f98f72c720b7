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
class SeasonPassService;

/// Shows what a pass opens and asks whether to buy it. The purchase itself is the caller's.
class SeasonPassPurchaseHandler final : public TrackPurchaseHandler {
public:
    struct Deps {
        PopupLoader& popups;
        SeasonPassService& seasonPass;
        RewardFactory& factory;
        RewardDisplayService& display;
        RewardSortService& sorter;
        IapService& store;
    };
    explicit SeasonPassPurchaseHandler(Deps deps)
        : TrackPurchaseHandler({deps.popups, deps.factory, deps.display, deps.sorter, deps.store}),
          _seasonPass(deps.seasonPass) {}

    /// True when the player pressed buy.
    Task<bool> Execute(SeasonPassTier tier, std::string title, std::string sku);
    std::vector<RewardItemData> BuildTierPreviewRewards(SeasonPassTier tier) const;

private:
    SeasonPassService& _seasonPass;
};

} // namespace vg
