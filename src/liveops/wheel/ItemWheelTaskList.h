#pragma once

#include "base/container/Handler.h"
#include "data/events/ItemWheelDataRepo.h"
#include "liveops/events/EventTaskList.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"

#include <functional>
#include <string>

namespace vg {

class BasicRewardHandler;
class ItemWheelLiveopsService;
class ItemWheelQuestService;
class ItemWheelService;
class Popup;
class PopupLoader;
class RewardGrantService;
class Router;
struct ItemWheelThemeRegistry;

/// The wheel's season tasks, for one opening of the wheel: a task's chips claimed, the daily advert for a chip, and
/// the shortcut to a task, which closes the wheel as the player leaves.
class ItemWheelTaskList final {
public:
    struct Deps {
        PopupLoader& popups;
        ItemWheelLiveopsService& feature;
        ItemWheelService& wheel;
        ItemWheelQuestService& quests;
        const ItemWheelThemeRegistry& themes;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the wheel is gone.
        Router& router;
    };
    /// What the list asks of the opening: to track its popup, and to close the wheel.
    struct Visit {
        std::function<void(Popup*)> track;
        std::function<void()> leave;
    };
    ItemWheelTaskList(Deps deps, TaskScope& scope, Visit visit);

    Task<> Show() { return _list.Show(); }

private:
    std::string ChipIcon() const;

    Deps _deps;
    EventTaskList<ItemWheelDataRepo, ItemWheelQuestConfig> _list;
};

} // namespace vg
