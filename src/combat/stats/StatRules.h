#pragma once

#include "combat/stats/StatFold.h"
#include "engine/ecs/Entity.h"

#include <span>
#include <vector>

namespace vg {

class World;
struct PlayerConfig;

/// What a fighter's stats are made from, besides its own components.
struct StatSources {
    const PlayerConfig& config;
    /// All that was brought into the battle.
    const StatFold& loadout;
    /// What each item and bargain held does to the stats, a list a copy, in the order they were gained.
    std::span<const std::span<const ItemEffect>> itemEffects;
    std::span<const std::span<const ItemEffect>> bargainEffects;
};

/// The stat effects of each row, items' or bargains', written over `effects`, so that a list kept from one update to
/// the next allocates only as it grows.
template <class Row>
void StatEffectsOf(std::span<const Row* const> rows, std::vector<std::span<const ItemEffect>>& effects) {
    effects.clear();
    effects.reserve(rows.size());
    for (const Row* row : rows) effects.emplace_back(row->statEffects);
}

/// The stat with the loadout applied, and nothing that was gained since.
float PreBattleStat(World& world, Entity owner, StatType stat, const StatSources& sources);

/// Rewrites every effective value from scratch: the loadout on the base, and the battle's gains on that.
void RecomputeStats(World& world, Entity owner, const StatSources& sources);

/// For whoever has the stat only as a value. Zero when the owner has no such component.
float EffectiveStat(const World& world, Entity owner, StatType stat);

} // namespace vg
