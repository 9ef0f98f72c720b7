/*
 * Offers a run its opening choices after a configured delay. The choices are queued in one go,
 * with rising priority numbers that keep their order, and a rush arena run then waits until no
 * action is pending before it shows its message.
 */
#include "battle/setup/run/RunStartingItems.h"

#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/LevelUpPorts.h"
#include "config/tuning/GameplayConfig.h"
#include "core/actions/ActionManager.h"
#include "core/messages/OverlayMessages.h"
#include "core/text/Loc.h"

#include <utility>

namespace vg {
namespace {

constexpr float RushArenaStartInfoSeconds = 3;

} // namespace

Task<> RunStartingItems::StartingItemsAsync() {
    co_await _deps.scheduler.Delay(_deps.config.startingItemAppearDelay);
    QueueStartingActions();
    if (_deps.mode.ModeType() != GameModeType::RushArena) co_return;

    // Must follow the queueing: with nothing pending, the wait would end at once and the message
    // would come before the choices.
    co_await _deps.scheduler.WaitUntil([this] { return !_deps.actions.HasPendingActions(); });
    _deps.router.Publish(ShowGlobalInfoCommand{Loc::Get("Gameplay/DefeatAsManyEnemiesAs"), RushArenaStartInfoSeconds});
}

void RunStartingItems::QueueStartingActions() {
    const GameModeSettings& settings = _deps.mode.Settings();
    IStartingChoices& choices = _deps.startingChoices;
    if (settings.includeMetaItems) choices.CreateStartingItemActions();

    const std::pair<const char*, int> cards[] = {{"Rare", settings.startingRareSkills},
                                                 {"Epic", settings.startingEpicSkills},
                                                 {"Legendary", settings.startingLegendarySkills}};
    // One counter runs through cards and bargains. With 2 rare, 1 epic, 0 legendary and 1 bargain,
    // the rares get 0 and 1, the epic 2 and the bargain 3. A count of 0 queues nothing and uses up
    // no number.
    int priority = 0;
    for (const auto& [quality, count] : cards)
        for (int i = 0; i < count; ++i) choices.QueueCardSelection(quality, settings.startingRerollEnabled, priority++);
    for (int i = 0; i < settings.startingBargains; ++i) choices.QueueBargainSelection(priority++);
}

} // namespace vg
