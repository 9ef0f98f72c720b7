/*
 * Drops meteors on opponents, lands them when their fuses burn out and leaves a burning crater
 * behind each. Item and rune timers call FireStrike, which spawns one meteor at once, lets an
 * active shadow call its own, and may queue a cascade of delayed ones. The queue and FireStrike
 * meet in SpawnStrikeView, where a meteor may become a comet and its fuse is lit. ProcessImpact
 * then deals the hit and publishes the crater request. All rolls draw on the match's random
 * generator, so the order of the steps matters.
 */
#include "pvp/arsenal/strikes/Pvp_MeteorStrikeSystem.h"

#include "combat/areas/StrikeFuse.h"
#include "combat/areas/StrikeScheduler.h"
#include "combat/common/AreaIds.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Bullets.h"
#include "combat/components/Damage.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/components/CombatMessages.h"
#include "pvp/components/PvpModeConfig.h"

#include <algorithm>

namespace vg {

Pvp_MeteorStrikeSystem::Pvp_MeteorStrikeSystem(World& world, IEntitySpawner& views, const GameplayConfig& gameplay,
                                               ElementalEffectApplier& elements, const PvpModeConfig& mode)
    : System(world),
      _views(views),
      _gameplay(gameplay),
      _elements(elements),
      _impactSeconds(mode.meteorImpactSeconds),
      _lifetimeSeconds(mode.meteorLifetimeSeconds),
      _targets(world, mode.fighterColliderRadius) {}

void Pvp_MeteorStrikeSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    if (!isRunning) {
        // Meteors still waiting in the queue die with the round; those already falling burn their
        // fuses below but land without effect.
        _pendingMeteors.Clear();
    } else {
        TickCasters(deltaTime, match->rng);
        TickRuneTimers(deltaTime, match->rng);
        // The queue advances after the casters, so a cascade queued in this step already has this
        // step's time taken off its delay.
        TickPendingMeteors(deltaTime, match->rng);
    }
    // A meteor lands when its fuse of the match's steps has run out, however its fall is drawn.
    for (auto [meteor, fuse, strike, ownership] : _falling) {
        if (!StrikeFuse::Burn(_world, meteor, fuse, deltaTime) || !isRunning) continue;
        if (ownership.owner && _world.IsAlive(ownership.owner)) ProcessImpact(meteor, strike, ownership.owner);
    }
}

void Pvp_MeteorStrikeSystem::TickCasters(float deltaTime, Pvp_SeededRng& rng) {
    for (auto [caster, item, team] : _itemCasters) {
        if (_world.Has<IsDeadTagComponent>(caster) || !_targets.HasLivingOpponent(team.teamId)) continue;
        item.timer -= deltaTime;
        if (item.timer > 0) continue;
        const float fireRate = _world.Get<FireRateStatComponent>(caster).effective;
        if (fireRate <= 0) continue;
        // A rate of 2 with a multiplier of 0.1 gives a meteor every 1 / 0.2 = 5 seconds.
        item.timer = 1 / (fireRate * _gameplay.meteorStrikeFireRateMultiplier);
        FireStrike(caster, team.teamId, true, false, rng);
    }
}

void Pvp_MeteorStrikeSystem::TickRuneTimers(float deltaTime, Pvp_SeededRng& rng) {
    for (auto [caster, rune, team] : _runeCasters) {
        // The timer stands still, keeping what is left of it, while the caster is dead or has no
        // living opponent.
        if (_world.Has<IsDeadTagComponent>(caster) || rune.meteorStrikeTimerInterval <= 0 ||
            !_targets.HasLivingOpponent(team.teamId))
            continue;
        rune.meteorStrikeTimer -= deltaTime;
        if (rune.meteorStrikeTimer > 0) continue;
        rune.meteorStrikeTimer = rune.meteorStrikeTimerInterval;
        FireStrike(caster, team.teamId, true, false, rng);
    }
}

// Calls itself at most once: the shadow's call passes fromShadow as true, which closes that
// branch. The shadow's meteor and cascade are rolled before the caster's own cascade.
void Pvp_MeteorStrikeSystem::FireStrike(Entity owner, int ownerTeam, bool canCascade, bool fromShadow,
                                        Pvp_SeededRng& rng) {
    const Entity target = _targets.TryPickRandomOpponent(ownerTeam, rng);
    if (!target) return;
    const DamageContext damage = StrikeScheduler(StrikeType::Meteor, _world, rng, _gameplay).RollDamage(owner);
    SpawnStrikeView(owner, ownerTeam, _world.Get<MovementComponent>(target).worldPosition, damage, fromShadow, rng);
    // The shadow calls a whole meteor of its own, cascade and all.
    const auto* shadow = _world.Find<ShadowModeComponent>(owner);
    if (!fromShadow && shadow && shadow->isActive) FireStrike(owner, ownerTeam, canCascade, true, rng);

    const auto* rune = _world.Find<PhaseRuneComponent>(owner);
    if (!canCascade || !rune || rune->meteorStrikeCascadeChance <= 0) return;
    if (!rng.Chance(rune->meteorStrikeCascadeChance)) return;
    // Once the chance succeeds at least one meteor follows, even with a count of 0; a count of 3
    // queues three.
    for (int left = std::max(rune->meteorStrikeCascadeCount, 1); left > 0; --left) {
        const Entity next = _targets.TryPickRandomOpponent(ownerTeam, rng);
        if (!next) return;
        // The opponent is stored and not its position, as the landing point is settled only when
        // the delay ends. The first meteor's damage roll is reused, but each one draws its own
        // delay.
        _pendingMeteors.Add({owner, ownerTeam, next, damage, fromShadow},
                            rng.Range(rune->meteorStrikeCascadeDelayMin, rune->meteorStrikeCascadeDelayMax));
    }
}

void Pvp_MeteorStrikeSystem::TickPendingMeteors(float deltaTime, Pvp_SeededRng& rng) {
    _pendingMeteors.Advance(deltaTime, [&](const PendingMeteor& meteor) {
        // A waiting meteor needs its owner in the world, because radius, comet chance and effects
        // are read from the owner at spawn time.
        if (!meteor.owner || !_world.IsAlive(meteor.owner)) return;
        // It follows its opponent while it waits; one that has fallen gives way to another.
        Vec2 landing;
        // With nobody to follow the meteor is dropped. Spawning directly, and not through
        // FireStrike, keeps a cascade from starting another.
        if (_targets.TryFollow(meteor.target, meteor.ownerTeam, rng, landing))
            SpawnStrikeView(meteor.owner, meteor.ownerTeam, landing, meteor.damageContext, meteor.fromShadow, rng);
    });
}

void Pvp_MeteorStrikeSystem::SpawnStrikeView(Entity owner, int ownerTeam, Vec2 position, DamageContext damage,
                                             bool fromShadow, Pvp_SeededRng& rng) {
    const float radius = StrikeScheduler(StrikeType::Meteor, _world, rng, _gameplay).Radius(owner);
    const auto* core = _world.Find<CoreRuneComponent>(owner);
    const bool isComet = core && core->meteorCometChance > 0 && rng.Chance(core->meteorCometChance);
    // The damage came in by value, so the comet's factor stays with this meteor and does not
    // spread to the others of its cascade.
    if (isComet) damage = damage.WithMultiplier(_gameplay.cometDamageMultiplier);
    const Entity meteor = _views.SpawnEntity(AreaIds::Meteor, position);
    if (!meteor) return;
    // The strike is the view's own; what it hits is the view's to say.
    auto& strike = _world.Get<MeteorStrikeComponent>(meteor);
    strike.position = position;
    strike.radius = radius;
    strike.damageContext = damage;
    strike.isComet = isComet;
    strike.fromShadow = fromShadow;
    // The falling pass needs this component to find the meteor, and ProcessImpact gets the owner
    // from it.
    _world.Set(meteor, Pvp_BulletOwnerComponent{owner, ownerTeam});
    _elements.Apply(owner, meteor);
    StrikeFuse::Light(_world, meteor, _impactSeconds, _lifetimeSeconds);
    NotifyViewInitialized(_world, meteor);
}

// The crater is published whether or not the meteor hit anyone, so the list of fighters hit is
// discarded.
void Pvp_MeteorStrikeSystem::ProcessImpact(Entity meteor, const MeteorStrikeComponent& strike, Entity owner) {
    (void)_targets.Strike(meteor, owner, strike.position, strike.radius, strike.damageContext,
                          _gameplay.meteorKnockbackMultiplier);
    // The crater burns with the meteor's own hit, a comet's included, and not with the crowd's.
    const auto* core = _world.Find<CoreRuneComponent>(owner);
    const float longer = core && core->meteorRotDurationMultiplier > 0 ? core->meteorRotDurationMultiplier : 1;
    // The ratio swaps the meteor's multiplier for the crater's: with 4 and 0.5 it is 0.125, so a
    // hit of 200 leaves a crater damage of 25. A meteor multiplier of 0 skips the division.
    const float ratio = _gameplay.meteorDamageMultiplier > 0
                            ? _gameplay.meteorRotDamageMultiplier / _gameplay.meteorDamageMultiplier
                            : _gameplay.meteorRotDamageMultiplier;
    Pvp_SpawnMeteorRotZoneRequest crater;
    crater.owner = owner;
    crater.position = strike.position;
    crater.radius = strike.radius * _gameplay.meteorRotAOERadiusMultiplier;
    crater.duration = longer * _gameplay.meteorRotDuration;
    // The floor on the fire rate keeps the division finite. A rate of 2 with a multiplier of 2.5
    // pulses every 0.2 seconds; a rate of 0 gives 4000 seconds between pulses.
    crater.pulsePeriod = 1 / (std::max(_world.Get<FireRateStatComponent>(owner).effective, 0.0001f) *
                              _gameplay.meteorRotDamageFireRateMultiplier);
    crater.damageContext = strike.damageContext.WithMultiplier(ratio);
    crater.fromShadow = strike.fromShadow;
    _world.Publish(crater);
}

// Adds the component that TickCasters looks for, with a fixed first wait in place of one taken
// from the fire rate.
void Pvp_MeteorStrikeSystem::Arm(World& world, Entity fighter) {
    world.Add<MeteorBulletsComponent>(fighter).timer = Pvp_StrikeTargets::FirstStrikeSeconds;
}

} // namespace vg
