/*
 * Configures the shared event task list for the dice board: its popup, texts and icons, how a task
 * pays, and the advert for a magic die. The list drives the flow and calls back into these
 * lambdas, which reach the board's services through `_deps`.
 */
#include "liveops/diceboard/ZadireduSideFlows.h"

#include "base/signals/Router.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduMessages.h"
#include "liveops/diceboard/ZadireduQuestService.h"
#include "liveops/diceboard/ZadireduThemes.h"
#include "liveops/events/EventTaskRows.h"
#include "meta/kit/rewards/RewardDisplayService.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

/// The board's season tasks, in the timed events' task list.
constexpr PopupKey ZadireduQuestPopup = "Popup_ZadireduQuest";

} // namespace

// The lambdas capture `this`, so the object must stay at its address for as long as the list may
// call them. `_deps` and `_visit` are declared before `_taskList` and so are ready when it is
// built; the last argument reads `_visit` because the parameter `visit` has already been moved
// from.
ZadireduSideFlows::ZadireduSideFlows(Deps deps, TaskScope& scope, Visit visit)
    : _deps(deps),
      _visit(std::move(visit)),
      _taskList({deps.popups, deps.quests, deps.rewards, deps.tasks, deps.router},
                {.key = ZadireduQuestPopup,
                 .logTag = "ZADIREDU",
                 .logPrefix = "[ZadireduQuestHandler]",
                 .title = [] { return Loc::Get("Zadiredu/TasksTitle"); },
                 .header = [this] { return _deps.themes.Get(_deps.board.ActiveThemeKey()).questHeader; },
                 .reward = &ZadireduQuestConfig::diceReward,
                 .rewardIcon = [this] { return _deps.display.ToRewardItemData(Reward::EventDie(1)).face.icon; },
                 .advert =
                     [this] {
                         // Built afresh on each call, so the card carries the value of `adWatched`
                         // at that moment.
                         return EventAdvertCard{_deps.display.ToRewardItemData(Reward::EventMagicDie(1)).face.icon,
                                                _deps.data.GetData().adWatched};
                     },
                 .pay = [this](const ZadireduQuestConfig& quest) -> std::optional<Reward> {
                     // Pays through the board service, under the same source string that
                     // ZadireduQuestService gives its track. The reward returned states the same
                     // number of dice as was just granted, so the two must change together.
                     _deps.board.GrantDice(quest.diceReward, "veilgate_board_task");
                     return Reward::EventDie(quest.diceReward);
                 },
                 .watchAd = [this] { return _deps.board.WatchAdForMagicDie(); },
                 .adReward = Reward::EventMagicDie(1),
                 .closeOnEnd = [this](Popup& popup) { return CloseOnEventEnded(_deps.router, popup); }},
                {scope, _visit.track, _visit.refreshPanels, _visit.leave}) {}

} // namespace vg
