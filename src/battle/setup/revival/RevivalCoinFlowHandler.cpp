/*
 * Runs the paid part of a revival: it pauses the battle and ducks the music, shows one popup, and
 * undoes both only if a method was chosen. The popup is picked by asking the pack handler, then
 * the advert-free one, and falling back to the standard popup. The hero is not touched here; the
 * result tells the caller whether to go on.
 */
#include "battle/setup/revival/RevivalCoinFlowHandler.h"

#include "base/signals/Router.h"
#include "battle/context/IGameplayAnalytics.h"
#include "battle/context/IPauseController.h"
#include "battle/setup/revival/RevivalAdFreePopupHandler.h"
#include "battle/setup/revival/RevivalOfferParts.h"
#include "battle/setup/revival/RevivalPackHandler.h"
#include "battle/setup/revival/RevivalService.h"
#include "core/messages/AudioMessages.h"
#include "core/time/ITimestampProvider.h"

namespace vg {

// A refusal leaves the battle paused for the death and the music low: the loss that follows takes them over.
Task<bool> RevivalCoinFlowHandler::TryRevive() {
    _deps.pause.AddPause(PauseReason::PlayerDeath);
    _deps.router.Publish(SetMusicVolumeEvent{AudioConstants::MusicDucked});

    const RevivalMethod method = co_await ShowRevivalPopups();
    if (method == RevivalMethod::None) co_return false;

    // Only the advert is charged here. Coins and gems are taken by the payment callbacks handed to
    // the popup.
    if (method == RevivalMethod::AdBased) _deps.revival.ConsumeAdRevival(_deps.clock.GetUtcNow());
    _deps.router.Publish(RestoreMusicVolumeEvent{});
    _deps.pause.RemovePause(PauseReason::PlayerDeath);
    _deps.analytics.LogRevivalSuccess();
    co_return true;
}

// Exactly one popup, the first that takes the death.
Task<RevivalMethod> RevivalCoinFlowHandler::ShowRevivalPopups() {
    // The handler lives in the coroutine frame until its popup has closed, since the co_await is
    // inside the if that owns it.
    if (const auto pack = _deps.packHandlers.Create(); pack->Handles()) co_return co_await pack->Handle();
    if (const auto adFree = _deps.adFreeHandlers.Create(); adFree->Handles()) co_return co_await adFree->Handle();
    co_return co_await ShowRevivalPopup();
}

Task<RevivalMethod> RevivalCoinFlowHandler::ShowRevivalPopup() {
    const RevivalOfferParts parts{_deps.revival, _deps.router, _deps.analytics, _deps.tasks};
    const bool canUseAd = _deps.revival.CanReviveWithAd(_deps.clock.GetUtcNow());
    // Without a usable advert the popup is given 0 revivals remaining.
    return _deps.popups.ShowRevival({parts.CoinOption("Common/InsufficientRevivalCoins"), canUseAd,
                                     canUseAd ? _deps.revival.GetDailyRevivalsRemaining() : 0,
                                     _deps.revival.GemRevivalCost(), parts.AttemptLogger(), parts.GemPayment(),
                                     parts.LateAdRevival(_deps.clock)});
}

} // namespace vg
