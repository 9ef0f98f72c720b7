#include "combat/melee/MeleeRules.h"

#include "base/math/PortableTurns.h"
#include "combat/components/Gear.h"
#include "combat/components/Stats.h"
#include "combat/shots/Cadence.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

/// A full turn starts this much further back than straight across.
constexpr float Swing360AngleOffset = 25;

float AreaGain(const World& world, Entity wielder) {
    const auto* area = world.Find<AOEStatComponent>(wielder);
    return area ? area->effective - 1 : 0;
}

float SwingInterval(const World& world, Entity wielder, const WeaponComponent& weapon) {
    return PeriodOf(world.Get<FireRateStatComponent>(wielder).effective * weapon.meleeFireRateMultiplier);
}

/// Degrees from the aim to the target, counted the way that the bat turns.
float AngleAlongSweep(const MeleeAttackComponent& swing, Vec2 toTarget) {
    const Vec2 direction = Normalized(toTarget);
    if (direction == Vec2{}) return 0;
    const float angle = PortableMath::SignedAngle(swing.swingDirection, direction);
    return swing.isLeftSide ? angle : -angle;
}

} // namespace

namespace MeleeRules {

float CalculateArcAngle(const World& world, Entity wielder, const WeaponComponent& weapon) {
    return Clamp(weapon.meleeArcAngleMin + AreaGain(world, wielder) * weapon.meleeArcAngleStep, weapon.meleeArcAngleMin,
                 weapon.meleeArcAngleMax);
}

float CalculateMeleeRange(const World& world, Entity wielder, const WeaponComponent& weapon) {
    const auto& range = world.Get<RangeStatComponent>(wielder);
    const float multiplier = weapon.meleeRangeMultiplier;
    const float rangeGain = range.baseValue > 0 ? range.effective / range.baseValue - 1 : 0;
    const float areaShare = multiplier != 0 ? weapon.meleeAOEMultiplier / multiplier : 0;
    return range.baseValue * multiplier *
           (1 + weapon.meleeRangeItemScaling * rangeGain + AreaGain(world, wielder) * areaShare);
}

float CalculateSwingDuration(const World& world, Entity wielder, const WeaponComponent& weapon) {
    const float configured = weapon.meleeFullCircle ? weapon.meleeSwingDuration360 : weapon.meleeSwingDuration;
    return std::min(std::max(SwingInterval(world, wielder, weapon), MinFireRateInterval), configured);
}

bool SwingsChain(const World& world, Entity wielder, const WeaponComponent& weapon) {
    return SwingInterval(world, wielder, weapon) < MinFireRateInterval;
}

void Advance(MeleeAttackComponent& swing, float deltaTime) {
    swing.swingProgress = swing.swingDuration > 0 ? swing.swingProgress + deltaTime / swing.swingDuration : 1;
}

bool IsSwept(const MeleeAttackComponent& swing, Vec2 toTarget) {
    if (SqrLength(toTarget) <= swing.innerRadius * swing.innerRadius) return true;

    const float angle = AngleAlongSweep(swing, toTarget);
    if (swing.arcAngle >= FullCircleArc)
        return Repeat(angle + 90 + Swing360AngleOffset, FullCircleArc) <= swing.swingProgress * FullCircleArc;
    const float half = swing.arcAngle / 2;
    return angle >= -half && angle <= swing.arcAngle * swing.swingProgress - half;
}

float AngleFromStart(const MeleeAttackComponent& swing, Vec2 toTarget) {
    return std::abs(AngleAlongSweep(swing, toTarget) + swing.arcAngle / 2);
}

} // namespace MeleeRules

} // namespace vg
