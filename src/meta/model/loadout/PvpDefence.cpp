/*
 * Turns a save's records into the arena's defence without changing them: base values and evolution
 * first, then the equipped gear and runes, then the heroes, and last the lineup. The selected hero
 * is chosen after the hero list is filled, because its fallback reads that list's first entry.
 */
#include "meta/model/loadout/PvpDefence.h"

#include "base/records/EnumNames.h"
#include "config/tuning/PlayerConfig.h"
#include "data/loadout/EquipmentData.h"
#include "data/loadout/EvolutionRepo.h"
#include "data/loadout/HeroDataRepo.h"
#include "data/loadout/RuneData.h"

#include <algorithm>

namespace vg {

PvpDefence MakePvpDefence(const PvpDefenceRecords& records, const PlayerConfig& player) {
    PvpDefence defence;
    PvpSnapshotSideDto& side = defence.side;
    side.loadout = {.baseDamage = static_cast<float>(player.InitialDamage),
                    .baseHp = static_cast<float>(player.InitialHealth),
                    .evolutionLevels = records.evolution.evolutionLevels,
                    .topUnlockedMajorConfigIndex = records.evolution.topUnlockedMajorConfigIndex};
    for (const EquipmentItemData& item : records.equipment.items)
        if (item.IsEquipped)
            side.loadout.equipment.push_back({item.ItemId, std::string(EnumName(item.Rarity)), item.Level});
    for (const RuneItemData& rune : records.runes.items)
        if (rune.IsEquipped) side.loadout.runes.push_back({rune.RuneId, std::string(EnumName(rune.Rarity))});

    const std::vector<HeroData>& owned = records.heroes.heroes;
    for (const HeroData& hero : owned) side.heroes.push_back({hero.id, hero.heroLevel, hero.starLevel});
    // A save without heroes still gets one, at level 1 and star 0, which also keeps `heroes[0]`
    // below in range.
    if (side.heroes.empty()) side.heroes.push_back({"hero_joe", 1, 0});
    const auto selected = std::ranges::find_if(owned, &HeroData::selected);
    side.selectedHeroId = selected != owned.end() && !selected->id.empty() ? selected->id : side.heroes[0].id;

    // The order is kept and ids that aren't owned are dropped: {a, x, b} without x gives {a, b}.
    for (const std::string& id : records.lineup)
        if (std::ranges::find(owned, id, &HeroData::id) != owned.end()) defence.lineup.push_back(id);
    return defence;
}

} // namespace vg
