#pragma once

#include "combat/components/Bullets.h"

namespace vg {

struct PrimalRuneComponent;
struct ShotTuning;

namespace DistanceDamageRamp {

/// Grows evenly from 1 at the muzzle to 1 + `maxBonus` at `maxDistance`, and stays there.
[[nodiscard]] float GetMultiplier(float effectiveDistance, float maxBonus, float maxDistance);

} // namespace DistanceDamageRamp

namespace BulletFlight {

/// Moves a bullet on by one step. `ownerRune` may be null; with it, the bullet hits harder the further it has flown.
void Advance(BulletPositionComponent& place, BulletRangeComponent& range, Vec2 velocity, float deltaTime,
             const PrimalRuneComponent* ownerRune);

/// Says whether the bullet has used up its range, and then puts it back to where that ended.
[[nodiscard]] bool StopAtRange(BulletPositionComponent& place, const BulletRangeComponent& range, Vec2 velocity);

/// Keeps a bullet's size in step with its damage and with its bonus for distance.
void UpdateScale(BulletScaleComponent& scale, const BulletComponent& bullet, const BulletRangeComponent& range,
                 int ownerDamage, const ShotTuning& config);

} // namespace BulletFlight

} // namespace vg
