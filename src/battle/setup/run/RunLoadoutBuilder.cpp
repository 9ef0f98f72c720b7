/*
 * Gathers what the menu's services say about the hero into one RunLoadout value, so that the run
 * works from a snapshot and need not ask those services again. It only reads and joins; where two
 * services feed the same list, their entries are put end to end.
 */
#include "battle/setup/run/RunLoadoutBuilder.h"

#include "meta/model/loadout/IEvolutionMultiplierService.h"
#include "meta/model/loadout/LoadoutProviders.h"
#include "meta/services/heroes/SelectedHeroProvider.h"
#include "meta/tutorial/IFTUEService.h"

namespace vg {
namespace {

// Takes the first list by value, so the caller's own stays as it was. Order is kept and duplicates
// stay: {a, b} with {b} gives {a, b, b}.
template <class T> std::vector<T> Joined(std::vector<T> first, const std::vector<T>& second) {
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

} // namespace

RunLoadout PreparePlayerState(const LoadoutSources& sources) {
    IEvolutionMultiplierService& evolution = sources.evolution;
    // Held in a local because begin() and end() below must come from the same container.
    const auto unlockedItems = evolution.GetUnlockedItems();
    return {
        .isTutorialRun = !sources.ftue.HasSeenGameIntroduction(),
        .heroId = sources.selectedHero.GetSelectedOrDefaultHeroId(),
        .evolutionEffects = evolution.GetEvolutionEffects(),
        .majorUpgradeEffects = evolution.GetMajorUpgradeEffects(),
        .equipmentEffects =
            Joined(sources.equipment.GetEquipmentEffects(), sources.equipmentStats.GetCustomEquippedEffects()),
        .runeEffects = sources.runes.GetRuneEffects(),
        .heroEffects = sources.heroEffects.GetSelectedHeroEffects(),
        .grantedItems = Joined(sources.equipment.GetGrantedItems(), sources.runes.GetGrantedItems()),
        .unlockedItems = {unlockedItems.begin(), unlockedItems.end()},
        .skillRarityBonuses = sources.runes.GetSkillRarityPercentages(),
        .skillTypeBonuses = sources.runes.GetSkillTypePercentages(),
        .firstChoiceLegendary = sources.runes.ForceFirstSelectionLegendary(),
        .lowRarityStreakLimit = sources.runes.ConsecutiveLowRarityThreshold(),
        .meatHealBonus = evolution.GetMeatHealBonus(),
        .levelUpHealBonus = evolution.GetLevelUpHealBonus(),
        .rerollCount = evolution.GetRerollCount(),
    };
}

} // namespace vg
