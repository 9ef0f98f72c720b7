#pragma once

#include "combat/stats/StatFold.h"
#include "engine/ecs/Entity.h"

#include <span>
#include <string>
#include <vector>

namespace vg {

class World;
struct PlayerConfig;

/// What a fighter's stats are made from, besides its own components.
struct StatSources {
    const PlayerConfig& config;
    /// All that was brought into the battle.
    const StatFold& loadout;
    /// What each item held does to the stats, a list a copy, in the order they were picked.
    std::span<const std::span<const ItemEffect>> itemEffects;
    std::span<const std::string> bargainIds;
};

/// The stat effects of each of the items, read from their ids.
std::vector<std::span<const ItemEffect>> ItemStatEffectsOf(std::span<const std::string> itemIds);
/// The same, written over `effects`, so that a list kept from one update to the next allocates only as it grows.
void ItemStatEffectsOf(std::span<const std::string> itemIds, std::vector<std::span<const ItemEffect>>& effects);

/// The stat with the loadout applied, and nothing that was gained since.
float PreBattleStat(World& world, Entity owner, StatType stat, const StatSources& sources);

/// Rewrites every effective value from scratch: the loadout on the base, and the battle's gains on that.
void RecomputeStats(World& world, Entity owner, const StatSources& sources);

/// For whoever has the stat only as a value. Zero when the owner has no such component.
float EffectiveStat(const World& world, Entity owner, StatType stat);

} // namespace vg
