#include "liveops/patrol/PatrolBadge.h"

#include "base/signals/Router.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"
#include "core/text/LocKeys.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/PatrolDataRepo.h"
#include "liveops/patrol/PatrolHandler.h"
#include "liveops/patrol/PatrolQuickEarningService.h"
#include "liveops/patrol/PatrolService.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "ui/lobby/LobbyFeatureVisibility.h"

namespace vg {

LobbyBadgeInfo PatrolBadge::Info() const {
    return {.name = "patrolBadge",
            .tapName = UIAnalytics::Tap::Sent("veilgate_watch_open"),
            .highlight = HighlightTargetId::PatrolButton};
}

// As the lobby last stood it up, once its introduction had been seen; before that, from the lobby opening that finds
// the patrol newly reached, so that the introduction can point at it.
bool PatrolBadge::IsVisible() {
    return _deps.features.Patrol() || _deps.triggers.WasDueAtLastEvaluation(FtueTriggerId::PatrolUnlock);
}

bool PatrolBadge::HasNotification() const {
    return _deps.quickEarning.ShouldShowNotification() ||
           _deps.patrol.CalculateAccumulatedRewards().totalAccumulatedSeconds >= 3600;
}

std::string_view PatrolBadge::Caption() const { return Loc::View("Patrol/Badge"); }

// Once the patrol has been claimed, its time is paid for, so it waits for a clock that can be trusted.
Task<> PatrolBadge::Open() {
    if (_deps.data.GetLastClaimTimestamp() != 0 && !_deps.clock.TryGetUtcNow()) {
        _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get(LocKeys::NoTrustedTime(_deps.clock))});
        co_return;
    }
    co_await _deps.popup.Execute();
}

} // namespace vg
