#pragma once

#include "combat/components/Areas.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Bullets.h"

#include <optional>

namespace vg {

class Holdings;
class World;
struct KnockbackComponent;
struct Stat;

[[nodiscard]] inline bool CanStillChain(const ChainComponent& chain) {
    return chain.maxAmount >= 1 && chain.chained <= chain.maxAmount;
}

/// What follows from a hit, by what its source carries. The source is a bullet, a zone, a strike or a swing, and must
/// be alive.
namespace BulletHits {

/// The hit's damage with the source's bonus for distance.
[[nodiscard]] DamageContext RampedDamage(const World& world, const EnemyHitRequest& hit);

/// What the systems that react to hits are told, but for `MarkJump`: what no other hit can change.
[[nodiscard]] EnemyHitEvent Describe(const World& world, const EnemyHitRequest& hit);
/// The same, from what the source held when the caller asked.
[[nodiscard]] EnemyHitEvent Describe(const Holdings& source, const EnemyHitRequest& hit);
/// Tells of a hit by a chain's jump while the chain may go on. Its count of jumps so far, and so an earlier hit of the
/// same update, decides.
void MarkJump(const World& world, const EnemyHitRequest& hit, EnemyHitEvent& event);

/// The blast around the target, if the source splashes. The target takes none of it.
[[nodiscard]] std::optional<SpawnAreaOfEffectRequest> Splash(const World& world, const EnemyHitRequest& hit,
                                                             Entity owner, float baseRadius);

/// Counts a split on the source, and gives the fan of fragments, which is empty when it may not split.
[[nodiscard]] SmallVector<SpawnSplittedBulletRequest, 4> Split(World& world, const EnemyHitRequest& hit);

/// Counts a jump on the source, and gives the next link unless the chain is over. The caller aims it.
[[nodiscard]] std::optional<SpawnChainedBulletRequest> Chain(World& world, const EnemyHitRequest& hit,
                                                             ChainComponent& chain);

/// Starts the push anew, whatever was left of the last one.
void KnockBack(KnockbackComponent& knockback, const Stat& strength, const EnemyHitRequest& hit);

/// The newest slow replaces any other, even a stronger one.
void SlowDown(World& world, const EnemyHitRequest& hit);

} // namespace BulletHits

} // namespace vg
