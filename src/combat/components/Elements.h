#pragma once

#include "combat/components/DamageContext.h"
#include "combat/components/TickRing.h"
#include "core/enums/ElementalType.h"
#include "engine/ecs/Entity.h"

namespace vg {

/// What a hero's picked items say about its elements: the kits it holds, the kits made stronger, and the element
/// that leads. Read from the ids once, so that whoever works every step needs no id.
struct ElementalItems {
    bool burningBullets = false;
    bool poisonBullets = false;
    bool shockingBullets = false;
    bool freezingBullets = false;
    bool enhancedFire = false;
    bool enhancedPoison = false;
    bool enhancedFrost = false;
    bool enhancedLightning = false;
    /// The element of the kit that was picked last; None without a kit.
    ElementalType leading = ElementalType::None;
};

/// The element that an entity's looks show.
struct ActiveElementalComponent {
    ElementalType elementalType = ElementalType::None;
};

// Each element has one payload, which travels from the hero's bullets or orbitals, by way of the effect on whatever
// deals the damage, into the request that puts the status on an enemy.

struct BurningValues {
    float fireRateMultiplier = 0;
    float ignitionDamageEscalation = 0;
    int extraBurnTicks = 0;
    bool contagionEnabled = false;
};
struct PoisonValues {
    float fireRateMultiplier = 0;
    bool contagionEnabled = false;
    float poisonDurationMultiplier = 0;
};
struct FreezingValues {
    float freezeDuration = 0;
    float cooldownDuration = 0;
    float brittleDamageMultiplier = 0;
};
struct ShockingValues {
    float stunDuration = 0;
    float weakenDamageReduction = 0;
    float weakenDuration = 0;
};

struct BurningBulletsComponent : BurningValues {};
struct BurningOrbitalComponent : BurningValues {};
struct BurningEffectComponent : BurningValues {};

struct PoisonousBulletsComponent : PoisonValues {};
struct PoisonOrbitalComponent : PoisonValues {};
struct PoisonousEffectComponent : PoisonValues {};

struct FreezingBulletsComponent : FreezingValues {};
struct FreezingOrbitalComponent : FreezingValues {};
struct FreezingEffectComponent : FreezingValues {};

struct ShockingBulletsComponent : ShockingValues {};
struct ShockingOrbitalComponent : ShockingValues {};
struct ShockingEffectComponent : ShockingValues {};

template <class Values> struct ApplyElementRequest {
    Entity targetEntity;
    DamageContext damageContext;
    Values values;
};
using ApplyBurnRequest = ApplyElementRequest<BurningValues>;
using ApplyPoisonRequest = ApplyElementRequest<PoisonValues>;
using ApplyFreezeRequest = ApplyElementRequest<FreezingValues>;
using ApplyShockRequest = ApplyElementRequest<ShockingValues>;

/// Contagion: a status passes to a neighbour.
template <class Values> struct SpreadElementRequest {
    Entity targetEntity;
    int tickDamage = 0;
    Values values;
};
using SpreadBurnRequest = SpreadElementRequest<BurningValues>;
using SpreadPoisonRequest = SpreadElementRequest<PoisonValues>;

// Statuses on enemies.

template <class Values> struct TickingStatus {
    TickRing ticks;
    float timer = 0;
    float contagionTimer = 0;
    Values values; ///< Of the newest application.
    /// How often it was put on or renewed. Only the looks read it: a renewal need not add to the pending ticks, and a
    /// tick never counts.
    int applications = 0;
};
using BurningComponent = TickingStatus<BurningValues>;
using PoisonComponent = TickingStatus<PoisonValues>;

/// An enemy that has just caught a status from a neighbour can't catch it again for some ticks.
template <class Values> struct ContagionCooldown {
    int ticksRemaining = 0;
    float timer = 0;
    float fireRateMultiplier = 0;
};
using BurningContagionCooldownComponent = ContagionCooldown<BurningValues>;
using PoisonContagionCooldownComponent = ContagionCooldown<PoisonValues>;

/// Frozen while `timeRemaining` is above 0, and then immune for the cooldown.
struct FreezingComponent {
    float duration = 0;
    float timeRemaining = 0;
    float cooldownDuration = 0;
    float cooldownTimeRemaining = 0;
    float brittleDamageMultiplier = 0;
    bool skipCurrentFrameBrittle = false;
    int tickDamage = 0;
    float tickInterval = 0;
    float tickTimer = 0;
    bool isCritical = false;
};

/// Stunned while `timeRemaining` is above 0.
struct ShockingComponent {
    float duration = 0;
    float timeRemaining = 0;
    ElementalTickDamage tick;
    float delayTimer = 0;
    ShockingValues values; ///< Of the newest application.
};

} // namespace vg
