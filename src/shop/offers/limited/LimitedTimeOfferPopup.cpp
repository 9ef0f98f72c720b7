/*
 * Draws a stream's offers as cards under a themed header with a countdown. OnShow sets up the
 * whole popup, while Refresh swaps the data and rebuilds only the cards, so the texts, theme and
 * scroll position set at the start are not reset after a purchase. OnUpdate reads the time left
 * through the data's callback and touches the label only when the second changes.
 */
#include "shop/offers/limited/LimitedTimeOfferPopup.h"

#include "base/log/GameLogger.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "meta/kit/rewards/RewardItemView.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

// The order must match that of the children under "headers", because a theme's index picks the
// child to show: "rune" gives 2 and so the third child.
constexpr std::string_view Themes[] = {"generic", "equipment", "rune", "wheelChip",
                                       "board",   "trail",     "hero", "wheelHero"};

} // namespace

LimitedTimeOfferPopup::LimitedTimeOfferPopup(Node& node) : PopupBase(node) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
}

int LimitedTimeOfferPopup::ResolveThemeIndex(std::string_view key) {
    const auto theme = std::ranges::find(Themes, key);
    if (theme != std::end(Themes)) return static_cast<int>(theme - std::begin(Themes));
    GameLogger::LogWarning("LTO", "[LTO] unknown popup_header key '{0}', falling back to generic theme", key);
    return 0;
}

void LimitedTimeOfferPopup::OnShow(const LimitedTimeOfferPopupData& data) {
    // Forgets the second of an earlier showing, so the timer is written even if the same number
    // comes up again.
    _shownSeconds = NothingShown;
    Find<Label>("titleText").SetText(data.title);
    Find<Label>("descriptionText").SetText(data.description);
    const auto theme = static_cast<std::size_t>(ResolveThemeIndex(data.header));
    const auto& headers = Find("headers").Children();
    for (std::size_t index = 0; index < headers.size(); ++index) headers[index]->SetActive(index == theme);
    RefreshViews();
    // Fills the timer at once, without waiting for the next frame.
    OnUpdate();
    Find<ScrollView>("scroll").ScrollToStart();
}

void LimitedTimeOfferPopup::Refresh(LimitedTimeOfferPopupData data) {
    Data() = std::move(data);
    RefreshViews();
}

void LimitedTimeOfferPopup::RefreshViews() {
    Node& container = Find("offers");
    container.DestroyChildren();
    for (const LimitedTimeOfferViewData& offer : Data().offers) {
        Node& card = container.Instantiate("shop/lto_card");
        card.SetName(offer.offerId);
        card.Find("soldOut").SetActive(offer.isSoldOut);
        // Just one of the three panels shows: sold out wins over both others, and an offer still
        // open shows either the advert or the price.
        card.Find("adPanel").SetActive(!offer.isSoldOut && offer.isAdOffer);
        card.Find("buyPanel").SetActive(!offer.isSoldOut && !offer.isAdOffer);
        card.Find<Label>("buyPanel/label").SetText(offer.price);
        // With a cap of 3 and 1 bought, the text gets 2 and 3. A count above the cap is shown as 0
        // left, not as a negative number.
        card.Find<Label>("leftText")
            .SetText(
                Loc::Format("Common/Left", std::max(0, offer.maxPurchases - offer.purchasedCount), offer.maxPurchases));
        ShowRewardTiles(card.Find("rewards"), offer.rewards,
                        offer.isSoldOut ? RewardItemView::State::Claimed : RewardItemView::State::Plain);
        Button& button = card.Find<Button>("buyButton");
        button.SetInteractable(!offer.isSoldOut);
        // The id is copied, as Refresh replaces the offers this loop reads; onBuy is looked up at
        // the tap and so comes from the newest data.
        Listen(button.OnClick, [this, offerId = offer.offerId] {
            if (Data().onBuy) Data().onBuy(offerId);
        });
    }
}

// Once a second, and empty once the cycle is over.
void LimitedTimeOfferPopup::OnUpdate() {
    if (!Data().timeLeft) return;
    const TimeSpan left = Data().timeLeft();
    // The cast drops the fraction: 59.9 and 59.2 both give 59 and cause one write, and 0.6 gives
    // 0, which already clears the label.
    const auto seconds = static_cast<std::int64_t>(left.TotalSeconds());
    if (std::exchange(_shownSeconds, seconds) == seconds) return;
    Find<Label>("timerText").SetText(seconds > 0 ? FormatCooldown(left, Loc::Get("LimitedTimeOffer/TimeLeft")) : "");
}

} // namespace vg
