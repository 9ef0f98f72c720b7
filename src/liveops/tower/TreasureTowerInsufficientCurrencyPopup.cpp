/*
 * Draws the one pack offered for a gem shortfall and passes the buy tap to the record's
 * `onPurchase`. Each show fills the texts, then splits the pack's reward list by position: the
 * first entry goes to the gem cell, the rest to one of two panels.
 */
#include "liveops/tower/TreasureTowerInsufficientCurrencyPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <span>

namespace vg {

TreasureTowerInsufficientCurrencyPopup::TreasureTowerInsufficientCurrencyPopup(Node& node) : PopupBase(node) {
    OnTap("buyButton", [this] { Data().onPurchase(); });
}

void TreasureTowerInsufficientCurrencyPopup::OnShow(const TreasureTowerInsufficientCurrencyPopupData& data) {
    const TreasureTowerPackCardViewData& card = data.packCard;
    Find<Label>("messageText").SetText(data.popupText);
    Find<Label>("valueText").SetText(Loc::Format("Common/Value", card.value));
    Find<Label>("buyButton/label").SetText(card.priceText);
    const std::span<const RewardItemData> rewards(card.rewards);
    // The list is cut by order, not by reward type, so the gems must come first. The `min` keeps
    // an empty list valid, as `first(1)` on an empty span is undefined.
    ShowRewardTiles(Find("gemCell"), rewards.first(std::min<std::size_t>(1, rewards.size())));
    // Three others and more take the wider panel, which shows three of them.
    const std::span<const RewardItemData> others = rewards.empty() ? rewards : rewards.subspan(1);
    Find("twoCells").SetActive(others.size() < 3);
    Find("threeCells").SetActive(others.size() >= 3);
    // With one other reward the two-cell panel gets one tile; with four, the three-cell panel gets
    // the first three and the fourth isn't drawn.
    ShowRewardTiles(Find(others.size() < 3 ? "twoCells" : "threeCells"),
                    others.first(std::min<std::size_t>(others.size(), others.size() < 3 ? 2 : 3)));
}

} // namespace vg
