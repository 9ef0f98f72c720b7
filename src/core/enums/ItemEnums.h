#pragma once

#include <boost/describe/enum.hpp>

#include <cstdint>

namespace vg {

/// The rings around the hero, from the inside out.
enum class OrbitType { First, Second, Third };
BOOST_DESCRIBE_ENUM(OrbitType, First, Second, Third)

/// `None` is the plain orbital that only deals damage.
enum class OrbitalEffectType { None, Fire, Frost, Shock, Poison, Shield };
BOOST_DESCRIBE_ENUM(OrbitalEffectType, None, Fire, Frost, Shock, Poison, Shield)

/// What one copy of an item changes about how bullets pierce, chain, splash or split.
enum class BulletItem : std::uint8_t { None, Pierce, Chain, Laser, Icicle, Splash, SplitShot };
BOOST_DESCRIBE_ENUM(BulletItem, None, Pierce, Chain, Laser, Icicle, Splash, SplitShot)

/// What an item does to the enemies that its owner hits: each kind is a component that the owner carries for as long
/// as it holds an item of that kind. One bit each, so that the kinds held fit in one mask.
enum class EnemyDamageType {
    None = 0,
    Vampire = 1 << 0,
    Katana = 1 << 1,
    CorpseExplosion = 1 << 2,
    Purge = 1 << 3,
    Burning = 1 << 4,
    Freezing = 1 << 5,
    Shocking = 1 << 6,
    Poison = 1 << 7,
    BurningOrbital = 1 << 8,
    PoisonOrbital = 1 << 9,
    ShockingOrbital = 1 << 10,
    FreezingOrbital = 1 << 11,
    ShieldOrbital = 1 << 12,
    Lightning = 1 << 13,
    Meteor = 1 << 14,
};
BOOST_DESCRIBE_ENUM(EnemyDamageType, None, Vampire, Katana, CorpseExplosion, Purge, Burning, Freezing, Shocking, Poison,
                    BurningOrbital, PoisonOrbital, ShockingOrbital, FreezingOrbital, ShieldOrbital, Lightning, Meteor)

/// The switch that a bargain sets on its holder, instead of changing a stat, for as long as it is held.
enum class BargainSwitch : std::uint8_t {
    None,
    BonusReroll,       ///< One more reroll of the item choice.
    NoPierce,          ///< Shots pierce no enemy.
    WeakerPierce,      ///< Shots pierce half as many enemies.
    NoChain,           ///< Shots bounce to no enemy.
    WeakerChain,       ///< Shots bounce to half as many enemies.
    SlowerOrbitals,    ///< Orbitals turn at half speed.
    MoreXp,            ///< Three times the experience.
    RangeToArea,       ///< Range bonuses widen the areas too.
    MaxHealthToDamage, ///< Maximum health bonuses raise the damage too.
    FireRateToDamage,  ///< Fire rate bonuses raise the damage too.
};
BOOST_DESCRIBE_ENUM(BargainSwitch, None, BonusReroll, NoPierce, WeakerPierce, NoChain, WeakerChain, SlowerOrbitals,
                    MoreXp, RangeToArea, MaxHealthToDamage, FireRateToDamage)

} // namespace vg
