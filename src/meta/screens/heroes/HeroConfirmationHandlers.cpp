/*
 * Asks the player before a hero is unlocked or set back. Both handlers work alike: a check that
 * fails publishes a short message and ends, otherwise a popup opens and the handler waits until it
 * closes. The change itself is made in the popup's confirm callback and not after the wait, so
 * closing without confirming changes nothing.
 */
#include "meta/screens/heroes/HeroConfirmationHandlers.h"

#include "base/signals/Router.h"
#include "config/visuals/HeroVisualConfig.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/screens/heroes/HeroLevelDownPopup.h"
#include "meta/screens/heroes/HeroUnlockPopup.h"
#include "meta/services/heroes/HeroService.h"
#include "ui/popups/PopupLoader.h"

#include <fmt/format.h>

namespace vg {

Task<> HeroUnlockConfirmationHandler::Execute(std::string heroId) {
    HeroService& heroes = _deps.heroes;
    if (!heroes.CanUnlock(heroId)) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Heroes/NotEnoughHeroCards")});
        co_return;
    }
    // The texts and counts are taken as the popup opens and are not updated while it is up. The
    // callback captures the id by value, as it runs later.
    co_await _deps.popups.ShowUntilClosed<HeroUnlockPopup>(
        {.description = Loc::Format("Heroes/UnlockNow", heroes.GetDisplayInfo(heroId).name),
         .heroId = heroId,
         .tier = heroes.GetTier(heroId),
         .shardIcon = std::string(_deps.visuals.GetShardIcon(heroId)),
         .costText = fmt::format("x{}/{}", heroes.GetShardAmount(heroId), heroes.GetUnlockCost(heroId)),
         .onConfirm = Bind([this, heroId] { _deps.heroes.TryUnlock(heroId); })});
}

Task<> HeroLevelDownConfirmationHandler::Execute(std::string heroId) {
    // Read once and carried into the callback, so the popup and the reward shown afterwards name
    // the same amount, although the hero's level has changed in between.
    const int refund = _deps.heroes.GetLevelDownRefund(heroId);
    if (refund < 1) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Heroes/NothingToLevelDown")});
        co_return;
    }
    co_await _deps.popups.ShowUntilClosed<HeroLevelDownPopup>(
        {.heroId = heroId,
         .tier = _deps.heroes.GetTier(heroId),
         .currentLevel = _deps.heroes.GetHeroLevel(heroId),
         .scrollIcon = _deps.visuals.scrollIcon,
         .refundAmount = refund,
         .onConfirm = Bind([this, heroId, refund] { ConfirmLevelDown(heroId, refund); })});
}

void HeroLevelDownConfirmationHandler::ConfirmLevelDown(std::string_view heroId, int refund) {
    // The refund is shown only when the service reports that the level-down took place.
    if (_deps.heroes.TryLevelDown(heroId)) _deps.rewards.Execute(std::vector{Reward::HeroXp(refund)});
}

} // namespace vg
