/*
 * Supplies the season pass's own part of the purchase question, the preview of a tier's rewards
 * and the legendary look, and leaves the asking to the base class's Ask.
 */
#include "quests/screens/SeasonPassPurchaseHandler.h"

#include "quests/rules/SeasonPassService.h"
#include "quests/screens/SeasonPassPurchasePopup.h"

namespace vg {

// Not a coroutine: it hands its strings over to Ask and returns that task as its own.
Task<bool> SeasonPassPurchaseHandler::Execute(SeasonPassTier tier, std::string title, std::string sku) {
    return Ask(std::string(SeasonPassPurchasePopup::Key), std::move(title), BuildTierPreviewRewards(tier),
               std::move(sku), tier == SeasonPassTier::Legendary);
}

std::vector<RewardItemData> SeasonPassPurchaseHandler::BuildTierPreviewRewards(SeasonPassTier tier) const {
    return PreviewOf(_seasonPass.GetAllRewardsForTier(tier));
}

} // namespace vg
