/*
 * Shows the wheel's lobby badge, with its icon taken from the season's theme. The event badge base
 * decides on visibility, and this class adds the icon lookup and the notification dot.
 */
#include "liveops/wheel/ItemWheelBadge.h"

#include "liveops/wheel/ItemWheelHandler.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMilestoneService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelSettleHandler.h"
#include "liveops/wheel/ItemWheelThemes.h"

namespace vg {

// The one instantiation that the header's `extern template` refers to; without it the base's
// members would be missing at link time.
template class EventBadge<ItemWheelLiveopsService, ItemWheelHandler, ItemWheelSettleHandler>;

ItemWheelBadge::ItemWheelBadge(Deps deps)
    : EventBadge({deps.feature, deps.handler, deps.settle, &ItemWheelSettleHandler::Execute}), _deps(deps) {}

bool ItemWheelBadge::HasNotification() const {
    return _deps.quests.GetClaimableCount() > 0 || _deps.milestones.HasClaimable() ||
           _deps.wheel.HasAdSpinAvailable() || _deps.wheel.GetChips() > 0;
}

bool ItemWheelBadge::IsVisible() {
    const bool visible = EventBadge::IsVisible();
    // Runs on the change from hidden to visible, so a theme is looked up once per appearance and
    // not on each poll. Without an active config the default theme is used.
    if (visible && !_wasVisible) {
        const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
        const ItemWheelTheme& theme =
            _deps.themes.Get(config ? std::string_view(config->themeKey) : ItemWheelThemeKeys::Default);
        // A theme without an icon leaves the one shown.
        if (!theme.badgeIcon.empty()) _icon = theme.badgeIcon;
    }
    _wasVisible = visible;
    return visible;
}

} // namespace vg
