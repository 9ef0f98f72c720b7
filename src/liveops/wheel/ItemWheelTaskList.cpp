/*
 * Fits the shared event task list to the prize wheel by giving it callbacks for its texts, icons,
 * payments and advert. The callbacks look up the configuration and theme when called, so they
 * follow the season active at that moment. They reach the services through _deps, which is
 * declared before _list and so is ready first.
 */
#include "liveops/wheel/ItemWheelTaskList.h"

#include "core/text/Loc.h"
#include "liveops/wheel/ItemWheelLiveopsService.h"
#include "liveops/wheel/ItemWheelMessages.h"
#include "liveops/wheel/ItemWheelQuestService.h"
#include "liveops/wheel/ItemWheelRewardSources.h"
#include "liveops/wheel/ItemWheelService.h"
#include "liveops/wheel/ItemWheelThemes.h"
#include "meta/services/rewards/RewardGrantService.h"

namespace vg {
namespace {

/// The wheel's season tasks, in the timed events' task list.
constexpr PopupKey ItemWheelQuestPopup = "Popup_ItemWheelQuest";

} // namespace

// The callbacks capture this, so the object must stay at its address for as long as the list may
// call them. The advert's reward of one chip has to match what WatchAdForChip grants.
ItemWheelTaskList::ItemWheelTaskList(Deps deps, TaskScope& scope, Visit visit)
    : _deps(deps),
      _list({deps.popups, deps.quests, deps.rewards, deps.tasks, deps.router},
            {.key = ItemWheelQuestPopup,
             .logTag = "ITEM_WHEEL",
             .logPrefix = "[ItemWheelQuestHandler]",
             .title = [] { return Loc::Get("ItemWheel/TasksTitle"); },
             .header =
                 [this] {
                     const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
                     return config ? _deps.themes.Get(config->themeKey).questHeader : std::string();
                 },
             .reward = &ItemWheelQuestConfig::rewardAmount,
             .rewardIcon = [this] { return ChipIcon(); },
             .advert = [this] { return EventAdvertCard{ChipIcon(), !_deps.wheel.HasAdSpinAvailable()}; },
             .pay = [this](const ItemWheelQuestConfig& quest) -> std::optional<Reward> {
                 // The chips are credited here, and the reward returned is an equal one built
                 // anew, so both must use the same amount.
                 _deps.grants.Grant({Reward::EventWheelChip(quest.rewardAmount)},
                                    ItemWheelRewardSources::ItemWheelTask);
                 return Reward::EventWheelChip(quest.rewardAmount);
             },
             .watchAd = [this] { return _deps.wheel.WatchAdForChip(); },
             .adReward = Reward::EventWheelChip(1),
             .closeOnEnd =
                 [this](Popup& popup) {
                     return _deps.router.Subscribe<ItemWheelEventEndedCommand>(
                         popup.Bind([&popup] { popup.OnClosePressed(); }));
                 }},
            // The wheel closes as the player leaves to do a task; what was spun is paid already.
            {scope, std::move(visit.track), {}, std::move(visit.leave)}) {}

std::string ItemWheelTaskList::ChipIcon() const {
    const ItemWheelFeatureConfig* config = _deps.feature.GetActiveFeatureConfig();
    // The fixed icon serves only when no configuration is active; a theme that leaves its chip
    // icon empty gives an empty name.
    return config ? _deps.themes.Get(config->themeKey).chipCurrencyIcon : std::string("icons/event_wheel_chip");
}

} // namespace vg
