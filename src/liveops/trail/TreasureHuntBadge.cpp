#include "liveops/trail/TreasureHuntBadge.h"

#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureHuntBoardHandler.h"
#include "liveops/trail/TreasureHuntLiveopsService.h"
#include "liveops/trail/TreasureHuntMilestoneService.h"
#include "liveops/trail/TreasureHuntQuestService.h"
#include "liveops/trail/TreasureHuntSettleHandler.h"
#include "liveops/trail/TreasureHuntThemes.h"

namespace vg {

template class EventBadge<TreasureHuntLiveopsService, TreasureHuntBoardHandler, TreasureHuntSettleHandler>;

TreasureHuntBadge::TreasureHuntBadge(Deps deps)
    : EventBadge({deps.feature, deps.handler, deps.settle, &TreasureHuntSettleHandler::Execute}), _deps(deps) {}

bool TreasureHuntBadge::HasNotification() const {
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.data.GetData().bladeCount > 0;
}

std::string_view TreasureHuntBadge::Icon() const {
    return _deps.themes.Get(_deps.feature.ActiveThemeKey()).badgeSprite;
}

} // namespace vg
