#pragma once

#include "combat/stats/StatRules.h"

namespace vg {

// Bonuses of gear and runes that depend on how the battle stands. Each call replaces the owner's list.

/// Where the bonuses that revivals bring are kept: in a list of their own, folded after the gear's, or among the
/// gear's, with the armour's, and first among the runes', as the arena folds them.
enum class RevivalBonuses { OwnList, WithGearAndRunes };

/// From health, stacks, chains, pierces, bargains, and how far area and health had grown by the last recomputation.
void PopulateDynamicEquipmentEffects(World& world, Entity owner, const StatSources& sources,
                                     RevivalBonuses revivals = RevivalBonuses::OwnList);
/// From the kinds of items owned, the orbitals and the meat eaten. `now` is game time.
void PopulateDynamicRuneEffects(World& world, Entity owner, int orbitalCount, float now,
                                RevivalBonuses revivals = RevivalBonuses::OwnList);
/// From the revivals so far, for their own list. Nothing changes before the first.
void PopulatePostRevivalEffects(World& world, Entity owner);

} // namespace vg
