/*
 * Runs lightning from cast to chain. A cast is queued, becomes a view with a lit fuse when its
 * delay is over, and lands when the fuse burns out, hitting a circle and sending beams from the
 * struck enemies to others. A beam's hit comes back as an event in a later pass through the
 * update, where it may cast a bolt of the next generation. The beam's parent id and generation tie
 * the two ends together, through a ring of recent strikes that counts how often each has chained.
 */
#include "battle/projectiles/strikes/LightningStrikeSystem.h"

#include "base/math/Random.h"
#include "battle/context/EnemyFinder.h"
#include "combat/areas/StrikeFuse.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Areas.h"
#include "combat/components/BulletRequests.h"
#include "combat/components/Runes.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/BulletIds.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"
#include "config/visuals/StrikeVisuals.h"

#include <algorithm>

namespace vg {

void LightningStrikeSystem::OnUpdate(float deltaTime) {
    // Requests are taken before the hero is looked for, so those made without one are not saved up
    // for its return.
    const std::size_t requestCount = _world.Consume<SpawnLightningRequest>().size();
    // Without a hero nothing is cast, chained or landed: the strikes that come due in that time are let go.
    const bool hasHero = static_cast<bool>(Hero());
    if (hasHero) {
        CastDueStrikes(deltaTime, requestCount);
        for (const EnemyHitEvent& hit : _world.Events<EnemyHitEvent>())
            if (hit.sourceBulletConfigId == BulletIds::Beam) TryChainStrike(hit);
    }
    // Comes after the casts and chains, so that the strikes they queue are already in line for
    // this tick.
    _scheduler.TickPending(deltaTime, [this, hasHero](const PendingStrike& strike) {
        if (hasHero) SpawnStrikeView(strike);
    });
    for (auto [entity, fuse, strike] : _falling)
        if (StrikeFuse::Burn(_world, entity, fuse, deltaTime) && hasHero) Land(entity, strike);
}

void LightningStrikeSystem::SpawnStrikeView(const PendingStrike& pending) {
    const Entity entity = _deps.views.SpawnEntity(AreaIds::Lightning, pending.position);
    if (!entity) return;
    // Each strike takes the next of 64 slots with its count back at zero. The strike with index 64
    // lands in slot 0 again, and beams of the strike that was there can no longer chain.
    _parentSpawnBuffer[_parentSpawnWriteIndex++ % ParentSpawnBufferCapacity] = {entity};

    auto& strike = _world.Add<LightningStrikeComponent>(entity);
    strike.position = pending.position;
    // Radius and elements are read from the hero as the bolt appears, whereas the damage was
    // rolled when it was cast.
    strike.radius = _scheduler.Radius(Hero());
    strike.damageContext = pending.damageContext;
    strike.fromShadow = pending.fromShadow;
    _world.Set(entity, GenerationComponent{pending.generation});
    _deps.elements.Apply(Hero(), entity);
    StrikeFuse::Light(_world, entity, _deps.lightningTiming.strikeImpactTime, _deps.lightningTiming.totalDuration);
    NotifyViewInitialized(_world, entity);
}

void LightningStrikeSystem::Land(Entity entity, const LightningStrikeComponent& strike) {
    // The list of struck enemies is only good until the next impact, so the beams are sent right
    // away.
    FireBeams(entity, strike, HitCircle(entity, strike));

    const auto* rune = _world.Find<IronRuneComponent>(Hero());
    if (!rune || !_deps.random.Chance(rune->lightningStrikeDoubleChance)) return;
    // The repeat falls on the same spot with the same damage, even if the enemies have moved on.
    // It lands through this method too and so may roll for yet another.
    const PendingStrike again{
        .position = strike.position, .damageContext = strike.damageContext, .fromShadow = strike.fromShadow};
    _scheduler.Queue(again, _deps.random.Range(rune->lightningStrikeDelayMin, rune->lightningStrikeDelayMax));
}

void LightningStrikeSystem::FireBeams(Entity entity, const LightningStrikeComponent& strike,
                                      std::span<const Entity> struck) {
    const auto* rune = _world.Find<IronRuneComponent>(Hero());
    SpawnBeamBulletRequest beam{
        .damageContext = strike.damageContext.WithMultiplier(_deps.config.lightningBulletDamageMultiplier),
        .excludedEntityIds = EntityList(struck.begin(), struck.end()),
        .projectileId = std::string(BulletIds::Beam),
        .speed = ComputeBeamSpeed(),
        .knockbackMultiplier = _deps.config.lightningBeamKnockbackMultiplier,
        .extraChains = rune ? rune->lightningStrikeExtraChains : 0,
        .generation = _world.Get<GenerationComponent>(entity).generationIndex,
        .parentEntityId = entity,
    };

    // No two beams go for the same enemy, and none for one that the bolt has struck.
    _claimedTargetIds.assign(struck.begin(), struck.end());
    const auto isUnclaimed = [this](Entity enemy) {
        return std::ranges::find(_claimedTargetIds, enemy) == _claimedTargetIds.end();
    };
    // Say a bolt strikes A and B while C and D stand outside: A's beam claims its nearest, C, and
    // B's goes to D. If only C is there, B finds nobody and the loop ends, since later sources
    // would have no unclaimed enemy either.
    for (const Entity source : struck) {
        beam.position = PositionOf(source);
        const Target* target = _deps.enemies.Nearest(beam.position, isUnclaimed);
        if (!target) return;
        _claimedTargetIds.push_back(target->entity);
        beam.normalizedDirection = Normalized(target->position - beam.position);
        _world.Publish(beam);
    }
}

void LightningStrikeSystem::TryChainStrike(const EnemyHitEvent& hit) {
    const auto* rune = _world.Find<PhaseRuneComponent>(Hero());
    const std::vector<float>& chances = _deps.config.lightningStrikeGenerationChanceMultipliers;
    // The generation is an index into the chances, so their number limits the chain: with three of
    // them, beams of generations 0 to 2 may call a bolt and those of generation 3 may not.
    if (!rune || !hit.sourceBulletParentEntityId || hit.sourceBulletGeneration >= chances.size() ||
        !_world.IsAlive(hit.targetEntity))
        return;
    const auto parent =
        std::ranges::find(_parentSpawnBuffer, hit.sourceBulletParentEntityId, &LightningParentSpawnEntry::lightningId);
    if (parent == _parentSpawnBuffer.end()) return;

    // Each bolt already called by this parent lowers the odds again. With a multiplier of 0.5 and
    // two bolts called, fatigue is 0.25, so a base chance of 0.4 becomes 0.1.
    const float fatigue =
        std::pow(_deps.config.lightningStrikeRepeatedSpawnMultiplier, static_cast<float>(parent->count));
    if (!_deps.random.Chance(chances[hit.sourceBulletGeneration] * rune->lightningStrikeChainTriggerChance * fatigue))
        return;
    CastOnTarget(hit.targetEntity, static_cast<std::uint8_t>(hit.sourceBulletGeneration + 1));
    // Only successes count. The entry is still the right one here, as casting merely queues the
    // bolt and the ring is written later, when the view spawns.
    ++parent->count;
}

/// Faster as the camera draws back, so that beams keep their pace on the screen.
float LightningStrikeSystem::ComputeBeamSpeed() const {
    const StrikeTuning& config = _deps.config;
    const EnhancedWaveProgressComponent* progress = _progress.Single();
    if (!progress) return config.lightningBeamSpeedAtMinZoom;
    // The first active wave decides. With a zoom range of 10 to 20 and a wave at 15, the speed
    // lies halfway between the two settings; with no active wave the slower camera's setting, that
    // of the minimum zoom, is used.
    for (auto [entity, wave] : _waves)
        if (wave.status == EnhancedWaveStatus::Active)
            return Lerp(config.lightningBeamSpeedAtMinZoom, config.lightningBeamSpeedAtMaxZoom,
                        InverseLerp(progress->chapterMinZoom, progress->chapterMaxZoom, wave.zoomLevel));
    return config.lightningBeamSpeedAtMinZoom;
}

} // namespace vg
