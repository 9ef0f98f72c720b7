/*
 * Claims a death for the pack once advert revivals have run out, and opens a popup that sells it
 * or takes a coin already owned.
 */
#include "battle/setup/revival/RevivalPackHandler.h"

#include "battle/setup/revival/RevivalOfferParts.h"
#include "battle/setup/revival/RevivalService.h"
#include "core/time/ITimestampProvider.h"
#include "data/player/PlayerDataRepo.h"

namespace vg {

bool RevivalPackHandler::Handles() const {
    // The advert check comes last, so a disabled pack or a low level settles the answer without
    // it.
    return _deps.pack.IsEnabled() && _deps.player.GetData().maxPlayedLevel >= _deps.pack.MinLevel() &&
           !_deps.revival.CanReviveWithAd(_deps.clock.GetUtcNow());
}

Task<RevivalMethod> RevivalPackHandler::Handle() {
    const RevivalOfferParts parts{_deps.revival, _deps.router, _deps.analytics, _deps.tasks};
    // The coins are passed as two rewards, one and the rest: a pack of 5 becomes 1 and 4.
    return _deps.popups.ShowRevivalPack({parts.CoinOption("Gameplay/NoRevivalCoinLeft"), _deps.pack.GetPrice(),
                                         Reward::RevivalCoin(1), Reward::RevivalCoin(_deps.pack.CoinRewardAmount() - 1),
                                         [&pack = _deps.pack] { return pack.Purchase(); }});
}

} // namespace vg
