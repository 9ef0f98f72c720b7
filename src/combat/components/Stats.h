#pragma once

#include "core/enums/StatType.h"

#include <vector>

namespace vg {

/// One of the hero's numbers: what it started as, and what every effect has made of it.
struct Stat {
    float baseValue = 0;
    float effective = 0;
};

template <StatType Type> struct StatComponent : Stat {
    static constexpr StatType Kind = Type;
};

struct HealthStatComponent {
    float current = 1; ///< A fraction of the maximum.
    int baseMax = 0;
    int effectiveMax = 0;
};

struct DamageStatComponent {
    int baseValue = 0;
    int effective = 0;
    float itemScaleRatio = 0; ///< By how much the run's own items have multiplied the damage.
};

using FireRateStatComponent = StatComponent<StatType::FireRate>;
using ShotSpeedStatComponent = StatComponent<StatType::ShotSpeed>;
using MovementSpeedStatComponent = StatComponent<StatType::MovementSpeed>;
using KnockBackStatComponent = StatComponent<StatType::KnockBack>;
using AOEStatComponent = StatComponent<StatType::AOE>;
using PickupRadiusStatComponent = StatComponent<StatType::PickupRadius>;
using AccuracyStatComponent = StatComponent<StatType::Accuracy>;
using CriticalHitChanceStatComponent = StatComponent<StatType::CriticalHitChance>;
using CriticalHitDamageStatComponent = StatComponent<StatType::CriticalHitDamage>;
using RangeStatComponent = StatComponent<StatType::Range>;
using DodgeStatComponent = StatComponent<StatType::Dodge>;
using PoisonStatComponent = StatComponent<StatType::Poison>;
using BurningStatComponent = StatComponent<StatType::Burning>;
using FreezeStatComponent = StatComponent<StatType::Freeze>;
using ShockingStatComponent = StatComponent<StatType::Shocking>;
using WeaponDamageStatComponent = StatComponent<StatType::WeaponDamage>;
using LightningStrikeDamageStatComponent = StatComponent<StatType::LightningStrikeDamage>;
using MeteorDamageStatComponent = StatComponent<StatType::MeteorDamage>;
using OrbitalDamageStatComponent = StatComponent<StatType::OrbitalDamage>;
using AoeDamageStatComponent = StatComponent<StatType::AoeDamage>;
using PurgeDamageStatComponent = StatComponent<StatType::PurgeDamage>;

// Effects that come and go with the state of the battle.

struct PostRevivalEffectsComponent {
    std::vector<ItemEffect> effects;
};
struct DynamicEquipmentEffectsComponent {
    std::vector<ItemEffect> effects;
};
struct DynamicRuneEffectsComponent {
    std::vector<ItemEffect> effects;
};

/// Bargains that make one stat's effects count for another too.
struct BargainEffectsComponent {
    bool fireRateAppliesToDamage = false;
    bool maxHealthAppliesToDamage = false;
    bool rangeAppliesToArea = false;
};

} // namespace vg
