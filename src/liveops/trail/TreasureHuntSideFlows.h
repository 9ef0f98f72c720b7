#pragma once

#include "base/container/Handler.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/events/EventTaskList.h"
#include "liveops/trail/TreasureHuntEventConfig.h"

#include <string>

namespace vg {

class BasicRewardHandler;
class IAnalyticsService;
class InventoryDataRepo;
class PopupLoader;
class RewardGrantService;
class Router;
class SpriteLibrary;
class TreasureHuntBoardService;
class TreasureHuntQuestService;
class TreasureHuntVisit;

/// The forest trail's side popups, for one visit: shears bought for gems, the tasks with their daily advert, and the
/// info. The visit tracks each popup, redraws its panels, and closes as a task's shortcut leaves the trail.
class TreasureHuntSideFlows final {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntBoardService& board;
        TreasureHuntDataRepo& data;
        TreasureHuntQuestService& quests;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        IAnalyticsService& analytics;
        InventoryDataRepo& inventory;
        SpriteLibrary& sprites;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the trail is gone.
        Router& router;
    };
    TreasureHuntSideFlows(Deps deps, TreasureHuntVisit& visit);

    Task<> BuyShears(bool magic);
    Task<> ShowTasks();
    Task<> ShowInfo();

private:
    Deps _deps;
    TreasureHuntVisit& _visit;
    EventTaskList<TreasureHuntDataRepo, TreasureHuntQuestConfig> _taskList;
    int _bought = 0;
};

} // namespace vg
