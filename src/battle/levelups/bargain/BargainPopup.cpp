/*
 * Puts the bargainer's offers on the popup's cards and passes the player's answer to the callbacks
 * in its data. The constructor wires the taps once, and OnShow fills the cards for each showing. A
 * card, the decline button and the auto-play countdown all answer through Answer; looking at the
 * items doesn't, so the offers stay open.
 */
#include "battle/levelups/bargain/BargainPopup.h"

#include "battle/levelups/choice/AutoPlayCountdown.h"
#include "config/tuning/AutoPlayConfigSo.h"
#include "config/visuals/ItemVisuals.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace vg {

void BargainOptionView::Setup(const BargainConfig& bargain) {
    Find<Image>("icon").SetSprite(Service<ItemIconDatabaseSo>().GetIconById(bargain.id));
    Find<Label>("titleText").SetText(Loc::Get(LocKeys::BargainName(bargain.id), bargain.name));
    Find<Label>("descriptionText")
        .SetText(Loc::Get(LocKeys::BargainOnScreenDescription(bargain.id), bargain.onScreenDescription));
}

void BargainPairView::Setup(const BargainOffer& offer) {
    _goodView.Setup(offer.good);
    _badView.Setup(offer.bad);
    Find<Label>("headerText").SetText(offer.good.quality);

    const BargainRarityVisuals* visuals = Service<BargainRarityConfigSo>().GetVisuals(offer.good.quality);
    // The texts are already set by now; a quality without visuals only leaves the card's sprites
    // as they were.
    if (!visuals) return;
    Find<Image>("background").SetSprite(visuals->cardBackground);
    Find<Image>("header").SetSprite(visuals->header);
    Find<Image>("headerGlow").SetSprite(visuals->headerGlow);
    Find("headerGlow").SetActive(!visuals->headerGlow.empty());
}

BargainPopup::BargainPopup(Node& node, Deps deps)
    : PopupBase(node), _deps(deps), _countdown(Find("autoDeclineTimerPanel").Add<AutoPlayCountdown>()) {
    for (Node* card : Find("pairs").Children()) {
        // The index is taken before the view is added, so the first card answers 0 and the second
        // 1, the same positions at which OnShow places the offers. Data is read at the tap, not
        // here, since the wiring outlives a single showing.
        OnTap(card->Name(),
              [this, index = _pairViews.size()] { Answer([this, index] { Data().onPairSelected(index); }); });
        _pairViews.push_back(&card->Add<BargainPairView>());
    }
    Find<Animator>("bargainer").SetUnscaled(true);
    OnTap("declineButton", [this] { Decline(); });
    OnTap("viewItemsButton", [this] { Data().onViewItemsSelected(); });
}

void BargainPopup::OnShow(const BargainPopupData& data) {
    for (std::size_t index = 0; index < _pairViews.size(); ++index) {
        _pairViews[index]->GetNode().SetActive(index < data.offers.size());
        if (index < data.offers.size()) _pairViews[index]->Setup(data.offers[index]);
    }
    // A countdown left from before must not run against the new offers.
    _countdown.Cancel();
    if (data.timerActive) BeginCountdown();
}

void BargainPopup::StartAutoPlay() {
    // The exchange sets the flag and returns its old value, so a second call doesn't restart a
    // running countdown. When the popup isn't showing, the flag is left alone.
    if (!IsShowing() || std::exchange(Data().timerActive, true)) return;
    BeginCountdown();
}

// Assigning an empty guard drops the one held, which ends the hold.
void BargainPopup::SetAutoDeclineHold(bool held) { _hold = held ? _countdown.Hold() : Guard(); }

void BargainPopup::BeginCountdown() {
    _countdown.Begin({.name = "[BargainPopup] Auto-decline",
                      .delay = _deps.autoPlay.bargainOptOutDelaySeconds,
                      .interactedDelay = _deps.autoPlay.bargainInteractedDelaySeconds,
                      .target = [this]() -> Node& { return Find("declineButton"); },
                      .press = [this] { Decline(); },
                      .setBackAfterTouch = true});
}

void BargainPopup::Decline() {
    Answer([this] {
        if (Data().onDeclined) Data().onDeclined();
    });
}

// Stops the countdown however the popup came to hide, so that it can't decline an offer already
// answered.
void BargainPopup::OnBeforeHide() { _countdown.Cancel(); }

} // namespace vg
