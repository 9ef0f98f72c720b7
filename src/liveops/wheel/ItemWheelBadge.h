#pragma once

#include "base/container/Handler.h"
#include "ui/lobby/ILobbyBadge.h"

namespace vg {

class ItemWheelHandler;
class ItemWheelLiveopsService;
class ItemWheelMilestoneService;
class ItemWheelQuestService;
class ItemWheelService;
struct ItemWheelThemeRegistry;

/// The lobby's way to the prize wheel while its event runs, and to the chests that are left once it has ended.
class ItemWheelBadge final : public ILobbyBadge {
public:
    struct Deps {
        ItemWheelLiveopsService& feature;
        ItemWheelService& wheel;
        ItemWheelQuestService& quests;
        ItemWheelMilestoneService& milestones;
        const ItemWheelThemeRegistry& themes;
        Factory<ItemWheelHandler> handler;
    };
    explicit ItemWheelBadge(Deps deps) : _deps(deps) {}

    LobbyBadgeInfo Info() const override {
        return {.name = "itemWheelBadge",
                .side = BadgeSide::Right,
                .tapName = "item_wheel_badge_open",
                .needsClock = true,
                .raisesHeader = true};
    }
    bool IsVisible() override;
    bool HasNotification() const override;
    std::string Icon() const override;
    std::string Caption() const override;
    Task<> Open() override;

private:
    Deps _deps;
};

} // namespace vg
