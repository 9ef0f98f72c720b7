#include "liveops/bounty/VeilgateBountyPurchaseHandler.h"

#include "core/text/Loc.h"
#include "liveops/bounty/VeilgateBountyService.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardSortService.h"
#include "quests/screens/SeasonPassPurchasePopup.h"
#include "shop/store/IapService.h"
#include "ui/popups/PopupKeys.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<bool> VeilgateBountyPurchaseHandler::Execute(VeilgateBountyTier tier, std::string title, std::string sku) {
    auto* popup = _deps.popups.GetOrLoad<SeasonPassPurchasePopup>(PopupKeys::VeilgateBountyPurchasePopup);
    if (!popup) co_return false;
    const std::string price = _deps.store.GetProductPrice(sku);
    bool confirmed = false;
    co_await popup->ShowUntilClosed({.Title = std::move(title),
                                     .Description = Loc::Get("Common/UnlockTheFollowingRewardsUpon"),
                                     .Rewards = BuildTierPreviewRewards(tier),
                                     .Price = price.empty() ? "---" : price,
                                     .IsLegendary = tier == VeilgateBountyTier::Tier2,
                                     .OnPurchase = Bind([&confirmed] { confirmed = true; })});
    co_return confirmed;
}

std::vector<RewardItemData> VeilgateBountyPurchaseHandler::BuildTierPreviewRewards(VeilgateBountyTier tier) const {
    const std::vector<RewardItem> items = _deps.bounty.GetAllRewardsForTier(tier);
    if (items.empty()) return {};
    return _deps.display.ToRewardItemDataList(_deps.sorter.Sort(_deps.factory.Create(items)));
}

} // namespace vg
