/*
 * Throws cluster grenades and carries them to their blast. The cast system only publishes a spawn
 * request; the bullet system consumes it and makes two entities, a fuse that decides when to
 * explode and a look that is drawn. A blast publishes the explosion and its splash zone, then
 * sends its bomblets through the same spawning, so they burn down and explode by the same path.
 * Grenades end without a blast when their owner dies or the match stops running.
 */
#include "pvp/arsenal/abilities/Pvp_GrenadeSystems.h"

#include "base/signals/Router.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/common/Multipliers.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Movement.h"
#include "combat/skills/ClusterGrenade.h"
#include "config/tuning/GameplayConfig.h"
#include "pvp/rules/Pvp_AbilityGate.h"
#include "pvp/rules/Pvp_WeaponTarget.h"

#include <algorithm>

namespace vg {

void Pvp_ClusterGrenadeSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match || match->state != Pvp_MatchState::Running) return;
    // The gate comes last, so a dead caster's skill isn't ticked.
    for (auto [caster, skill, ability, team] : _casters)
        if (ability.clusterGrenadeEnabled && !_world.Has<IsDeadTagComponent>(caster) &&
            Pvp_AbilityGate::TickAndFire(skill, deltaTime))
            Cast(caster, ability, match->rng);
}

void Pvp_ClusterGrenadeSystem::Cast(Entity owner, const ClusterGrenadeAbility& ability, Pvp_SeededRng& rng) {
    Entity target;
    if (!Pvp_WeaponTarget::TryGet(_world, _weapons, owner, target)) return; // The cooldown is spent all the same.
    const Vec2 from = _world.Get<MovementComponent>(owner).worldPosition;
    const Vec2 to = _world.Get<MovementComponent>(target).worldPosition;
    // Works on a copy, so the caster's own ability keeps its multiplier as it was; one of 0 or
    // below counts as 1 for this throw.
    ClusterGrenadeAbility thrown = ability;
    thrown.clusterGrenadeRadiusMult = PositiveOrOne(ability.clusterGrenadeRadiusMult);
    GrenadeBulletComponent grenade = ClusterGrenade::Throw(_world, rng, owner, thrown, to - from, _gameplay);
    // Fixed at the throw: the grenade lands where the target stood then, even if it has moved on.
    grenade.landingPosition = to;
    grenade.fuseTime = ClusterGrenade::FlightTime(ability.clusterGrenadeTravelTime, Distance(from, to), _gameplay);
    _world.Publish(SpawnGrenadeBulletRequest{grenade, owner});
    _router.Publish(ClusterGrenadeCastEvent{owner});
}

void Pvp_GrenadeBulletSystem::OnUpdate(float deltaTime) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    const bool isRunning = match->state == Pvp_MatchState::Running;
    // Requests are consumed whether or not the match is running, so those that come outside it are
    // dropped and don't wait to spawn later.
    for (const SpawnGrenadeBulletRequest& request : _world.Consume<SpawnGrenadeBulletRequest>())
        if (isRunning && IsLiving(request.owner)) SpawnGrenade(request.grenade, request.owner);

    // Entities are gathered first and destroyed after the loop, so the filter isn't changed while
    // it is being walked. Those that don't fit the removal queue are met again in the next update.
    std::size_t exploding = 0;
    std::size_t removed = 0;
    for (auto [entity, grenade, ownership] : _grenades) {
        if (!isRunning || !IsLiving(ownership.owner)) {
            if (removed < QueueSize) _removeBuffer[removed++] = entity;
            continue;
        }
        grenade.fuseTime -= deltaTime;
        // One that finds the queue full waits, its fuse still falling.
        if (grenade.fuseTime <= 0 && exploding < QueueSize) _explodeBuffer[exploding++] = entity;
    }
    for (const Entity entity : std::span(_explodeBuffer).first(exploding)) {
        // Taken by value, because `Explode` creates bomblets with the same component, which could
        // move the storage under a reference.
        const GrenadeBulletComponent grenade = _world.Get<GrenadeBulletComponent>(entity);
        Explode(grenade, _world.Get<Pvp_BulletOwnerComponent>(entity).owner, match->rng);
        _world.Destroy(entity);
    }
    for (const Entity entity : std::span(_removeBuffer).first(removed)) _world.Destroy(entity);
    // A look flies beside its fuse, on the same count, and ends with it.
    for (auto [look, grenade, ownership, tag] : _looks) {
        grenade.fuseTime -= deltaTime;
        if (!isRunning || !IsLiving(ownership.owner) || grenade.fuseTime <= 0) _world.Add<IsDestroyedComponent>(look);
    }
}

// The order matters: the dead tag is asked for only on an entity known to exist.
bool Pvp_GrenadeBulletSystem::IsLiving(Entity owner) const {
    return owner && _world.IsAlive(owner) && !_world.Has<IsDeadTagComponent>(owner);
}

// The owner must still have its team component, which is read here; callers check that it is
// living first.
void Pvp_GrenadeBulletSystem::StampOwner(Entity entity, Entity owner) {
    _world.Set(entity, Pvp_BulletOwnerComponent{owner, _world.Get<Pvp_TeamComponent>(owner).teamId});
}

void Pvp_GrenadeBulletSystem::SpawnGrenade(GrenadeBulletComponent grenade, Entity owner) {
    // Keeps the full length of the flight, as `fuseTime` counts down from here.
    grenade.flightTime = grenade.fuseTime;
    const Entity fuse = _world.Create();
    _world.Set(fuse, grenade);
    StampOwner(fuse, owner);
    // Without a look the fuse still burns and explodes, unseen.
    if (const Entity look = _views.SpawnEntity(ClusterGrenade::GrenadeViewId, grenade.startPosition)) {
        _world.Set(look, grenade);
        _world.Add<Pvp_GrenadeLookTagComponent>(look);
        StampOwner(look, owner);
        // Told last, once the look carries its grenade, tag and owner.
        NotifyViewInitialized(_world, look);
    }
}

void Pvp_GrenadeBulletSystem::Explode(const GrenadeBulletComponent& grenade, Entity owner, Pvp_SeededRng& rng) {
    const SpawnAreaOfEffectRequest blast = ClusterGrenade::Explode(grenade);
    _world.Publish(Pvp_ExplosionRequest{.owner = owner,
                                        .position = blast.position,
                                        .radius = blast.radius,
                                        .damageContext = blast.damageContext,
                                        .skipBatch = true});
    _world.Publish(Pvp_SpawnClusterSplashZoneRequest{{owner, blast.position, blast.radius}});
    // Bomblets come back here when their own fuses end, so the chain stops only at a grenade whose
    // count is 0.
    const int count = ClusterGrenade::BombletCount(grenade);
    for (int index = 0; index < count; ++index) SpawnGrenade(ClusterGrenade::Bomblet(grenade, index, rng), owner);
}

PvpAbilityLoadout Pvp_ClusterGrenadeSystem::Loadout(const HeroAbilityComponent& ability) {
    return {ability.clusterGrenadeEnabled, ability.clusterGrenadeCooldown};
}

} // namespace vg
