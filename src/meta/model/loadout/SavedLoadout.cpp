/*
 * Builds a loadout in a free function that works on plain records and touches no repo, while
 * SavedLoadout gathers those records from its repos. Nothing is cached here, so each call asks the
 * repos again.
 */
#include "meta/model/loadout/SavedLoadout.h"

#include "config/tables/EquipmentRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "config/tuning/FeatureFlagsSo.h"
#include "data/loadout/EquipmentDataRepo.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/model/items/EquipmentUtil.h"
#include "meta/model/items/ISelectedHeroProvider.h"
#include "meta/tutorial/UnlockProviders.h"

namespace vg {

Loadout ReadLoadout(LoadoutRecords records, const SheetDatabase& tables) {
    // The heroes can be moved out because `records` came by value; its other records are
    // references to the caller's data and are only read.
    Loadout loadout{.evolutionLevels = records.evolution.evolutionLevels,
                    .topUnlockedMajorConfigIndex = records.evolution.topUnlockedMajorConfigIndex,
                    .hero = std::move(records.hero),
                    .ownedHeroes = std::move(records.ownedHeroes),
                    .heroesUnlocked = records.heroesUnlocked};
    // The slot comes from the table row, not from the saved item, so an item without a row can't
    // be placed.
    for (const EquipmentItemData& item : records.equipment.items)
        if (item.IsEquipped)
            if (const EquipmentConfig* config = EquipmentUtil::FindEquipmentConfig(tables.equipments, item.ItemId))
                loadout.gear.push_back({item.ItemId, item.Rarity, config->slot, item.Level});
    for (const RuneItemData& rune : records.runes.items)
        if (rune.IsEquipped) loadout.runes.push_back({rune.RuneId, rune.Rarity});
    return loadout;
}

Loadout SavedLoadout::Read() const {
    return ReadLoadout({_deps.equipment.GetData(), _deps.runes.GetData(), _deps.evolution.GetData(),
                        _deps.heroes.GetSelectedHero(), _deps.heroes.GetOwnedHeroes(), _deps.heroUnlock.IsUnlocked()},
                       _deps.tables.database);
}

Loadout SavedLoadout::ReadSkills() const {
    Loadout loadout = Read();
    // Only the gear goes. Read doesn't look at the flag, so its loadout keeps the gear.
    if (!_deps.flags.equipmentEnabled) loadout.gear.clear();
    return loadout;
}

} // namespace vg
