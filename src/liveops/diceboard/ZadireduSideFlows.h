#pragma once

#include "base/container/Handler.h"
#include "liveops/events/EventTaskPopup.h"

#include <functional>
#include <string>

namespace vg {

class BasicRewardHandler;
class Popup;
class PopupLoader;
class RewardDisplayService;
class Router;
class SpriteLibrary;
class ZadireduBoardDataRepo;
class ZadireduBoardService;
class ZadireduQuestService;
struct ZadireduThemeRegistry;

/// The dice board's side popups, for one visit: dice bought for gems, and the tasks with their daily advert and
/// their shortcuts, which close the board as the player leaves.
class ZadireduSideFlows final {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduBoardService& board;
        ZadireduBoardDataRepo& data;
        ZadireduQuestService& quests;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        SpriteLibrary& sprites;
        const ZadireduThemeRegistry& themes;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the board is gone.
        Router& router;
    };
    /// What the flows ask of the visit: to track each popup, to redraw the board's panels, and to close the board.
    struct Visit {
        std::function<void(Popup*)> track;
        std::function<void()> refreshPanels;
        std::function<void()> leave;
    };
    ZadireduSideFlows(Deps deps, TaskScope& scope, Visit visit)
        : _deps(deps), _scope(scope), _visit(std::move(visit)) {}

    Task<> Buy(bool magic);
    Task<> ShowTasks();

private:
    EventTaskPopupData BuildTaskPopupData();
    void ClaimTask(std::string id);
    void GoNow(std::string id);
    Task<> WatchAd();

    Deps _deps;
    TaskScope& _scope;
    Visit _visit;
    int _bought = 0;
};

} // namespace vg
