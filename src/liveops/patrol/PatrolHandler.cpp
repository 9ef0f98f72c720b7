/*
 * Runs the idle patrol's popup and the quick earning popup opened from it, from the tap to the
 * rewards shown. The services make the claims; this code decides whether a tap may go through,
 * then shows the rewards and after them any level-up. The three claims share `_isBusy`, so that
 * while one is under way a tap on another, or on the button that opens quick earning, does
 * nothing.
 */
#include "liveops/patrol/PatrolHandler.h"

#include "base/Guard.h"
#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "liveops/patrol/PatrolPopup.h"
#include "liveops/patrol/PatrolQuickEarningPopup.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "meta/screens/energy/EnergyHandler.h"
#include "meta/screens/profile/PlayerLevelUpService.h"
#include "platform/ads/IAdmonService.h"
#include "platform/analytics/UIAnalytics.h"
#include "shop/offers/monthly/MonthlyCardsHandler.h"
#include "ui/popups/CloseForShop.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

// The watch's buttons are tapped on every visit, too often for their taps to be worth sending.
constexpr auto ClaimTap = UIAnalytics::Tap::Quiet("veilgate_watch_claim");
constexpr auto QuickEarnTap = UIAnalytics::Tap::Quiet("veilgate_watch_instant_collect");
constexpr auto EnergyClaimTap = UIAnalytics::Tap::Quiet("veilgate_watch_instant_collect_energy");
constexpr auto AdClaimTap = UIAnalytics::Tap::Quiet("veilgate_watch_instant_collect_ad");

} // namespace

Task<> PatrolHandler::Execute() {
    auto* popup = _deps.popups.GetOrLoad<PatrolPopup>();
    if (!popup) co_return;
    // Held in a local so that the subscription lasts until the wait below ends.
    const Subscription shop = CloseForShop(_deps.router, *popup);
    co_await popup->ShowUntilClosed({.onClaim = Bind(this, &PatrolHandler::HandleClaim),
                                     .onQuickEarn = Bind(this, &PatrolHandler::HandleQuickEarn)});
}

void PatrolHandler::Toast(std::string_view key) { _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(key)}); }

Task<> PatrolHandler::HandleClaim(PatrolRewardResult seen) {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, ClaimTap);
    // Less than one interval of patrol time is refused without a message.
    if (_isBusy || seen.totalAccumulatedSeconds < PatrolService::IntervalSeconds) co_return;
    // Raised before the first wait, so a second tap during the reward popups stops at the check
    // above. The guard lowers the flag however the coroutine ends.
    const Guard busy = Guard::Raise(_isBusy);
    // The claim is made on the result that the popup handed over, and before its rewards are
    // shown. The command below goes out only once the reward and level-up steps are over.
    co_await _deps.patrolRewards.ShowRewardPopup(_deps.patrolRewards.Claim(seen), "patrol_claim");
    co_await _deps.levelUps.TryShowLevelUpPopup();
    _deps.router.Publish(PatrolRewardClaimedCommand{});
}

Task<> PatrolHandler::HandleQuickEarn() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, QuickEarnTap);
    if (_isBusy || !_deps.quickEarning.HasAnyClaimLeft()) co_return;
    // Recorded before the popup is loaded, so the tap counts even when loading fails.
    _deps.quickEarning.RecordTap();
    auto* popup = _deps.popups.GetOrLoad<PatrolQuickEarningPopup>();
    if (!popup) co_return;
    const Subscription shop = CloseForShop(_deps.router, *popup);
    // Kept in a member because BuyBooster uses the same handler later, while the popup is open.
    _cards = _deps.cards.Create();
    co_await popup->ShowUntilClosed({.onEnergyClaim = Bind(this, &PatrolHandler::HandleEnergyClaim),
                                     .onAdClaim = Bind(this, &PatrolHandler::HandleAdClaim),
                                     .booster = _cards->BuildVeilgateBoosterSection(),
                                     .shouldShowBooster = _cards->ShouldShowPopup(MonthlyPackType::VeilgateBooster),
                                     .onBoosterPurchase = [this] { return Spawn(BuyBooster()); }});
}

Task<> PatrolHandler::HandleEnergyClaim() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, EnergyClaimTap);
    if (_isBusy) co_return;
    // Attempts are checked before energy, so a player with none left gets the message instead of
    // being sent to the energy popup.
    if (_deps.quickEarning.GetRemainingEnergyClaims() < 1) co_return Toast("Patrol/NotEnoughAttempts");
    if (!_deps.quickEarning.CanClaimWithEnergy()) co_return co_await _deps.energyPopup.Execute();
    // Nothing waits between the busy check and this claim, so raising the flag after it lets no
    // second tap in between.
    std::optional<PatrolClaimResult> claim = _deps.quickEarning.ClaimWithEnergy();
    if (!claim) co_return;
    const Guard busy = Guard::Raise(_isBusy);
    co_await _deps.patrolRewards.ShowRewardPopup(std::move(*claim), "patrol_daily_instant_collect");
    co_await _deps.levelUps.TryShowLevelUpPopup();
}

Task<> PatrolHandler::HandleAdClaim() {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, AdClaimTap);
    if (_isBusy) co_return;
    if (!_deps.quickEarning.CanClaimWithAd()) co_return Toast("Patrol/AdAlreadyClaimed");
    if (!_deps.ads.IsRewardedReady()) co_return Toast("LimitedTimeOffer/AdNotReady");
    // Here the flag goes up before the claim, unlike with energy, because the claim itself waits
    // for the advert. If it comes back empty, the handler ends with no reward shown and the flag
    // is lowered.
    const Guard busy = Guard::Raise(_isBusy);
    std::optional<PatrolClaimResult> claim = co_await _deps.quickEarning.ClaimWithAd();
    if (!claim) co_return;
    co_await _deps.patrolRewards.ShowRewardPopup(std::move(*claim), "rewarded_instant_collect");
    co_await _deps.levelUps.TryShowLevelUpPopup();
}

// Relies on HandleQuickEarn having set `_cards`.
Task<bool> PatrolHandler::BuyBooster() { co_return co_await _cards->HandlePurchase(MonthlyPackType::VeilgateBooster); }

} // namespace vg
