#include "liveops/diceboard/ZadireduBadge.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduAssetProvider.h"
#include "liveops/diceboard/ZadireduBoardHandler.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "liveops/diceboard/ZadireduMilestoneService.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduThemes.h"

namespace vg {

bool ZadireduBadge::IsVisible() { return _deps.feature.ShouldShowBadge(); }

bool ZadireduBadge::HasNotification() const {
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.board.HasUnclaimedFragmentReward() || _deps.data.GetData().diceCount > 0;
}

std::string ZadireduBadge::Icon() const { return _deps.themes.Get(_deps.board.ActiveThemeKey()).badgeSprite; }

std::string ZadireduBadge::Caption() const {
    const EventTimeStatus status = _deps.feature.GetTimeStatus();
    return status.State == EventTimeState::Running ? FormatCooldown(status.Remaining) : Loc::Get("Common/Finished");
}

Task<> ZadireduBadge::Open() {
    if (_deps.feature.IsPendingComplete()) {
        const auto handler = _deps.handler.Create();
        co_await handler->Spawn(handler->AutoClaim());
        co_return;
    }
    if (!_deps.assets.IsReady()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Common/DownloadingContentPleaseTryAgain")});
        co_return;
    }
    co_await _deps.handler.Execute();
}

} // namespace vg
