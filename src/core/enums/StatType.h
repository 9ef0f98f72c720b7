#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace vg {

/// A number of the hero that items, gear, runes and perks can change.
enum class StatType {
    MaxHealth,
    Damage,
    FireRate,
    ShotSpeed,
    MovementSpeed,
    KnockBack,
    AOE,
    PickupRadius,
    Accuracy,
    CriticalHitChance,
    CriticalHitDamage,
    Range,
    Dodge,
    Poison,
    Burning,
    Freeze,
    Shocking,
    WeaponDamage,
    LightningStrikeDamage,
    MeteorDamage,
    OrbitalDamage,
    AoeDamage,
    PurgeDamage
};
BOOST_DESCRIBE_ENUM(StatType, MaxHealth, Damage, FireRate, ShotSpeed, MovementSpeed, KnockBack, AOE, PickupRadius,
                    Accuracy, CriticalHitChance, CriticalHitDamage, Range, Dodge, Poison, Burning, Freeze, Shocking,
                    WeaponDamage, LightningStrikeDamage, MeteorDamage, OrbitalDamage, AoeDamage, PurgeDamage)

/// How an effect's value enters its stat.
enum class EffectType { Add, Multiply, Base };
BOOST_DESCRIBE_ENUM(EffectType, Add, Multiply, Base)

/// One change to one stat.
struct ItemEffect {
    StatType stat = StatType::MaxHealth;
    EffectType effectType = EffectType::Add;
    float value = 0;

    bool operator==(const ItemEffect&) const = default;
};
BOOST_DESCRIBE_STRUCT(ItemEffect, (), (stat, effectType, value))

} // namespace vg
