#include "liveops/bounty/VeilgateBountyPurchaseHandler.h"

#include "liveops/bounty/VeilgateBountyService.h"
#include "ui/popups/PopupKeys.h"

namespace vg {

Task<bool> VeilgateBountyPurchaseHandler::Execute(VeilgateBountyTier tier, std::string title, std::string sku) {
    return Ask(std::string(PopupKeys::VeilgateBountyPurchasePopup), std::move(title), BuildTierPreviewRewards(tier),
               std::move(sku), tier == VeilgateBountyTier::Tier2);
}

std::vector<RewardItemData> VeilgateBountyPurchaseHandler::BuildTierPreviewRewards(VeilgateBountyTier tier) const {
    return PreviewOf(_bounty.GetAllRewardsForTier(tier));
}

} // namespace vg
