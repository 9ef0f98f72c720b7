#include "liveops/wheel/ItemWheelBadge.h"

#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelThemes.h"

namespace vg {

bool ItemWheelBadge::IsVisible() { return _deps.feature.ShouldShowBadge(); }

bool ItemWheelBadge::HasNotification() const {
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.wheel.HasAdSpinAvailable() || _deps.wheel.GetChips() >= _deps.wheel.GetChipCostX1();
}

std::string ItemWheelBadge::Icon() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    return _deps.themes.Get(config ? config->themeKey : std::string(ItemWheelThemeKeys::Default)).badgeIcon;
}

std::string ItemWheelBadge::Caption() const {
    const EventTimeStatus status = _deps.feature.GetTimeStatus();
    return status.State == EventTimeState::Running ? FormatCooldown(status.Remaining) : Loc::Get("Common/Finished");
}

Task<> ItemWheelBadge::Open() {
    if (_deps.feature.IsPendingComplete()) {
        const auto handler = _deps.handler.Create();
        co_await handler->Spawn(handler->AutoClaim());
        co_return;
    }
    co_await _deps.handler.Execute();
}

} // namespace vg
