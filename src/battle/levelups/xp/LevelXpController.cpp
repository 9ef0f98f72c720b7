/*
 * Compares the run's total experience with the table's cumulative thresholds and raises the level
 * once for each one reached, setting off the rewards and the item choice as it goes. Restoring
 * from a save sets the same level and total directly, so no reward is given again.
 */
#include "battle/levelups/xp/LevelXpController.h"

#include "base/signals/Router.h"
#include "battle/context/IBattleHud.h"
#include "battle/context/IHeroPresenter.h"
#include "battle/context/RunLoadout.h"
#include "battle/levelups/queue/ChoiceQueue.h"
#include "config/tables/SheetDatabase.h"
#include "meta/tutorial/IFTUEService.h"

#include <vector>

namespace vg {

LevelXpController::LevelXpController(Deps deps) : _deps(deps) {
    std::vector<int> thresholds;
    thresholds.reserve(_deps.tables.levelXp.size());
    for (const auto& row : _deps.tables.levelXp) thresholds.push_back(row.cumulativeXp);
    _deps.xpBar.UpdateXpLevels(thresholds);
}

// One large gain can pass several thresholds, so LevelUp runs once for each rather than once per
// call.
void LevelXpController::UpdateXp(float totalXp) {
    _xp = totalXp;
    _deps.xpBar.UpdateXp(totalXp);
    while (HasEarnedNextLevel()) LevelUp();
}

void LevelXpController::RestoreFromSave(int level, float totalXp) {
    _level = level;
    _xp = totalXp;
    _deps.xpBar.UpdateXp(totalXp);
}

// The level doubles as the index of the next row: with thresholds of 10 and 30, level 1 waits for
// 30. Past the last row it returns false, which also ends the loop in UpdateXp.
bool LevelXpController::HasEarnedNextLevel() const {
    const auto next = static_cast<std::size_t>(_level);
    return next < _deps.tables.levelXp.size() && _xp >= static_cast<float>(_deps.tables.levelXp[next].cumulativeXp);
}

void LevelXpController::LevelUp() {
    ++_level;
    if (_deps.loadout.levelUpHealBonus > 0) _deps.run->PublishHealByPercentage(_deps.loadout.levelUpHealBonus);
    _deps.run->TriggerLevelUpInvulnerability();
    _deps.choices.QueueLevelUp();
    _deps.hero->HideTutorialTooltip();
    _deps.router.Publish(FTUEStepCommand{"first_level_up", 6});
}

} // namespace vg
