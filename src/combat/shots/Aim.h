#pragma once

#include "base/math/PortableTurns.h"
#include "base/math/Vec2.h"
#include "engine/ecs/Entity.h"

#include <string_view>

namespace vg {

class RandomSource;
class World;
struct GunReach;
struct HeroMuzzleTuning;
struct PrimalRuneComponent;

/// False for a vector too short to point anywhere, which is what a shooter without a target has.
[[nodiscard]] inline bool HasDirection(Vec2 aim) { return SqrLength(aim) >= 1e-10f; }

/// From the hand to the muzzle of a gun pointed along `aim`, of any length. The gun turns to the side that it points
/// to, so its lift stays above the barrel; with no aim the muzzle is at the hand.
[[nodiscard]] Vec2 MuzzleFromHand(const GunReach& gun, Vec2 aim);

/// Where the shots of the hero's single gun leave it, from the middle of the hero: worked out from the aim, never read
/// from the drawn rig, so that how the hero is drawn doesn't move its shots.
[[nodiscard]] Vec2 HeroMuzzle(const HeroMuzzleTuning& tuning, std::string_view weaponVisualId, Vec2 aim);

namespace AccuracyDeviationResolver {

/// `accuracy` is the chance of a perfect shot. Any other goes anywhere within `maxDeviationAngle` to either side.
/// Draws once for any aim, even at an accuracy of 1, and once more for the turn of a shot that strays; nothing without
/// an aim.
[[nodiscard]] Vec2 Resolve(Vec2 perfectDirection, float accuracy, float maxDeviationAngle, RandomSource& random);
/// By the shooter's accuracy stat. One without it never strays.
[[nodiscard]] Vec2 Resolve(Vec2 perfectDirection, const World& world, Entity shooter, float maxDeviationAngle,
                           RandomSource& random);

} // namespace AccuracyDeviationResolver

/// Two more shots, one to each side of the aimed one. An angle of 0 means none.
struct DiagonalShots {
    float angle = 0;
    float damageBonus = 0;

    /// Calls `fire(direction)` for each of them.
    void ForEachBeside(Vec2 aim, auto fire) const {
        if (angle <= 0 || !HasDirection(aim)) return;
        fire(PortableMath::Rotated(aim, angle));
        fire(PortableMath::Rotated(aim, -angle));
    }
};

namespace RuneDiagonalRoller {

/// Draws once, and only for a rune with both a chance and an angle.
[[nodiscard]] DiagonalShots TryRoll(const PrimalRuneComponent& rune, RandomSource& random);
/// By the shooter's rune, if it has one.
[[nodiscard]] DiagonalShots TryRoll(const World& world, Entity shooter, RandomSource& random);

} // namespace RuneDiagonalRoller

} // namespace vg
