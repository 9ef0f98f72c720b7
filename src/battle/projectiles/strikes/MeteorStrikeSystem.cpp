/*
 * Runs meteors from cast to crater. A meteor that was cast appears at once and may queue a
 * cascade; the queued ones appear when their delays are over, without passing through the cast
 * again. Both kinds then burn a fuse, and on landing they hit a circle and publish a request for
 * the zone that stays behind.
 */
#include "battle/projectiles/strikes/MeteorStrikeSystem.h"

#include "base/math/Random.h"
#include "combat/areas/StrikeFuse.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Areas.h"
#include "combat/components/Runes.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"
#include "config/visuals/StrikeVisuals.h"

#include <algorithm>

namespace vg {

void MeteorStrikeSystem::OnUpdate(float deltaTime) {
    const std::size_t requestCount = _world.Consume<SpawnMeteorRequest>().size();
    // Without a hero nothing is cast and nothing lands: the meteors that come due in that time are let go.
    const bool hasHero = static_cast<bool>(Hero());
    if (hasHero) CastDueStrikes(deltaTime, requestCount);
    // The meteors of a cascade follow their enemies while they wait, and set off no cascades of their own.
    _scheduler.TickPending(deltaTime, [this, hasHero](const PendingStrike& meteor) {
        if (!hasHero) return;
        // A waiting meteor is aimed only now. If its enemy is gone it takes a random one, and if
        // there is none it is dropped.
        if (const Entity target = TargetOrRandomEnemy(meteor.targetEntity)) SpawnMeteorView(PositionOf(target), meteor);
    });
    for (auto [entity, fuse, meteor] : _falling)
        if (StrikeFuse::Burn(_world, entity, fuse, deltaTime) && hasHero) Land(entity, meteor);
}

void MeteorStrikeSystem::Cast(const PendingStrike& meteor) {
    SpawnMeteorView(meteor.position, meteor);
    TryCascade(meteor);
}

// Works on its own copy: each turn of the loop changes only the target, so the whole cascade
// shares the first meteor's damage roll and shadow flag.
void MeteorStrikeSystem::TryCascade(PendingStrike meteor) {
    const auto* rune = _world.Find<PhaseRuneComponent>(Hero());
    if (!rune || !_deps.random.Chance(rune->meteorStrikeCascadeChance)) return;
    // Once the chance has succeeded, a count of 0 still brings one meteor. Targets are picked
    // independently, so two meteors may go for the same enemy.
    for (int left = std::max(1, rune->meteorStrikeCascadeCount); left > 0; --left) {
        meteor.targetEntity = PickRandomViewportEnemy();
        if (!meteor.targetEntity) return;
        _scheduler.Queue(meteor,
                         _deps.random.Range(rune->meteorStrikeCascadeDelayMin, rune->meteorStrikeCascadeDelayMax));
    }
}

void MeteorStrikeSystem::SpawnMeteorView(Vec2 position, const PendingStrike& pending) {
    const Entity entity = _deps.views.SpawnEntity(AreaIds::Meteor, position);
    if (!entity) return;

    const auto* rune = _world.Find<CoreRuneComponent>(Hero());
    auto& meteor = _world.Add<MeteorStrikeComponent>(entity);
    meteor.position = position;
    meteor.radius = _scheduler.Radius(Hero());
    // Rolled for each meteor as it appears, cascades included, and before the damage below, which
    // depends on it.
    meteor.isComet = rune && _deps.random.Chance(rune->meteorCometChance);
    meteor.damageContext = meteor.isComet ? pending.damageContext.WithMultiplier(_deps.config.cometDamageMultiplier)
                                          : pending.damageContext;
    meteor.fromShadow = pending.fromShadow;
    _deps.elements.Apply(Hero(), entity);
    StrikeFuse::Light(_world, entity, _deps.meteorTiming.strikeImpactTime, _deps.meteorTiming.totalDuration);
    NotifyViewInitialized(_world, entity);
}

void MeteorStrikeSystem::Land(Entity entity, const MeteorStrikeComponent& meteor) {
    HitCircle(entity, meteor);
    const auto* rune = _world.Find<CoreRuneComponent>(Hero());
    // The crater gets the damage as the meteor carries it, so a comet's multiplier counts there
    // too.
    _world.Publish(SpawnMeteorStrikeRotRequest{meteor.position, meteor.radius, meteor.damageContext,
                                               rune ? rune->meteorRotDurationMultiplier : 1, meteor.fromShadow});
}

} // namespace vg
