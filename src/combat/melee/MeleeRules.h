#pragma once

#include "combat/components/Melee.h"

namespace vg {

class World;
struct WeaponComponent;

/// The reach, pace and geometry of a swing.
namespace MeleeRules {

inline constexpr float FullCircleArc = 360;
/// A wielder that is faster than this no longer waits between swings.
inline constexpr float MinFireRateInterval = 0.2f;

/// Degrees. Area items widen it.
[[nodiscard]] float CalculateArcAngle(const World& world, Entity wielder, const WeaponComponent& weapon);
/// Range and area items lengthen it.
[[nodiscard]] float CalculateMeleeRange(const World& world, Entity wielder, const WeaponComponent& weapon);
[[nodiscard]] float CalculateSwingDuration(const World& world, Entity wielder, const WeaponComponent& weapon);
/// Whether the next swing follows at once, without being asked for.
[[nodiscard]] bool SwingsChain(const World& world, Entity wielder, const WeaponComponent& weapon);

/// A swing without a duration is over at once.
void Advance(MeleeAttackComponent& swing, float deltaTime);
/// Whether the sweep has passed a target within range by now. A swing comes down from above on either side.
[[nodiscard]] bool IsSwept(const MeleeAttackComponent& swing, Vec2 toTarget);
/// Degrees from the start of the arc: of the targets that one step has passed, the least is hit first.
[[nodiscard]] float AngleFromStart(const MeleeAttackComponent& swing, Vec2 toTarget);

} // namespace MeleeRules

} // namespace vg
