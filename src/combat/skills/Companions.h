#pragma once

#include "combat/components/BulletRequests.h"
#include "combat/components/HeroSkills.h"

#include <span>

namespace vg {

class IEntitySpawner;
class RandomSource;
class World;
struct ElvenArchersAbility;

/// Where companions place themselves. Angles are in radians.
namespace CompanionMovementUtil {

/// A point in the companion's own slice of the ring, at half to full radius.
[[nodiscard]] Vec2 SectorOffset(int sectorIndex, int sectorCount, float radius, float baseAngle, RandomSource& random);
/// A turn of the ring, drawn from a whole one.
[[nodiscard]] float RandomAngle(RandomSource& random);
[[nodiscard]] Vec2 RandomWanderOffset(float minDistance, float maxDistance, RandomSource& random);

} // namespace CompanionMovementUtil

/// Small allies that escort their owner and shoot by themselves.
namespace Companions {

/// Comes out at the owner, at `at`. The first two look different from each other. The null entity for an unknown view.
Entity SpawnArcher(World& world, IEntitySpawner& views, RandomSource& random, const ElvenArchersAbility& ability,
                   int index, Vec2 at);
/// Puts the whole band on a fresh ring at once.
void ReindexSectors(const World& world, std::span<const Entity> band, Vec2 owner, RandomSource& random);

/// Where the companion steps to. It strolls about near its owner, and runs back to its sector when left behind.
[[nodiscard]] Vec2 NextStep(CompanionComponent& companion, Vec2 owner, float ownerSpeed, RandomSource& random,
                            float deltaTime);
/// Takes that step, once the level has had its say.
void WalkTo(CompanionComponent& companion, Vec2 position);

/// Where the companion must stand to leave room for its owner and the rest of the band.
[[nodiscard]] Vec2 Separated(const CompanionComponent& companion, Vec2 owner,
                             std::span<CompanionComponent* const> band);
/// Moves it there. Unless it is on its way somewhere, it stays.
void PushTo(CompanionComponent& companion, Vec2 position);

/// Aims, and says whether a shot is due. Without a target the shot is kept for the first one that comes.
[[nodiscard]] bool TickAttack(CompanionComponent& companion, CompanionAttackComponent& attack, Vec2 toTarget,
                              float ownerFireRate, float deltaTime);
[[nodiscard]] SpawnDirectionalBulletRequest Shot(const CompanionComponent& companion,
                                                 const CompanionAttackComponent& attack, Vec2 direction);

} // namespace Companions

} // namespace vg
