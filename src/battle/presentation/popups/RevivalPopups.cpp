/*
 * Three popups offer a revival in different ways and leave the outcome to a shared RevivalChoices.
 * Each OnShow starts with Begin, which resets the decision and sets up the coin button, and then
 * fills in its own content. Taps read the callbacks of the current showing from Data() and pass
 * them on. Closing is a decision too, for None, except that the pack popup tries to spend a coin
 * once the pack has been bought.
 */
#include "battle/presentation/popups/RevivalPopups.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/offers/AdFreeCardView.h"

#include <fmt/format.h>

#include <utility>

namespace vg {
namespace {

constexpr auto RevivalAdTap = UIAnalytics::Tap::Quiet("revival_ad");
constexpr auto RevivalGemTap = UIAnalytics::Tap::Quiet("revival_gem");
constexpr auto RevivalCoinTap = UIAnalytics::Tap::Quiet("revival_coin");
constexpr auto RevivalSkipTap = UIAnalytics::Tap::Quiet("revival_skip");

constexpr float CountdownDuration = 10;

void Track(UIAnalytics::Tap tap) { UIAnalytics::Track(UIAnalytics::Screen::InGame, tap); }

// Tracked before deciding, because Decide hides the popup and IsOpen would then be false. A close
// press on a popup that is already decided isn't counted as a skip.
void Skip(RevivalChoices& choices) {
    if (choices.IsOpen()) Track(RevivalSkipTap);
    choices.Decide(RevivalMethod::None);
}

} // namespace

RevivalPopup::RevivalPopup(Node& node) : RevivalFace(node), _countdownText(Find<Label>("countdownText")) {
    OnTap("reviveButton", [this] {
        // The same `canUseAd` picks the tracked tap, the action and, in OnShow, the visible
        // content, so the three have to be changed together.
        Track(Data().canUseAd ? RevivalAdTap : RevivalGemTap);
        if (Data().canUseAd)
            Spawn(_choices.WatchAd("reviveButton", Data().onAttemptRevival, Data().onLateAdRevival));
        else
            _choices.Pay(Data().onGemRevival, RevivalMethod::GemBased);
    });
    OnTap("revivalCoinButton", [this] {
        Track(RevivalCoinTap);
        PayWithCoin();
    });
}

void RevivalPopup::OnShow(const RevivalPopupData& data) {
    _choices.Begin(data);
    _secondsLeft = CountdownDuration;
    // The countdown never goes below 0, so -1 matches no shown number and the first update writes
    // the text, also when the popup is shown again.
    _lastDisplayedSeconds = -1;
    Find("adContent").SetActive(data.canUseAd);
    Find("gemContent").SetActive(!data.canUseAd);
    Find<Label>("gemCostText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> x{0}", data.gemCost));
}

// Counts from 10 down to 0 and stays there: the offer holds until the player decides.
void RevivalPopup::OnUpdate() {
    // The time is read before this frame is taken off, so the first update shows 10. After a frame
    // of 0.02 seconds, 9.98 is left and the text reads 9. It already reads 0 during the last
    // second, and is set only when the whole number changes.
    const int shown = FloorToInt(_secondsLeft);
    if (std::exchange(_lastDisplayedSeconds, shown) != shown) _countdownText.SetText(std::to_string(shown));
    // Unscaled time keeps the countdown running while the game's own time is slowed or stopped.
    _secondsLeft = std::max(_secondsLeft - UnscaledDeltaTime(), 0.f);
}

void RevivalPopup::OnClosePressed() { Skip(_choices); }

RevivalAdFreePopup::RevivalAdFreePopup(Node& node)
    : RevivalFace(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("showAdButton", [this] {
        Track(RevivalAdTap);
        return _choices.WatchAd("showAdButton", Data().onAttemptRevival, Data().onLateAdRevival);
    });
    OnTap("revivalCoinButton", [this] {
        Track(RevivalCoinTap);
        PayWithCoin();
    });
    Listen(_adFreeCard.OnPurchaseClicked, this, &RevivalAdFreePopup::OnAdFreePurchaseClicked);
}

void RevivalAdFreePopup::OnShow(const RevivalAdFreePopupData& data) {
    _choices.Begin(data);
    // A purchase during an earlier showing hides the card, so it is switched on again before it is
    // refreshed.
    _adFreeCard.GetNode().SetActive(true);
    _adFreeCard.Refresh(data.adFree);
}

Task<> RevivalAdFreePopup::OnAdFreePurchaseClicked() {
    // A purchase takes away only the card. It decides nothing, so the player can still choose the
    // advert or a coin. The button's path starts at the popup's node, which is where Lock looks it
    // up.
    if (co_await _choices.Buy("adFreeCard/buyButton", Data().onAdFreePurchase)) _adFreeCard.GetNode().SetActive(false);
}

void RevivalAdFreePopup::OnClosePressed() { Skip(_choices); }

RevivalPackPopup::RevivalPackPopup(Node& node, Deps deps) : RevivalFace(node), _deps(deps) {
    OnTap("purchaseButton", [this] { return OnPurchaseClicked(); });
    OnTap("revivalCoinButton", [this] { PayWithCoin(); });
}

void RevivalPackPopup::OnShow(const RevivalPackPopupData& data) {
    // Has to come before the coin button is switched on below, because Begin hides that button
    // when no coin can be used.
    _choices.Begin(data);
    // With no coin the button stays, to show what the pack is for.
    Find("revivalCoinButton").SetActive(true);
    Find<Label>("purchaseButton").SetText(data.price);
    for (const auto& [tile, reward] :
         {std::pair{"rewardFirstView", data.rewardFirst}, {"rewardSecondView", data.rewardSecond}})
        Find(tile).GetOrAdd<RewardItemView>().Setup(_deps.display.ToRewardItemData(reward));
    // Also clears `_purchaseSucceeded`, which would otherwise carry over from an earlier showing
    // and make closing spend a coin.
    RefreshAfterPurchase(false);
}

Task<> RevivalPackPopup::OnPurchaseClicked() {
    RefreshAfterPurchase(co_await _choices.Buy("purchaseButton", Data().onPurchaseClicked));
}

void RevivalPackPopup::RefreshAfterPurchase(bool success) {
    _purchaseSucceeded = success;
    // The banner needs both conditions: no purchase yet and no usable coin. With a coin at hand
    // and nothing bought, the banner is hidden while the cost still shows, since the cost depends
    // on the purchase alone.
    Find("purchaseBanner").SetActive(!success && !Data().canUseRevivalCoin);
    Find("revivalCoinButton/cost").SetActive(!success);
    Find<Label>("descriptionText")
        .SetText(Loc::Get(success ? "RevivalPack/YouReReadyToSurvive" : "RevivalAdFree/OopsYouReNearlyThere"));
}

// Whoever has just bought the pack wants to go on, whichever button they press: the popup stays until a coin of the
// pack can be spent, and never gives the run up after a purchase.
void RevivalPackPopup::OnClosePressed() {
    if (_purchaseSucceeded)
        PayWithCoin();
    else
        _choices.Decide(RevivalMethod::None);
}

} // namespace vg
