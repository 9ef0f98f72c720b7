#pragma once

#include "combat/stats/StatRules.h"

namespace vg {

// Bonuses of gear and runes that depend on how the battle stands. Each call replaces the owner's list.

/// From health, stacks, chains, pierces, bargains, and how far area and health had grown by the last recomputation.
void PopulateDynamicEquipmentEffects(World& world, Entity owner, const StatSources& sources);
/// From the kinds of items owned, the orbitals and the meat eaten. `now` is game time.
void PopulateDynamicRuneEffects(World& world, Entity owner, int orbitalCount, float now);
/// From the revivals so far. Nothing changes before the first.
void PopulatePostRevivalEffects(World& world, Entity owner);

} // namespace vg
