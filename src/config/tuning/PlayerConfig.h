#pragma once

#include <boost/describe/class.hpp>

namespace vg {

/// What every hero starts a run with, before perks, gear and items.
struct PlayerConfig {
    float DamageCooldownTime = 1; ///< Seconds of safety after a hit.
    int InitialHealth = 100;
    int InitialDamage = 5;
    float InitialFireRate = 0.8f;
    float InitialShotSpeed = 3;
    float InitialMovementSpeed = 6;
    float InitialRange = 20;
    float InitialKnockBack = 1;
    float InitialAOE = 1;
    float InitialPickupRadius = 2;
    float InitialAccuracy = 1;
    float InitialCriticalHitChance = 0.1f;
    float InitialCriticalHitDamage = 2;
    float InitialDodge = 0.05f;
};
BOOST_DESCRIBE_STRUCT(PlayerConfig, (),
                      (DamageCooldownTime, InitialHealth, InitialDamage, InitialFireRate, InitialShotSpeed,
                       InitialMovementSpeed, InitialRange, InitialKnockBack, InitialAOE, InitialPickupRadius,
                       InitialAccuracy, InitialCriticalHitChance, InitialCriticalHitDamage, InitialDodge))

} // namespace vg
