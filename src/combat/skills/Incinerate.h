#pragma once

#include "combat/components/HeroSkills.h"

#include <string_view>

namespace vg {

class RandomSource;
class World;
struct IncinerateAbility;
struct StatusTuning;

/// A cone of flame that moves with its owner, and stays aimed at one spot.
namespace Incinerate {

/// The pooled view of a match's cone.
inline constexpr std::string_view ConeViewId = "incinerate_cone";

// The skill has one charge or two, each with a timer of its own.
void Recharge(IncinerateAbility& ability, float deltaTime);
/// The timer of the charge that is ready, or will be first.
[[nodiscard]] float& NextCharge(IncinerateAbility& ability);

/// All its ticks share one critical roll, which makes its draws.
[[nodiscard]] BlazeConeComponent Cast(const World& world, RandomSource& random, Entity owner,
                                      const IncinerateAbility& ability, Vec2 aimPoint, const StatusTuning& tuning);
/// The cone of a cast, with no damage yet.
[[nodiscard]] BlazeConeComponent Shape(const IncinerateAbility& ability, Vec2 aimPoint);
/// What a tick deals before rounding: the owner's damage, area damage and whatever has strengthened its burns.
[[nodiscard]] float Damage(const World& world, Entity owner, float damageMult, const StatusTuning& tuning);
/// Ages the cone, and counts the ticks that fell due: the first as it opens, the last as it ends.
[[nodiscard]] int Advance(BlazeConeComponent& cone, float deltaTime);
[[nodiscard]] bool IsInCone(const BlazeConeComponent& cone, Vec2 origin, Vec2 point);

} // namespace Incinerate

} // namespace vg
