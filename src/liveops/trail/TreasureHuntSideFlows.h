#pragma once

#include "base/container/Handler.h"
#include "liveops/events/EventTaskPopup.h"

#include <string>

namespace vg {

class BasicRewardHandler;
class IAdmonService;
class IAnalyticsService;
class InventoryDataRepo;
class PopupLoader;
class RewardGrantService;
class Router;
class SpriteLibrary;
class TreasureHuntBoardService;
class TreasureHuntDataRepo;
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
        IAdmonService& ads;
        SpriteLibrary& sprites;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the trail is gone.
        Router& router;
    };
    TreasureHuntSideFlows(Deps deps, TreasureHuntVisit& visit) : _deps(deps), _visit(visit) {}

    Task<> BuyShears(bool magic);
    Task<> ShowTasks();
    Task<> ShowInfo();

private:
    EventTaskPopupData BuildTaskPopupData();
    void ClaimTask(std::string id);
    void GoNow(std::string id);
    Task<> HandleWatchAd();

    Deps _deps;
    TreasureHuntVisit& _visit;
    int _bought = 0;
};

} // namespace vg
