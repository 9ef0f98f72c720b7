#pragma once

#include "liveops/events/EventBadge.h"

namespace vg {

class ItemWheelHandler;
class ItemWheelSettleHandler;
class ItemWheelLiveopsService;
class ItemWheelMilestoneService;
class ItemWheelQuestService;
class ItemWheelService;
struct ItemWheelThemeRegistry;

extern template class EventBadge<ItemWheelLiveopsService, ItemWheelHandler, ItemWheelSettleHandler>;

/// The lobby's way to the prize wheel while its event runs, and to the chests that are left once it has ended.
class ItemWheelBadge final : public EventBadge<ItemWheelLiveopsService, ItemWheelHandler, ItemWheelSettleHandler> {
public:
    struct Deps {
        ItemWheelLiveopsService& feature;
        ItemWheelService& wheel;
        ItemWheelQuestService& quests;
        ItemWheelMilestoneService& milestones;
        const ItemWheelThemeRegistry& themes;
        Factory<ItemWheelHandler> handler;
        Factory<ItemWheelSettleHandler> settle;
    };
    explicit ItemWheelBadge(Deps deps);

    LobbyBadgeInfo Info() const override { return EventBadgeInfo("itemWheelBadge"); }
    /// Looks the icon up as the badge comes into sight.
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string_view Icon() const override { return _icon; }

private:
    Deps _deps;
    std::string _icon;
    bool _wasVisible = false;
};

} // namespace vg
