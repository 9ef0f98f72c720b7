#include "liveops/trail/TreasureHuntBadge.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntThemes.h"

namespace vg {

bool TreasureHuntBadge::IsVisible() { return _deps.feature.ShouldShowBadge(); }

bool TreasureHuntBadge::HasNotification() const {
    if (_deps.feature.IsPendingComplete()) return true;
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.data.GetData().bladeCount > 0;
}

std::string TreasureHuntBadge::Icon() const { return _deps.themes.Get(_deps.feature.ActiveThemeKey()).badgeSprite; }

std::string TreasureHuntBadge::Caption() const {
    const EventTimeStatus status = _deps.feature.GetTimeStatus();
    return status.State == EventTimeState::Running ? FormatCooldown(status.Remaining) : Loc::Get("Common/Finished");
}

Task<> TreasureHuntBadge::Open() {
    if (_deps.feature.IsPendingComplete()) {
        const auto handler = _deps.handler.Create();
        co_await handler->Spawn(handler->Settle());
        co_return;
    }
    co_await _deps.handler.Execute();
}

} // namespace vg
