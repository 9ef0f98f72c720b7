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

Loadout SavedLoadout::Read() const {
    const EvolutionData& evolution = _deps.evolution.GetData();
    Loadout loadout{.evolutionLevels = evolution.evolutionLevels,
                    .topUnlockedMajorConfigIndex = evolution.topUnlockedMajorConfigIndex,
                    .hero = _deps.heroes.GetSelectedHero(),
                    .ownedHeroes = _deps.heroes.GetOwnedHeroes(),
                    .heroesUnlocked = _deps.heroUnlock.IsUnlocked()};
    for (const EquipmentItemData& item : _deps.equipment.GetEquippedItems())
        if (const EquipmentConfig* config =
                EquipmentUtil::FindEquipmentConfig(_deps.tables.database.equipments, item.ItemId))
            loadout.gear.push_back({item.ItemId, item.Rarity, config->slot, item.Level});
    for (const RuneItemData& rune : _deps.runes.GetEquippedRunes()) loadout.runes.push_back({rune.RuneId, rune.Rarity});
    return loadout;
}

Loadout SavedLoadout::ReadSkills() const {
    Loadout loadout = Read();
    if (!_deps.flags.equipmentEnabled) loadout.gear.clear();
    return loadout;
}

} // namespace vg
