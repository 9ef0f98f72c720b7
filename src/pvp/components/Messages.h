#pragma once

#include "combat/components/Orbitals.h"
#include "core/enums/ItemEnums.h"
#include "engine/ecs/Entity.h"

namespace vg {

// Requests, each with one reader.

/// Asks for a ring of orbitals around a fighter.
struct Pvp_SpawnOrbitalRequest {
    Entity owner;
    int count = 0;
    OrbitType orbitType = OrbitType::First;
    OrbitalEffectType effectType = OrbitalEffectType::None;
};
struct Pvp_SpawnPurgeAuraRequest {
    Entity owner;
};
struct Pvp_HealByAmountRequest {
    Entity target;
    float amount = 0; ///< Health points.
};
struct Pvp_HealByPercentageRequest {
    Entity target;
    float percentage = 0; ///< A fraction of the maximum.
};

// Events, seen during the next step.

struct Pvp_FighterDamagedEvent {
    Entity victim;
    Entity attacker; ///< May be null.
    int finalDamage = 0;
};
struct Pvp_FighterKilledEvent {
    Entity victim;
    Entity killer; ///< Null when nobody known and alive hit it last.
    int killerTeamId = -1;
    bool wasCritical = false;
};

} // namespace vg
