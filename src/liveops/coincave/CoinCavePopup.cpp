/*
 * Draws the coin cave popup from one record and passes taps to that record's callbacks. It holds
 * no rules of its own: the colours only show what is possible, and CoinCaveHandler decides what a
 * press does. OnShow and Refresh both end in Draw, which sets each changing element both ways, so
 * any record can follow any other. The ad-free purchase is the exception, as it changes the layout
 * directly once it succeeds.
 */
#include "liveops/coincave/CoinCavePopup.h"

#include "core/enums/ButtonColorPreset.h"
#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "shop/offers/AdFreeCardView.h"
#include "ui/widgets/Skins.h"

#include <fmt/format.h>

namespace vg {

CoinCavePopup::CoinCavePopup(Node& node) : PopupBase(node), _adFreeCard(Find("adFreeCard").Add<AdFreeCardView>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    // A record without a reaction leaves its button silent.
    const auto raise = [this](std::function<void()> CoinCavePopupData::* event) {
        // Keeps a pointer to the member, not the function, and looks it up at the tap, so a record
        // that came in through Refresh is the one that answers.
        return [this, event] {
            if (Data().*event) (Data().*event)();
        };
    };
    OnTap("increaseDifficultyButton", raise(&CoinCavePopupData::onIncreaseDifficulty));
    OnTap("decreaseDifficultyButton", raise(&CoinCavePopupData::onDecreaseDifficulty));
    OnTap("raidButton", raise(&CoinCavePopupData::onRaid));
    OnTap("playButton", raise(&CoinCavePopupData::onPlay));
    OnTap("rewardedAdButton", raise(&CoinCavePopupData::onWatchAd));
    Listen(_adFreeCard.OnPurchaseClicked, this, &CoinCavePopup::OnAdFreePurchaseClicked);
}

void CoinCavePopup::Refresh(CoinCavePopupData data) {
    // A record that arrives after the popup has closed is dropped.
    if (!IsShowing()) return;
    Data() = std::move(data);
    Draw(Data());
}

void CoinCavePopup::OnShow(const CoinCavePopupData& data) { Draw(data); }

void CoinCavePopup::Draw(const CoinCavePopupData& data) {
    const bool hasTickets = data.ticketCount > 0;
    // With no ticket left, today's advert takes the place of play.
    const bool offersAd = !hasTickets && data.hasRewardedAd;
    // The raid pays for a difficulty already beaten, so its button stays hidden until there is
    // one. Without tickets it is still shown, but gray.
    const bool canRaid = data.maxBeatenDifficulty > 0;

    Find<Label>("difficultyText").SetText(fmt::format("{}", data.currentDifficulty));
    Find<Label>("ticketCountText")
        .SetText(fmt::format("{} {}", Loc::Get("CoinCave/TodaySBattleChancesLeft"), data.ticketCount));
    SetButtonSkin(Find("decreaseDifficultyButton"),
                  data.currentDifficulty > 1 ? ButtonColorPreset::Blue : ButtonColorPreset::Gray);
    SetButtonSkin(Find("increaseDifficultyButton"), data.currentDifficulty < data.maxSelectableDifficulty
                                                        ? ButtonColorPreset::Blue
                                                        : ButtonColorPreset::Gray);

    Node& raid = Find("raidButton");
    raid.SetActive(canRaid);
    SetButtonSkin(raid, hasTickets ? ButtonColorPreset::Green : ButtonColorPreset::Gray);
    Node& play = Find("playButton");
    // With 0 tickets and the advert left, play gives way to the advert button; with 0 tickets and
    // the advert used, play comes back in gray.
    play.SetActive(!offersAd);
    SetButtonSkin(play, hasTickets ? ButtonColorPreset::Yellow : ButtonColorPreset::Gray);
    Find("rewardedAdButton").SetActive(offersAd);

    // The card comes only together with the advert button, so a player with tickets never sees it.
    const bool offersAdFree = offersAd && data.shouldShowAdFreePopup;
    _adFreeCard.GetNode().SetActive(offersAdFree);
    if (offersAdFree) _adFreeCard.Refresh(data.adFree);
    SetContentY(offersAdFree ? ContentYWithAdFree : ContentYWithoutAdFree);
}

void CoinCavePopup::SetContentY(float y) {
    Node& content = Find("content");
    content.SetPosition({content.Position().x, y});
}

// Without a callback, or when nothing was bought, the card stays as it is. After a purchase it is
// hidden here and the content moves back from 320 to 0, without waiting for a new record.
Task<> CoinCavePopup::OnAdFreePurchaseClicked() {
    if (!Data().onAdFreePurchase) co_return;
    if (!co_await Data().onAdFreePurchase()) co_return;
    _adFreeCard.GetNode().SetActive(false);
    SetContentY(ContentYWithoutAdFree);
}

} // namespace vg
