#pragma once

#include "base/container/Handler.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduEventConfig.h"
#include "liveops/events/EventTaskList.h"

#include <functional>
#include <string>

namespace vg {

class BasicRewardHandler;
class Popup;
class PopupLoader;
class RewardDisplayService;
class Router;
class ZadireduBoardService;
class ZadireduQuestService;
struct ZadireduThemeRegistrySo;

/// The dice board's tasks for one visit, with their daily advert and their shortcuts, which close the board as the
/// player leaves.
class ZadireduSideFlows final {
public:
    struct Deps {
        PopupLoader& popups;
        ZadireduBoardService& board;
        ZadireduBoardDataRepo& data;
        ZadireduQuestService& quests;
        RewardDisplayService& display;
        Factory<BasicRewardHandler> rewards;
        const ZadireduThemeRegistrySo& themes;
        TaskScope& tasks; ///< The root scope's, so that an advert pays even when the board is gone.
        Router& router;
    };
    /// What the flows ask of the visit: to track each popup, to redraw the board's panels, and to close the board.
    struct Visit {
        std::function<void(Popup*)> track;
        std::function<void()> refreshPanels;
        std::function<void()> leave;
    };
    ZadireduSideFlows(Deps deps, TaskScope& scope, Visit visit);

    Task<> ShowTasks() { return _taskList.Show(); }

private:
    Deps _deps;
    Visit _visit;
    EventTaskList<ZadireduBoardDataRepo, ZadireduQuestConfig> _taskList;
};

} // namespace vg
