#include "combat/shots/Aim.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "engine/ecs/World.h"

namespace vg {

Vec2 AccuracyDeviationResolver::Resolve(Vec2 perfectDirection, float accuracy, float maxDeviationAngle,
                                        RandomSource& random) {
    if (!HasDirection(perfectDirection) || random.Value() <= accuracy) return perfectDirection;
    return PortableMath::Rotated(perfectDirection, random.Range(-maxDeviationAngle, maxDeviationAngle));
}

Vec2 AccuracyDeviationResolver::Resolve(Vec2 perfectDirection, const World& world, Entity shooter,
                                        float maxDeviationAngle, RandomSource& random) {
    const auto* accuracy = world.Find<AccuracyStatComponent>(shooter);
    return Resolve(perfectDirection, accuracy ? accuracy->effective : 1, maxDeviationAngle, random);
}

DiagonalShots RuneDiagonalRoller::TryRoll(const PrimalRuneComponent& rune, RandomSource& random) {
    if (rune.extraDiagonalShotChance <= 0 || rune.diagonalShotAngle <= 0) return {};
    if (random.Value() > rune.extraDiagonalShotChance) return {};
    return {rune.diagonalShotAngle, rune.diagonalShotDamageBonus};
}

DiagonalShots RuneDiagonalRoller::TryRoll(const World& world, Entity shooter, RandomSource& random) {
    const auto* rune = world.Find<PrimalRuneComponent>(shooter);
    return rune ? TryRoll(*rune, random) : DiagonalShots{};
}

} // namespace vg
