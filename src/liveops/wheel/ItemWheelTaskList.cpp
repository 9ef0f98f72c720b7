#include "liveops/wheel/ItemWheelTaskList.h"

#include "base/signals/Router.h"
#include "base/tasks/TaskScope.h"
#include "core/messages/MenuMessages.h"
#include "core/text/Loc.h"
#include "liveops/events/EventTaskRows.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelRewardSources.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "ui/popups/PopupLoader.h"

#include <algorithm>

namespace vg {
namespace {

/// The wheel's season tasks, in the timed events' task list.
constexpr PopupKey TaskListKey = "Popup_ItemWheelQuest";

} // namespace

Task<> ItemWheelTaskList::Show() {
    auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey);
    if (!popup) co_return;
    _visit.track(popup);
    co_await popup->ShowUntilClosed(BuildTaskPopupData());
}

EventTaskPopupData ItemWheelTaskList::BuildTaskPopupData() {
    EventTaskPopupData data{.title = Loc::Get("ItemWheel/TasksTitle"),
                            .onClaim = _scope.Bind([this](std::string id) { ClaimTask(std::move(id)); }),
                            .onWatchAd = _scope.Bind(this, &ItemWheelTaskList::WatchAd),
                            .onGoNow = _scope.Bind([this](std::string id) { GoNow(std::move(id)); })};
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    const std::string chipIcon =
        config ? _deps.themes.Get(config->themeKey).chipCurrencyIcon : std::string("icons/event_wheel_chip");
    data.rows = EventTaskRows(_deps.quests, &ItemWheelQuestConfig::rewardAmount, chipIcon,
                              {.rewardIcon = chipIcon, .watched = !_deps.wheel.HasAdSpinAvailable()});
    return data;
}

void ItemWheelTaskList::ClaimTask(std::string id) {
    const auto& quests = _deps.quests.GetAllQuests();
    const auto quest = std::ranges::find(quests, id, &ItemWheelQuestConfig::id);
    // Marked and paid in one call, so that both reach the disk together.
    if (quest == quests.end() || !_deps.quests.TryClaim(*quest)) return;
    _deps.grants.Grant({Reward::EventWheelChip(quest->rewardAmount)}, ItemWheelRewardSources::Task);
    if (auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey)) popup->Refresh(BuildTaskPopupData());
}

void ItemWheelTaskList::GoNow(std::string id) {
    const auto& quests = _deps.quests.GetAllQuests();
    const auto quest = std::ranges::find(quests, id, &ItemWheelQuestConfig::id);
    if (quest == quests.end() || !CanGoNowFor(quest->type)) return;
    // The wheel closes as the player leaves to do the task; what was spun is paid already.
    _visit.leave();
    _deps.router.Publish(NavigateFromChallengeTypeCommand{quest->type});
}

Task<> ItemWheelTaskList::WatchAd() {
    if (!co_await _deps.tasks.Spawn(_deps.wheel.WatchAdForChip())) co_return;
    if (auto* popup = _deps.popups.GetOrLoad<EventTaskPopup>(TaskListKey)) popup->Refresh(BuildTaskPopupData());
    co_await _deps.rewards.Create()->Execute({Reward::EventWheelChip(1)});
}

} // namespace vg
