/*
 * Works out what a hit leads to from the components on its source: damage, events, blasts, split
 * fragments, chain links, push and slow. Blasts, fragments and links are handed back as requests
 * and not spawned here, while `KnockBack` and `SlowDown` write their state in place. `Split` and
 * `Chain` also raise counters on the source, which later hits of the same bullet go by. As `Chain`
 * moves the count that `MarkJump` and `Split` look at, the order of these calls for one hit can
 * change their results.
 */
#include "combat/shots/BulletHits.h"

#include "base/math/PortableTurns.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Movement.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/shots/BulletIds.h"
#include "engine/ecs/World.h"

namespace vg::BulletHits {
namespace {

/// Deeper than any strike goes, so that a beam's jumps call down no lightning.
constexpr std::uint8_t JumpGeneration = 255;

constexpr float UsualSplashShare = 0.5f;

// With a `maxSequence` of 2, a bullet's first hit makes 4 fragments, and each of those can make 2
// more at its own first hit.
constexpr int FirstSplitCount = 4;
constexpr int LaterSplitCount = 2;
constexpr float SplitGapDegrees = 10;
constexpr float FragmentDamageShare = 0.35f;

constexpr float LastLinkRangeShare = 0.5f;
constexpr float KnockbackSeconds = 0.1f;
constexpr float UsualSlowSeconds = 5;
constexpr float UsualSlowSpeed = 0.8f;

/// A request for a bullet that starts at the hit and takes after the one that made it.
template <class Request> Request Offspring(const World& world, const EnemyHitRequest& hit, float damageShare) {
    const Entity parent = hit.fromEntity;
    Request request;
    request.position = hit.hitPoint;
    request.speed = Length(world.Get<BulletVelocityComponent>(parent).direction);
    // The bonus for distance is left out: the offspring inherits the flown distance and earns the
    // bonus from it, so using `RampedDamage` here would count it twice.
    request.damageContext = hit.damageContext.WithMultiplier(damageShare);
    request.projectileId = world.Get<BulletConfigComponent>(parent).configId;
    request.knockbackMultiplier = world.Get<BulletKnockbackComponent>(parent).knockbackMultiplier;
    request.weaponDamageModifier = world.Get<BulletComponent>(parent).weaponDamageModifier;
    request.shadowed = world.Has<ShadowTintComponent>(parent);
    request.inheritedEffectiveDistance = world.Get<BulletRangeComponent>(parent).effectiveDistance;
    return request;
}

bool ChainForbidsSplit(const ChainComponent* chain) {
    // With a split limit of 2 and a `maxAmount` of 4, counts 0 and 1 allow splitting and 2 to 4
    // forbid it. Past 4 the count forbids nothing, which is why `BulletBuilder::ContinueChain`
    // takes the split component off such a last link.
    return chain && chain->mythicSplitShotLimit > 0 && chain->chained >= chain->mythicSplitShotLimit &&
           chain->chained <= chain->maxAmount;
}

} // namespace

DamageContext RampedDamage(const World& world, const EnemyHitRequest& hit) {
    const auto* range = world.Find<BulletRangeComponent>(hit.fromEntity);
    return range ? hit.damageContext.WithMultiplier(range->distanceDamageMultiplier) : hit.damageContext;
}

EnemyHitEvent Describe(const World& world, const EnemyHitRequest& hit) {
    return Describe(world.HoldingsOf(hit.fromEntity), hit);
}

EnemyHitEvent Describe(const Holdings& source, const EnemyHitRequest& hit) {
    EnemyHitEvent event{.targetEntity = hit.targetEntity, .hitPoint = hit.hitPoint};
    if (const auto* look = source.Find<BulletConfigComponent>()) event.sourceBulletConfigId = look->configId;
    if (const auto* generation = source.Find<GenerationComponent>()) {
        event.sourceBulletGeneration = generation->generationIndex;
        event.sourceBulletParentEntityId = generation->parentEntityId;
    }
    return event;
}

void MarkJump(const World& world, const EnemyHitRequest& hit, EnemyHitEvent& event) {
    // Has to follow `Describe`, since it overwrites the generation set there. A bullet that has
    // made no jump stands at 0 and isn't marked, nor is a last link set past its maximum.
    if (const auto* chain = world.Find<ChainComponent>(hit.fromEntity);
        chain && chain->chained >= 1 && CanStillChain(*chain))
        event.sourceBulletGeneration = JumpGeneration;
}

std::optional<SpawnAreaOfEffectRequest> Splash(const World& world, const EnemyHitRequest& hit, Entity owner,
                                               float baseRadius) {
    const auto* splash = world.Find<SplashOnHitComponent>(hit.fromEntity);
    // Radius and damage come from the owner's stats, so a bullet that outlives its owner makes no
    // blast.
    if (!splash || !world.IsAlive(owner)) return std::nullopt;

    const auto* config = world.Find<SplashConfigComponent>(owner);
    const float share = config ? config->GetEffectiveMultiplier() : UsualSplashShare;
    // The factors multiply: 100 damage with a distance factor of 1.2, a splash multiplier of 1, a
    // share of 0.5 and an area stat of 1 blasts for 60.
    DamageContext damage =
        RampedDamage(world, hit)
            .WithMultiplier(splash->damageMultiplier * share * world.Get<AoeDamageStatComponent>(owner).effective);
    damage.isAoe = true;

    const auto* look = world.Find<BulletConfigComponent>(hit.fromEntity);
    return SpawnAreaOfEffectRequest{
        .bulletId = std::string(look && look->configId == BulletIds::Beam ? AreaIds::BeamSplash : AreaIds::Splash),
        .position = world.Get<MovementComponent>(hit.targetEntity).worldPosition,
        .radius = world.Get<AOEStatComponent>(owner).effective * baseRadius,
        .damageContext = damage,
        .excludeEntityId = hit.targetEntity,
    };
}

SmallVector<SpawnSplittedBulletRequest, 4> Split(World& world, const EnemyHitRequest& hit) {
    auto* split = world.Find<SplitShotOnHitComponent>(hit.fromEntity);
    if (!split || ChainForbidsSplit(world.Find<ChainComponent>(hit.fromEntity))) return {};
    // Counted only after the chain check, so a forbidden hit uses up no split.
    if (++split->currentSequence > split->maxSequence) return {};

    auto fragment = Offspring<SpawnSplittedBulletRequest>(world, hit, FragmentDamageShare);
    fragment.currentSequence = split->currentSequence;
    fragment.excludedEntityId = hit.targetEntity;
    fragment.sourceMaxRange = world.Get<BulletRangeComponent>(hit.fromEntity).maxDistance;

    SmallVector<SpawnSplittedBulletRequest, 4> fan;
    const int count = split->currentSequence == 1 ? FirstSplitCount : LaterSplitCount;
    for (int index = 0; index < count; ++index) {
        // Centres the fan on the hit's direction: four fragments turn by -15, -5, 5 and 15
        // degrees, two by -5 and 5.
        fragment.direction =
            PortableMath::Rotated(Normalized(hit.direction),
                                  SplitGapDegrees * (static_cast<float>(index) - static_cast<float>(count - 1) / 2));
        fan.push_back(fragment);
    }
    return fan;
}

std::optional<SpawnChainedBulletRequest> Chain(World& world, const EnemyHitRequest& hit, ChainComponent& chain) {
    // A `maxAmount` of 3 gives links 1, 2 and 3, and the fourth count ends the chain.
    if (++chain.chained > chain.maxAmount) return std::nullopt;

    const auto& range = world.Get<BulletRangeComponent>(hit.fromEntity);
    auto link = Offspring<SpawnChainedBulletRequest>(world, hit, chain.effectiveDamageMultiplier);
    link.chained = chain.chained;
    link.isOriginalBullet = chain.chained == chain.maxAmount;
    // With a range of 600 and 250 flown, a middle link gets the 350 left, while the last gets 300
    // however far its parent flew.
    link.newRange =
        link.isOriginalBullet ? range.maxDistance * LastLinkRangeShare : range.maxDistance - range.distanceTraveled;
    link.excludedEntityIds = world.Get<BulletCollisionComponent>(hit.fromEntity).excludedEntityIds;
    // Keeps a split shot that was taken off this bullet from coming back on the next link through
    // the owner's options.
    link.skipSplitShot = !world.Has<SplitShotOnHitComponent>(hit.fromEntity);
    link.extraChains = chain.extraChains;
    return link;
}

void KnockBack(KnockbackComponent& knockback, const Stat& strength, const EnemyHitRequest& hit) {
    const Vec2 unit = Normalized(hit.direction);
    knockback.isKnocking = true;
    knockback.force = strength.effective * unit * hit.knockbackMultiplier;
    knockback.baseForce = strength.baseValue * unit * hit.knockbackMultiplier;
    knockback.duration = knockback.timeRemaining = KnockbackSeconds;
}

void SlowDown(World& world, const EnemyHitRequest& hit) {
    const auto* slow = world.Find<SlowDownEffectComponent>(hit.fromEntity);
    if (!slow) return;
    // `slowPercent` is a fraction: 0.3 leaves 0.7 of the speed. A 0 in either field picks the
    // usual value.
    world.Set(hit.targetEntity, SlowEffectComponent{
                                    .remainingDuration = slow->duration > 0 ? slow->duration : UsualSlowSeconds,
                                    .speedMultiplier = slow->slowPercent > 0 ? 1 - slow->slowPercent : UsualSlowSpeed,
                                });
}

} // namespace vg::BulletHits
