/*
 * Claims a death by two conditions and then opens a popup whose callbacks do the paying and the
 * logging.
 */
#include "battle/setup/revival/RevivalAdFreePopupHandler.h"

#include "battle/setup/revival/RevivalOfferParts.h"
#include "battle/setup/revival/RevivalService.h"
#include "core/time/ITimestampProvider.h"

namespace vg {

bool RevivalAdFreePopupHandler::Handles() const {
    return _deps.revival.CanReviveWithAd(_deps.clock.GetUtcNow()) && _deps.adFree.ShouldShowPopup();
}

Task<RevivalMethod> RevivalAdFreePopupHandler::Handle() {
    const RevivalOfferParts parts{_deps.revival, _deps.router, _deps.analytics, _deps.tasks};
    // The callbacks refer to the services, not to this handler or the local parts, which is gone
    // once this returns its task.
    return _deps.popups.ShowRevivalAdFree(
        {parts.CoinOption("Common/InsufficientRevivalCoins"), parts.AttemptLogger(), _deps.adFree.BuildAdFreeSection(),
         [&offer = _deps.adFree] { return offer.HandlePurchase(); }, parts.LateAdRevival(_deps.clock)});
}

} // namespace vg
