/*
 * Hands the event's service and the two handler factories to the shared badge base, and answers
 * its questions about the notification mark, the icon and whether the board may open. The answers
 * are worked out from the services on each call, with nothing cached here.
 */
#include "liveops/diceboard/ZadireduBadge.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduSettleHandler.h"
#include "liveops/diceboard/ZadireduThemes.h"

namespace vg {

// Pairs with the `extern template` in the header: the base's code is generated here, and without
// this line its users would not link.
template class EventBadge<ZadireduLiveopsService, ZadireduBoardHandler, ZadireduSettleHandler>;

ZadireduBadge::ZadireduBadge(Deps deps)
    : EventBadge({deps.feature, deps.handler, deps.settle, &ZadireduSettleHandler::Execute}), _deps(deps) {}

bool ZadireduBadge::HasNotification() const {
    // One regular die is enough for the mark even with nothing to claim; magic dice alone do not
    // raise it.
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.board.HasUnclaimedFragmentReward() || _deps.data.GetData().diceCount > 0;
}

std::string_view ZadireduBadge::Icon() const { return _deps.themes.Get(_deps.board.ActiveThemeKey()).badgeSprite; }

bool ZadireduBadge::ReadyToOpen() {
    if (_deps.assets.IsReady()) return true;
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/DownloadingContentPleaseTryAgain")});
    return false;
}

} // namespace vg
