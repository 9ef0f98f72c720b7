/*
 * Shows what a bought pass track would give and asks whether to buy it. `PreviewOf` turns raw
 * rewards into tiles of the type that `Ask` takes, and `Ask` returns the answer without starting a
 * payment.
 */
#include "quests/screens/TrackPurchaseHandler.h"

#include "core/text/Loc.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardSortService.h"
#include "quests/screens/SeasonPassPurchasePopup.h"
#include "shop/store/IapService.h"
#include "ui/popups/PopupLoader.h"

namespace vg {

Task<bool> TrackPurchaseHandler::Ask(std::string popupKey, std::string title, std::vector<RewardItemData> rewards,
                                     std::string sku, bool isLegendary) {
    auto* popup = _kit.popups.GetOrLoad<SeasonPassPurchasePopup>(popupKey);
    // A popup that can't be had counts as a refusal.
    if (!popup) co_return false;
    const std::string price = _kit.store.GetProductPrice(sku);
    bool confirmed = false;
    // The callback writes to a local by reference, which holds because the coroutine stays
    // suspended here until the popup closes. An empty price is shown as "---".
    co_await popup->ShowUntilClosed({.Title = std::move(title),
                                     .Description = Loc::Get("Common/UnlockTheFollowingRewardsUpon"),
                                     .Rewards = std::move(rewards),
                                     .Price = price.empty() ? "---" : price,
                                     .IsLegendary = isLegendary,
                                     .OnPurchase = Bind([&confirmed] { confirmed = true; })});
    co_return confirmed;
}

std::vector<RewardItemData> TrackPurchaseHandler::PreviewOf(const std::vector<RewardItem>& items) const {
    if (items.empty()) return {};
    return _kit.display.ToRewardItemDataList(_kit.sorter.Sort(_kit.factory.Create(items)));
}

} // namespace vg
