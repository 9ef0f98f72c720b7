/*
 * Derives what the saved evolutions give a battle: effect lists, rerolls, unlocked items and heal
 * bonuses. The queries read the saved loadout on each call and pass it to LoadoutRules, and
 * several of them count the unlocked majors that carry a given id. OnConfigCompleted stands apart:
 * it writes the index of the highest major to the evolution repository, for saves that hold just a
 * count.
 */
#include "meta/services/stats/EvolutionMultiplierService.h"

#include "base/containers/Append.h"
#include "base/log/GameLogger.h"
#include "config/tables/EvolutionConfig.h"
#include "config/tables/SheetDatabase.h"
#include "config/tuning/MajorUpgradeEffectsSO.h"
#include "data/loadout/EvolutionRepo.h"
#include "meta/model/items/EvolutionTrack.h"
#include "meta/model/loadout/LoadoutRules.h"
#include "meta/model/loadout/SavedLoadout.h"

#include <algorithm>

namespace vg {
namespace {

/// Of the last one, when the table has fewer.
int IndexOfNthMajor(const std::vector<EvolutionConfig>& rows, int count) {
    // Rows without a major upgrade don't use up the count, as it is tested second. With majors at
    // indices 3, 6 and 9, a count of 2 gives 6 and a count of 5 gives 9. A table without majors
    // gives 0.
    int index = 0;
    for (const EvolutionConfig& row : rows)
        if (HasMajorUpgrade(row) && count-- > 0) index = row.index;
    return index;
}

} // namespace

const std::vector<ItemEffect>& EvolutionMultiplierService::GetEvolutionEffects() {
    _evolutionEffectsCache.clear();
    Append(_evolutionEffectsCache, _deps.rules.MinorEvolutions(_deps.saved.Read()));
    return _evolutionEffectsCache;
}

const std::vector<ItemEffect>& EvolutionMultiplierService::GetMajorUpgradeEffects() {
    _majorEffectsCache.clear();
    Append(_majorEffectsCache, _deps.rules.MajorEvolutions(_deps.saved.Read()));
    return _majorEffectsCache;
}

int EvolutionMultiplierService::GetRerollCount() const {
    int count = CountUnlockedMajorUpgrades("upgrade_reroll");
    for (const IFreeRerollProvider* provider : _deps.freeRerolls) count += provider->GetExtraRerollCount();
    return count;
}

const std::vector<std::string>& EvolutionMultiplierService::GetUnlockedItems() {
    std::vector<std::string>& items = _unlockedItemsCache;
    items.clear();
    for (const EvolutionConfig* row : _deps.rules.UnlockedMajors(_deps.saved.Read())) {
        // A major without an id has nothing to look up in the effects asset.
        if (row->majorUniqueId.empty()) continue;
        // Two majors may unlock the same item. It is listed once, at the place where it first
        // turned up.
        for (const std::string& item : _deps.majorEffects.GetUnlockedItems(row->majorUniqueId))
            if (std::ranges::count(items, item) == 0) items.push_back(item);
    }
    return items;
}

// The bonus is a fraction that grows with each unlocked upgrade of this id: three of them give 3 *
// 0.05 = 0.15.
float EvolutionMultiplierService::GetMeatHealBonus() const {
    return static_cast<float>(CountUnlockedMajorUpgrades("upgrade_meat_heal_5p")) * MeatHealBonusPerUpgrade;
}

float EvolutionMultiplierService::GetLevelUpHealBonus() const {
    return static_cast<float>(CountUnlockedMajorUpgrades("upgrade_level_up_heal_10p")) * LevelUpHealBonusPerUpgrade;
}

int EvolutionMultiplierService::GetUnlockedMajorEvoCount() const {
    return static_cast<int>(_deps.rules.UnlockedMajors(_deps.saved.Read()).size());
}

int EvolutionMultiplierService::CountUnlockedMajorUpgrades(std::string_view majorUniqueId) const {
    // The elements are pointers to rows, and the projection reads the id through them. Rows that
    // share an id are counted one by one, which is what lets an upgrade stack.
    return static_cast<int>(std::ranges::count(_deps.rules.UnlockedMajors(_deps.saved.Read()), majorUniqueId,
                                               &EvolutionConfig::majorUniqueId));
}

void EvolutionMultiplierService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    const EvolutionData& saved = _deps.evolution.GetData();
    const int bought = saved.majorUpgradeLevels;
    // An index other than 0 marks a save that already names its highest major, so it is left
    // alone. Without rows there is nothing to turn the count into an index.
    if (bought < 1 || saved.topUnlockedMajorConfigIndex != 0 || tables.evolutionConfigs.empty()) return;

    // The player keeps their place on the track, and never has fewer major upgrades than they paid for: when the
    // current track holds fewer of them up to that place, the place moves on over as many as it can.
    int top = IndexOfNthMajor(tables.evolutionConfigs, bought);
    if (!tables.evolutionConfigsV2.empty()) {
        int have = static_cast<int>(std::ranges::count_if(tables.evolutionConfigsV2, [top](const EvolutionConfig& row) {
            return HasMajorUpgrade(row) && row.index <= top;
        }));
        if (have < bought) {
            // Say 3 were bought and the first table put the third at index 6. If V2 has majors at
            // 3, 8 and 10, one lies within 6, so the place moves to 8 and then to 10, where the
            // count reaches 3.
            for (const EvolutionConfig& row : tables.evolutionConfigsV2) {
                if (have >= bought) break;
                if (HasMajorUpgrade(row) && row.index > top) {
                    top = row.index;
                    ++have;
                }
            }
            GameLogger::LogWarning("EVOLUTION",
                                   "[EvolutionMultiplierService] Migration adjusted: V2 had fewer majors below "
                                   "threshold. Advanced topUnlockedMajorConfigIndex={0} (v2Count={1})",
                                   top, have);
        }
    }
    _deps.evolution.UpdateTopUnlockedMajorConfigIndex(top);
    GameLogger::Log("EVOLUTION",
                    "[EvolutionMultiplierService] Migrated majorUpgradeLevels={0} to topUnlockedMajorConfigIndex={1}",
                    bought, top);
}

} // namespace vg
