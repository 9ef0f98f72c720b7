/*
 * Moves a bullet step by step, ends its flight and keeps its drawn size current. `Advance` updates
 * the distances and the bonus earned by them, and the other two functions read those, so within an
 * update it has to run first.
 */
#include "combat/shots/BulletFlight.h"

#include "combat/components/Runes.h"
#include "combat/shots/ProjectileScaleUtil.h"

#include <algorithm>

namespace vg {

// A bonus of 0.5 at 600 gives 1.25 after 300, and stays at 1.5 from 600 on.
float DistanceDamageRamp::GetMultiplier(float effectiveDistance, float maxBonus, float maxDistance) {
    if (maxBonus <= 0 || maxDistance <= 0) return 1;
    return 1 + std::min(effectiveDistance * maxBonus / maxDistance, maxBonus);
}

void BulletFlight::Advance(BulletPositionComponent& place, BulletRangeComponent& range, Vec2 velocity, float deltaTime,
                           const PrimalRuneComponent* ownerRune) {
    place.prevPosition = place.position;
    place.position += velocity * deltaTime;

    const float step = Length(velocity) * deltaTime;
    range.distanceTraveled += step;
    range.effectiveDistance += step;
    if (ownerRune && ownerRune->distanceDamageMaxBonus > 0)
        range.distanceDamageMultiplier = DistanceDamageRamp::GetMultiplier(
            range.effectiveDistance, ownerRune->distanceDamageMaxBonus, ownerRune->distanceDamageMaxDistance);
}

bool BulletFlight::StopAtRange(BulletPositionComponent& place, const BulletRangeComponent& range, Vec2 velocity) {
    if (range.distanceTraveled < range.maxDistance) return false;
    // The last step may have overshot: 103 flown on a range of 100 goes back by 3 along the
    // flight.
    place.position -= Normalized(velocity) * (range.distanceTraveled - range.maxDistance);
    return true;
}

void BulletFlight::UpdateScale(BulletScaleComponent& scale, const BulletComponent& bullet,
                               const BulletRangeComponent& range, int ownerDamage, const ShotTuning& config) {
    // Only the bullet's own damage resizes it: one in flight doesn't shrink because its owner grew stronger.
    if (const int damage = bullet.damageContext.originalDamage; damage != scale.lastKnownDamage) {
        const float raw = ProjectileScaleUtil::ComputeRawScale(damage, ownerDamage, bullet.weaponDamageModifier,
                                                               scale.itemScaleRatio);
        // A clamped scale of 1.5 at an influence of 0.5 becomes 1.25, and an influence of 0 keeps
        // it at 1.
        scale.damageScalePart = (ProjectileScaleUtil::ClampScale(raw, config) - 1) * scale.damageScaleInfluence + 1;
        scale.lastKnownDamage = damage;
    }
    // Runs even when the damage is unchanged, because the distance bonus can grow in flight.
    scale.scaleMultiplier = scale.damageScalePart * range.distanceDamageMultiplier;
}

} // namespace vg
