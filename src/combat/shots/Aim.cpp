/*
 * Works out where shots start and which way they go. The muzzle comes from the aim and the tuning
 * alone, while accuracy and diagonal shots draw from the random source. The overloads that take a
 * world look up the shooter's component and pass it on to the plain ones.
 */
#include "combat/shots/Aim.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

namespace vg {

Vec2 MuzzleFromHand(const GunReach& gun, Vec2 aim) {
    const Vec2 along = Normalized(aim);
    // With reach 10 and lift 3, aiming right gives (10, 3) and aiming left (-10, 3). Straight up
    // counts as right.
    const float side = along.x < 0 ? -1.f : 1.f;
    return along * gun.reach + Vec2{-along.y, along.x} * (side * gun.lift);
}

Vec2 HeroMuzzle(const HeroMuzzleTuning& tuning, std::string_view weaponVisualId, Vec2 aim) {
    const auto gun = tuning.guns.find(weaponVisualId);
    return tuning.gunPivot + MuzzleFromHand(gun != tuning.guns.end() ? gun->second : tuning.otherGun, aim);
}

Vec2 AccuracyDeviationResolver::Resolve(Vec2 perfectDirection, float accuracy, float maxDeviationAngle,
                                        RandomSource& random) {
    if (!HasDirection(perfectDirection) || random.Value() <= accuracy) return perfectDirection;
    return PortableMath::Rotated(perfectDirection, random.Range(-maxDeviationAngle, maxDeviationAngle));
}

Vec2 AccuracyDeviationResolver::Resolve(Vec2 perfectDirection, const World& world, Entity shooter,
                                        float maxDeviationAngle, RandomSource& random) {
    const auto* accuracy = world.Find<AccuracyStatComponent>(shooter);
    // A missing stat still goes through the draw, so it uses up as many random values as an
    // accuracy of 1.
    return Resolve(perfectDirection, accuracy ? accuracy->effective : 1, maxDeviationAngle, random);
}

DiagonalShots RuneDiagonalRoller::TryRoll(const PrimalRuneComponent& rune, RandomSource& random) {
    if (rune.extraDiagonalShotChance <= 0 || rune.diagonalShotAngle <= 0) return {};
    // With a chance of 0.25, a draw of 0.25 still succeeds and 0.26 fails.
    if (random.Value() > rune.extraDiagonalShotChance) return {};
    return {rune.diagonalShotAngle, rune.diagonalShotDamageBonus};
}

DiagonalShots RuneDiagonalRoller::TryRoll(const World& world, Entity shooter, RandomSource& random) {
    const auto* rune = world.Find<PrimalRuneComponent>(shooter);
    return rune ? TryRoll(*rune, random) : DiagonalShots{};
}

} // namespace vg
