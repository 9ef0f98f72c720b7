/*
 * Draws the three passes and the daily gifts from one MonthlyCardsPopupData and sends taps back
 * through the callbacks in it. Showing and refreshing both end in Redraw, which hands each card
 * its section and sets the gifts row itself. The card views only emit signals; the popup turns
 * these into calls, so the views know nothing of the shop. Nodes are found by path, so the names
 * here have to match the popup's layout.
 */
#include "shop/offers/monthly/MonthlyCardsPopup.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "meta/screens/energy/VeilgateBoosterCardView.h"
#include "shop/offers/AdFreeCardView.h"

#include <fmt/format.h>

#include <array>

namespace vg {

MonthlyCardCardView::MonthlyCardCardView(Node& node) : Behaviour(node) {
    Listen(Find<Button>("buyButton").OnClick, [this] { OnPurchaseClicked.Emit(); });
    Listen(Find<Button>("claimButton").OnClick, [this] { OnClaimClicked.Emit(); });
}

void MonthlyCardCardView::Refresh(const MonthlyCardSection& section) {
    const bool isActive = section.state == SubscriptionState::Active;
    Find<Label>("statusText").SetText(PassStatusText(section.state));
    Find<Label>("rewardText").SetText(Loc::Format("Common/PurchaseAndGetX", section.purchaseRewardGems));
    Find<Label>("dailyGemsText").SetText(Loc::Format("MonthlyCards/DailyGems", section.dailyGems));
    Find<Label>("dailyKeyText").SetText(Loc::Format("MonthlyCards/DailyEpicSuppliesKey", section.dailyBetterKeys));
    // The order of the array is the order in which the tiles are handed over: gems first, then the
    // key.
    ShowRewardTiles(Find("dailyRewards"), std::array{section.dailyGemRewardItem, section.dailyBetterKeyRewardItem});
    Find<Label>("daysText").SetText(PassDaysText(section.state, section.expiryRemaining));
    // Hidden only while the card runs, so an expired card can be bought again from the same place.
    Find("buyButton").SetActive(!isActive);
    Find<Label>("buyButton/label").SetText(section.price);
    // The claim button is always there and takes taps while the card runs: a red dot while a claim waits, and once
    // today's is taken a tap says so.
    Find("activeMarker").SetActive(isActive);
    auto& claim = Find<Button>("claimButton");
    claim.SetInteractable(isActive);
    claim.SetGreyed(!isActive);
    // The dot and the marker exclude each other, and both are off for a card that isn't running,
    // whose claim state is NotPurchased or Expired.
    Find("claimButton/redDot").SetActive(section.claimState == ClaimButtonState::Claimable);
    Find("claimedMarker").SetActive(section.claimState == ClaimButtonState::Cooldown);
}

MonthlyCardsPopup::MonthlyCardsPopup(Node& node)
    : PopupBase(node),
      _adFree(Find("adFreeCard").GetOrAdd<AdFreeCardView>()),
      _monthlyCard(Find("monthlyCardCard").GetOrAdd<MonthlyCardCardView>()),
      _booster(Find("boosterCard").GetOrAdd<VeilgateBoosterCardView>()) {
    // The listeners look up Data() at the tap, not now, so they call the callbacks of the latest
    // refresh. They are set up once here, and a refresh needn't connect them again.
    Listen(_adFree.OnPurchaseClicked, [this] { Data().onPurchase(MonthlyPackType::AdFree); });
    Listen(_monthlyCard.OnPurchaseClicked, [this] { Data().onPurchase(MonthlyPackType::MonthlyCard); });
    Listen(_booster.OnPurchaseClicked, [this] { Data().onPurchase(MonthlyPackType::VeilgateBooster); });
    Listen(_monthlyCard.OnClaimClicked, [this] { Data().onClaimMonthlyCard(); });
    OnTap("dailyGifts/claimButton", [this] { Data().onClaimDailyGems(); });
    OnTap("dailyGifts/adButton", [this] { Data().onClaimAdGems(); });
}

void MonthlyCardsPopup::OnShow(const MonthlyCardsPopupData&) {
    // Done only on showing. Refresh leaves the scroll position alone, so the page doesn't jump
    // under the player after a claim.
    Find<ScrollView>("scroll").SetNormalizedPosition(1);
    Redraw();
}

void MonthlyCardsPopup::Refresh(MonthlyCardsPopupData data) {
    // Replaces everything, the callbacks included, so the new data has to be complete: a callback
    // left empty would fail at the next tap.
    Data() = std::move(data);
    Redraw();
}

void MonthlyCardsPopup::Redraw() {
    const MonthlyCardsPopupData& data = Data();
    _adFree.Refresh(data.adFree);
    _monthlyCard.Refresh(data.monthlyCard);
    _booster.Refresh(data.booster);

    const DailyGiftsSection& gifts = data.dailyGifts;
    Node& row = Find("dailyGifts");
    // A view of the single item, without copying it into an array; the item lives in Data(), which
    // outlasts the call.
    ShowRewardTiles(row.Find("giftTile"), std::span(&gifts.gemRewardData, 1));
    const bool isDone = gifts.buttonState == DailyGemsButtonState::Completed;
    row.Find("claimButton").SetActive(gifts.buttonState == DailyGemsButtonState::Free);
    // The row shows one thing at a time. Free gems waiting: the claim button. Gems taken and 2
    // adverts left: the advert button with a 2. Gems taken and none left: the countdown, if any
    // time remains. Without a trusted time all three are hidden.
    row.Find("adButton").SetActive(isDone && gifts.adClaimsRemaining > 0);
    row.Find<Label>("adButton/countText").SetText(fmt::format("{}", gifts.adClaimsRemaining));
    row.Find("cooldownText").SetActive(isDone && gifts.adClaimsRemaining < 1 && gifts.cooldownRemaining > TimeSpan());
    row.Find<Label>("cooldownText")
        .SetText(Loc::Format("MonthlyCards/NextGiftsIn", FormatCooldown(gifts.cooldownRemaining)));
}

} // namespace vg
