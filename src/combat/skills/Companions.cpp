/*
 * Moves and arms a band of companions that keep near their owner. SpawnArcher makes one, and
 * ReindexSectors then gives the band its sectors, so it has to run whenever the band changes. In a
 * tick, NextStep proposes a position and WalkTo takes the one that was allowed, after which
 * Separated and PushTo make room between neighbours. The flag movingToSector ties these together:
 * it marks a run back to the sector, and while it is set a push doesn't change the target.
 * TickAttack and Shot work apart from the walking and share just the companion's position and aim.
 */
#include "combat/skills/Companions.h"

#include "base/math/PortableTurns.h"
#include "base/math/RandomSource.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/HeroAbility.h"
#include "combat/shots/Aim.h"
#include "combat/shots/Cadence.h"
#include "combat/skills/SkillGate.h"

namespace vg {
namespace {

// Both are squares, to compare without a root: a move counts above 0.01 units, and a companion has
// arrived within 0.5.
constexpr float MovedEpsilonSqr = 0.0001f;
constexpr float ArriveDistanceSqr = 0.25f;
/// Two that stand on one spot have no direction to part in.
constexpr float LeastGap = 0.0001f;
constexpr float SlowestFireRate = 0.01f;
/// A whole turn in radians, as the rules of the ring write it.
constexpr float TwoPi = 6.2831855f;

// Index 0 gets the first look and index 1 the second without a draw; from index 2 on, one draw
// decides. The result refers into the ability, so it lives no longer than that does.
const std::string& ChooseArcherViewId(int index, const ElvenArchersAbility& ability, RandomSource& random) {
    const bool isFirstLook = index < 2 ? index == 0 : random.Chance(0.5f);
    return isFirstLook ? ability.elvenArcherViewId : ability.elvenArcherViewIdB;
}

// The offset is kept beside the target, so that NextStep can lay the same point around an owner
// who has moved on.
void ChooseSectorPoint(CompanionComponent& companion, Vec2 owner, RandomSource& random) {
    companion.targetOffset = CompanionMovementUtil::SectorOffset(
        companion.sectorIndex, companion.sectorCount, companion.followRadius, companion.formationAngle, random);
    companion.targetPosition = owner + companion.targetOffset;
}

// Ends a run. The target becomes the present position, so the companion stands still until its
// wander timer runs out, and the next check of its distance is a full interval away.
void Settle(CompanionComponent& companion, RandomSource& random) {
    companion.movingToSector = false;
    companion.targetPosition = companion.position;
    companion.followCheckTimer = companion.followCheckInterval;
    companion.wanderTimer = random.Range(companion.wanderMinTime, companion.wanderMaxTime);
}

// The new target is measured from the companion and not from the owner, so strolls can add up to a
// long way. The distance check in NextStep is what brings it back.
void Wander(CompanionComponent& companion, RandomSource& random, float deltaTime) {
    companion.wanderTimer -= deltaTime;
    if (companion.wanderTimer > 0) return;
    companion.wanderTimer = random.Range(companion.wanderMinTime, companion.wanderMaxTime);
    companion.targetPosition =
        companion.position +
        CompanionMovementUtil::RandomWanderOffset(companion.wanderMinDistance, companion.wanderMaxDistance, random);
}

/// What is missing from the least distance between the two, as a push on the first.
Vec2 Overlap(Vec2 position, Vec2 other, float leastDistance) {
    const float distance = Distance(other, position);
    // Beyond the least distance there is no push. At a distance of 0.6 where 1 is wanted, the
    // result is 0.4 long and points away from the other.
    if (distance <= LeastGap || distance >= leastDistance) return {};
    return (position - other) / distance * (leastDistance - distance);
}

} // namespace

namespace CompanionMovementUtil {

Vec2 SectorOffset(int sectorIndex, int sectorCount, float radius, float baseAngle, RandomSource& random) {
    // With 4 sectors each is about 1.571 wide and the jitter at most 0.393 to either side, so the
    // directions of neighbours stay at least 0.785 apart. A count below 2 takes the whole circle,
    // which also keeps 0 out of the division.
    const float sector = TwoPi / static_cast<float>(sectorCount >= 2 ? sectorCount : 1);
    const float jitter = random.Range(-sector / 4, sector / 4);
    const float scale = random.Range(0.5f, 1.f);
    return PortableMath::FromRadians(sector * static_cast<float>(sectorIndex) + baseAngle + jitter) * (scale * radius);
}

float RandomAngle(RandomSource& random) { return random.Range(0.f, TwoPi); }

Vec2 RandomWanderOffset(float minDistance, float maxDistance, RandomSource& random) {
    // The direction has a statement of its own, so that the angle is drawn before the distance;
    // within one product the order would be open.
    const Vec2 direction = PortableMath::FromRadians(RandomAngle(random));
    return direction * random.Range(minDistance, maxDistance);
}

} // namespace CompanionMovementUtil

namespace Companions {

Entity SpawnArcher(World& world, IEntitySpawner& views, RandomSource& random, const ElvenArchersAbility& ability,
                   int index, Vec2 at) {
    const Entity archer = views.SpawnEntity(ChooseArcherViewId(index, ability, random), at);
    if (!archer) return {};
    // Sector, target and the movement timers are not given here; they come from ReindexSectors.
    world.Set(archer, CompanionComponent{.position = at,
                                         .followRadius = ability.elvenArcherFollowRadius,
                                         .followSpeedMultiplier = ability.elvenArcherFollowSpeedMult,
                                         .minPlayerDistance = ability.elvenArcherMinPlayerDistance,
                                         .minCompanionDistance = ability.elvenArcherMinCompanionDistance,
                                         .followCheckInterval = ability.elvenArcherFollowCheckInterval,
                                         .wanderMinDistance = ability.elvenArcherWanderMinDistance,
                                         .wanderMaxDistance = ability.elvenArcherWanderMaxDistance,
                                         .wanderMinTime = ability.elvenArcherWanderMinTime,
                                         .wanderMaxTime = ability.elvenArcherWanderMaxTime});
    world.Set(archer, CompanionAttackComponent{.fireRateMultiplier = ability.elvenArcherFireRateMult,
                                               .damageMultiplier = ability.elvenArcherDamageMult,
                                               .rangeMultiplier = ability.elvenArcherRangeMult,
                                               .knockbackMultiplier = ability.elvenArcherKnockbackMult,
                                               .projectileId = ability.elvenArcherArrowId});
    // Comes after both components are set, so that whatever answers finds them filled.
    NotifyViewInitialized(world, archer);
    return archer;
}

void ReindexSectors(const World& world, std::span<const Entity> band, Vec2 owner, RandomSource& random) {
    // One angle for the whole band: with an angle each, the sectors would no longer lie side by
    // side and companions could share a direction.
    const float formationAngle = CompanionMovementUtil::RandomAngle(random);
    for (int index = 0; const Entity member : band) {
        auto& companion = world.Get<CompanionComponent>(member);
        companion.sectorIndex = index++;
        companion.sectorCount = static_cast<int>(band.size());
        companion.formationAngle = formationAngle;
        ChooseSectorPoint(companion, owner, random);
        // The member jumps to its point instead of walking. This has to precede Settle, which
        // copies the position into the target.
        companion.position = companion.targetPosition;
        Settle(companion, random);
    }
}

Vec2 NextStep(CompanionComponent& companion, Vec2 owner, float ownerSpeed, RandomSource& random, float deltaTime) {
    if (companion.movingToSector) {
        companion.targetPosition = owner + companion.targetOffset;
        // Once settled, the target is the companion's own position, so the step returned below
        // goes nowhere this tick.
        if (SqrDistance(companion.position, companion.targetPosition) <= ArriveDistanceSqr) Settle(companion, random);
    } else if (TickTimer(companion.followCheckTimer, deltaTime, companion.followCheckInterval) &&
               SqrDistance(owner, companion.position) > companion.followRadius * companion.followRadius) {
        companion.movingToSector = true;
        ChooseSectorPoint(companion, owner, random);
    } else {
        Wander(companion, random, deltaTime);
    }
    return MoveTowards(companion.position, companion.targetPosition,
                       ownerSpeed * companion.followSpeedMultiplier * deltaTime);
}

void WalkTo(CompanionComponent& companion, Vec2 position) {
    // A smaller step leaves the facing alone, so a companion that stands still doesn't lose its
    // side. The facing is the raw step, not a unit vector.
    if (const Vec2 step = position - companion.position; SqrLength(step) > MovedEpsilonSqr) companion.facing = step;
    companion.position = position;
    companion.followCatchingUp = companion.movingToSector;
}

Vec2 Separated(const CompanionComponent& companion, Vec2 owner, std::span<CompanionComponent* const> band) {
    // The owner is not moved here, so the companion makes up that whole gap alone. Each later push
    // starts from the position already shifted by those before it.
    Vec2 position = companion.position + Overlap(companion.position, owner, companion.minPlayerDistance);
    // Half, because the other gives way in its own turn.
    for (const CompanionComponent* other : band)
        if (other != &companion) position += Overlap(position, other->position, companion.minCompanionDistance) * 0.5f;
    return position;
}

void PushTo(CompanionComponent& companion, Vec2 position) {
    // Without a new target, an idle companion would walk straight back into whoever pushed it. One
    // on its way to its sector keeps its goal.
    if (!companion.movingToSector && SqrDistance(companion.position, position) > MovedEpsilonSqr)
        companion.targetPosition = position;
    companion.position = position;
}

bool TickAttack(CompanionComponent& companion, CompanionAttackComponent& attack, Vec2 toTarget, float ownerFireRate,
                float deltaTime) {
    if (!HasDirection(toTarget)) {
        SkillGate::CoolDown(attack.attackTimer, deltaTime);
        return false;
    }
    companion.aimDirection = toTarget;
    const float rate = ownerFireRate * attack.fireRateMultiplier;
    // An owner's rate of 4 at a multiplier of 0.5 makes 2 shots a second, an interval of 0.5. A
    // rate of 0.01 or less falls back to one second, which avoids dividing by zero.
    return TickTimer(attack.attackTimer, deltaTime, rate > SlowestFireRate ? 1 / rate : 1);
}

SpawnDirectionalBulletRequest Shot(const CompanionComponent& companion, const CompanionAttackComponent& attack,
                                   Vec2 direction) {
    // The request takes bonuses on top of 1, so a multiplier of 1.2 goes in as 0.2.
    return {.bulletId = attack.projectileId,
            .position = companion.position + companion.bulletOffset,
            .direction = direction,
            .damageBonus = attack.damageMultiplier - 1,
            .rangeBonus = attack.rangeMultiplier - 1,
            .knockbackMultiplier = attack.knockbackMultiplier};
}

} // namespace Companions

} // namespace vg
