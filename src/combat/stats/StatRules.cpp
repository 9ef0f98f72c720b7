/*
 * Works out an owner's stats in two stages and stores them in its components. PreBattleStat
 * applies the loadout to a base value; RecomputeStats then folds items, bargains, gear, revivals
 * and runes, and applies that to the pre-battle value. The situational lists are read as they
 * stand, so they must be filled before RecomputeStats for a change to count.
 */
#include "combat/stats/StatRules.h"

#include "base/math/Math.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/PlayerConfig.h"
#include "engine/ecs/World.h"

namespace vg {

namespace {

using enum StatType;

/// Health and damage are whole numbers, with components of their own. The rest are alike.
constexpr auto FirstPlainStat = static_cast<std::size_t>(FireRate);

// Each stat has a component type of its own, so a stat known only at run time needs a table with
// one finder for each type. Entry 0 belongs to FireRate, and MaxHealth and Damage have no entry:
// callers must deal with those two first. Gives null if the owner lacks the component.
Stat* FindPlainStat(const World& world, Entity owner, StatType stat) {
    static constexpr auto Finders = []<std::size_t... Offset>(std::index_sequence<Offset...>) {
        return std::array{+[](const World& in, Entity entity) -> Stat* {
            return in.Find<StatComponent<static_cast<StatType>(FirstPlainStat + Offset)>>(entity);
        }...};
    }(std::make_index_sequence<StatCount - FirstPlainStat>());
    return Finders[static_cast<std::size_t>(stat) - FirstPlainStat](world, owner);
}

float GetBaseValueForStat(World& world, Entity owner, StatType stat, const PlayerConfig& config) {
    switch (stat) {
    case MaxHealth: return static_cast<float>(world.Get<HealthStatComponent>(owner).baseMax);
    case Damage: return static_cast<float>(config.InitialDamage);
    case FireRate: return config.InitialFireRate;
    case ShotSpeed: return config.InitialShotSpeed;
    case MovementSpeed: return config.InitialMovementSpeed;
    case KnockBack: return config.InitialKnockBack;
    case AOE: return config.InitialAOE;
    case PickupRadius: return config.InitialPickupRadius;
    case Accuracy: return config.InitialAccuracy;
    case CriticalHitChance: return config.InitialCriticalHitChance;
    case CriticalHitDamage: return config.InitialCriticalHitDamage;
    case Range: return config.InitialRange;
    case Dodge: return config.InitialDodge;
    default: {
        // Stats without a starting value in the config bring their own base, or 0 if the owner
        // doesn't have them.
        const Stat* own = FindPlainStat(world, owner, stat);
        return own ? own->baseValue : 0;
    }
    }
}

void AccumulateAcquiredEffects(StatFold& fold, const StatSources& sources, float healthBoost) {
    // The boost enlarges only what items do for health; bargains are folded as they are. Even at a
    // boost of 0, AddBoosted takes a multiplier through (value - 1) + 1, which can round
    // differently from a plain Add.
    for (const std::span<const ItemEffect> item : sources.itemEffects)
        for (const ItemEffect& effect : item) fold.AddBoosted(effect, effect.stat == MaxHealth ? healthBoost : 0);
    for (const std::span<const ItemEffect> bargain : sources.bargainEffects) fold.Add(bargain);
}

/// Makes what items and bargains do for one stat count for another too.
void CrossApply(StatFold& fold, const StatSources& sources, StatType from, StatType to) {
    // Goes through AddBoosted with 0 to round just as the items' own effects do. The health boost
    // isn't carried over to the other stat.
    for (const std::span<const ItemEffect> item : sources.itemEffects)
        for (const ItemEffect& effect : item)
            if (effect.stat == from) fold.AddBoosted({to, effect.effectType, effect.value}, 0);
    for (const std::span<const ItemEffect> bargain : sources.bargainEffects)
        for (const ItemEffect& effect : bargain)
            if (effect.stat == from) fold.Add({to, effect.effectType, effect.value});
}

StatFold CalculateInGameEffects(const World& world, Entity owner, const StatSources& sources) {
    const auto* primal = world.Find<PrimalRuneComponent>(owner);
    StatFold fold;
    // A negative bonus counts as 0, so it can't weaken the items.
    AccumulateAcquiredEffects(fold, sources, primal ? std::max(primal->hpEffectivenessBonus, 0.f) : 0);
    if (const auto* gear = world.Find<DynamicEquipmentEffectsComponent>(owner)) fold.Add(gear->effects);
    if (const auto* revival = world.Find<PostRevivalEffectsComponent>(owner)) fold.Add(revival->effects);
    if (const auto* bargains = world.Find<BargainEffectsComponent>(owner)) {
        // These read the sources and not the fold, so they don't chain: a range item that counts
        // for area here isn't passed on to AoeDamage below. Bonuses from gear, revivals and runes
        // aren't carried over either.
        if (bargains->fireRateAppliesToDamage) CrossApply(fold, sources, FireRate, Damage);
        if (bargains->maxHealthAppliesToDamage) CrossApply(fold, sources, MaxHealth, Damage);
        if (bargains->rangeAppliesToArea) CrossApply(fold, sources, Range, AOE);
    }
    if (primal && primal->areaAppliesToAoeDamage) CrossApply(fold, sources, AOE, AoeDamage);
    if (const auto* runes = world.Find<DynamicRuneEffectsComponent>(owner)) fold.Add(runes->effects);
    return fold;
}

void UpdateComponentWithValue(World& world, Entity owner, StatType stat, float value, float preBattle) {
    if (stat == MaxHealth) {
        world.Get<HealthStatComponent>(owner).effectiveMax = RoundToInt(value);
    } else if (stat == Damage) {
        auto& damage = world.Get<DamageStatComponent>(owner);
        damage.effective = RoundToInt(value);
        // Uses the unrounded value: 10 before the battle and 12.4 now store a damage of 12 and a
        // ratio of 1.24. A pre-battle value of 0 gives 1, to avoid dividing by it.
        damage.itemScaleRatio = preBattle > 0 ? value / preBattle : 1;
    } else if (Stat* plain = FindPlainStat(world, owner, stat)) {
        plain->effective = value;
    }
}

} // namespace

float PreBattleStat(World& world, Entity owner, StatType stat, const StatSources& sources) {
    return sources.loadout.Apply(stat, GetBaseValueForStat(world, owner, stat, sources.config));
}

void RecomputeStats(World& world, Entity owner, const StatSources& sources) {
    // Built once, before any stat is written. The loop reads base values and writes only effective
    // ones and the damage ratio, so the order of stats doesn't matter and repeated calls don't
    // pile up gains.
    const StatFold gains = CalculateInGameEffects(world, owner, sources);
    for (std::size_t index = 0; index < StatCount; ++index) {
        const auto stat = static_cast<StatType>(index);
        const float preBattle = PreBattleStat(world, owner, stat, sources);
        UpdateComponentWithValue(world, owner, stat, gains.Apply(stat, preBattle), preBattle);
    }
}

// Returns what was last stored and computes nothing. Health and damage therefore come back
// rounded, and a missing component reads as 0.
float EffectiveStat(const World& world, Entity owner, StatType stat) {
    if (stat == MaxHealth) {
        const auto* health = world.Find<HealthStatComponent>(owner);
        return health ? static_cast<float>(health->effectiveMax) : 0;
    }
    if (stat == Damage) {
        const auto* damage = world.Find<DamageStatComponent>(owner);
        return damage ? static_cast<float>(damage->effective) : 0;
    }
    const Stat* plain = FindPlainStat(world, owner, stat);
    return plain ? plain->effective : 0;
}

} // namespace vg
