/*
 * Each update gathers a fighter's stat sources, then populates the equipment and rune effects that
 * depend on the fight, and recomputes the stats last, from the same sources.
 */
#include "pvp/systems/Pvp_ItemApplyStatSystem.h"

#include "combat/components/Stats.h"
#include "combat/stats/SituationalEffects.h"

namespace vg {

void Pvp_ItemApplyStatSystem::OnUpdate(float) {
    const int orbitalCount = _orbitals.Count();
    for (auto [fighter, stats, movement] : _fighters) {
        // A side's fighters start from its own base damage, not the chapter hero's.
        PlayerConfig config = _player;
        // The config is a copy, so one fighter's base damage doesn't carry over to the next.
        config.InitialDamage = _world.Get<DamageStatComponent>(fighter).baseValue;
        StatFold loadout;
        loadout.Add(stats.effects);
        const StatSources sources{config, loadout, stats.itemEffects, {}};
        PopulateDynamicEquipmentEffects(_world, fighter, sources, RevivalBonuses::WithGearAndRunes);
        PopulateDynamicRuneEffects(_world, fighter, orbitalCount, _world.Time(), RevivalBonuses::WithGearAndRunes);
        RecomputeStats(_world, fighter, sources);
    }
}

} // namespace vg
