#pragma once

#include "combat/stats/StatFold.h"
#include "engine/ecs/Entity.h"

#include <string>

namespace vg {

class World;
struct PlayerConfig;

/// What a fighter's stats are made from, besides its own components.
struct StatSources {
    const PlayerConfig& config;
    /// All that was brought into the battle.
    const StatFold& loadout;
    std::span<const std::string> itemIds;
    std::span<const std::string> bargainIds;
};

/// The stat with the loadout applied, and nothing that was gained since.
float PreBattleStat(World& world, Entity owner, StatType stat, const StatSources& sources);

/// Rewrites every effective value from scratch: the loadout on the base, and the battle's gains on that.
void RecomputeStats(World& world, Entity owner, const StatSources& sources);

/// For whoever has the stat only as a value. Zero when the owner has no such component.
float EffectiveStat(const World& world, Entity owner, StatType stat);

} // namespace vg
