#pragma once

#include "base/container/Handler.h"
#include "liveops/events/EventTaskPopup.h"
#include "liveops/trail/TreasureHuntExchange.h"

#include <functional>
#include <optional>
#include <string>

namespace vg {

class BasicRewardHandler;
class ForestTrailAnalytics;
class IAdmonService;
class IAnalyticsService;
class InventoryDataRepo;
class Popup;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
class SpriteLibrary;
class TreasureHuntBoardService;
class TreasureHuntDataRepo;
class TreasureHuntLiveopsService;
class TreasureHuntQuestService;
struct Reward;
struct TreasureHuntBoardTheme;
struct TreasureHuntThemeRegistry;

/// The forest trail's side popups, for one visit: shears bought for gems, the tasks with their daily advert, the
/// info and the exchange. The visit lends its scope, which their callbacks live no longer than, and says whether it
/// is closing; the flows ask it to track each popup, to redraw its panels and, for a task's shortcut, to close.
class TreasureHuntSideFlows final {
public:
    struct Deps {
        PopupLoader& popups;
        TreasureHuntLiveopsService& feature;
        TreasureHuntBoardService& board;
        TreasureHuntDataRepo& data;
        TreasureHuntQuestService& quests;
        RewardDisplayService& display;
        const RewardFactory& rewardFactory;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewards;
        IAnalyticsService& analytics;
        ForestTrailAnalytics& trailEvents;
        InventoryDataRepo& inventory;
        IAdmonService& ads;
        SpriteLibrary& sprites;
        const TreasureHuntThemeRegistry& themes;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the trail is gone.
        Router& router;
    };
    struct Visit {
        TaskScope& scope;
        std::function<bool()> closed;
        std::function<void(Popup*)> track;
        std::function<void()> refreshPanels;
        std::function<void()> closeAll;
    };
    TreasureHuntSideFlows(Deps deps, Visit visit) : _deps(deps), _visit(std::move(visit)) {}

    /// The trail's currencies look everywhere as they do among rewards, which a theme may dress differently.
    std::string CurrencyIcon(const Reward& currency) const;
    const TreasureHuntBoardTheme& Theme() const;

    Task<> BuyShears(bool magic);
    Task<> ShowTasks();
    Task<> ShowInfo();
    Task<> ShowExchange();

private:
    EventTaskPopupData BuildTaskPopupData();
    void ClaimTask(std::string id);
    void GoNow(std::string id);
    Task<> HandleWatchAd();
    Task<> BuyExchangeItem(int index);

    Deps _deps;
    Visit _visit;
    std::optional<TreasureHuntExchangeContext> _exchangeContext;
    std::optional<EventExchangeService> _exchange;
    int _bought = 0;
};

} // namespace vg
