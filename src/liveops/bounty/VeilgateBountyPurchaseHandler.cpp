/*
 * Asks the player whether to buy a bounty track, showing the rewards that the track holds over all
 * steps, and hands back the answer without activating the track.
 */
#include "liveops/bounty/VeilgateBountyPurchaseHandler.h"

#include "liveops/bounty/VeilgateBountyService.h"
#include "ui/popups/PopupKey.h"

namespace vg {
namespace {

/// The pass's purchase popup, dressed as the bounty's.
constexpr PopupKey VeilgateBountyPurchasePopup = "Popup_VeilgateBountyPurchase";

} // namespace

Task<bool> VeilgateBountyPurchaseHandler::Execute(VeilgateBountyTier tier, std::string title, std::string sku) {
    // The last argument is true for Tier2 alone; the other tiers pass false.
    return Ask(std::string(VeilgateBountyPurchasePopup), std::move(title), BuildTierPreviewRewards(tier),
               std::move(sku), tier == VeilgateBountyTier::Tier2);
}

std::vector<RewardItemData> VeilgateBountyPurchaseHandler::BuildTierPreviewRewards(VeilgateBountyTier tier) const {
    return PreviewOf(_bounty.GetAllRewardsForTier(tier));
}

} // namespace vg
