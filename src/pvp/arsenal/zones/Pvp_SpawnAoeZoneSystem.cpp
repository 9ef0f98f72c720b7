/*
 * Turns the zone requests of a step into entities in the world. Each request passes the owner
 * check, gets the pieces all zones share, and then those of its kind: a splash only a lifetime, a
 * rot a stored hit with a pulse timer, the purge aura a bond to its owner with a pulse timer. The
 * systems that move zones and time their strikes work from these pieces alone. The view is
 * notified last, when the zone is complete.
 */
#include "pvp/arsenal/zones/Pvp_SpawnAoeZoneSystem.h"

#include "base/math/RandomSource.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "combat/common/AreaIds.h"
#include "combat/common/IEntitySpawner.h"
#include "combat/components/Areas.h"
#include "combat/components/Bullets.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Layers.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/skills/ClusterGrenade.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"
#include "pvp/components/Fighters.h"
#include "pvp/components/Messages.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float SplashVolume = 0.1f;

// Keeps a part the zone already has, values included, and adds a default one only where it is
// absent.
template <class T> T& GetOrAdd(World& world, Entity zone) {
    if (T* part = world.Find<T>(zone)) return *part;
    return world.Set(zone, T{});
}

} // namespace

void Pvp_SpawnAoeZoneSystem::OnUpdate(float) {
    Pvp_MatchComponent* match = _match.Single();
    if (!match) return;
    // Zones come whatever the round's state: the owners' cleanup ends those of a round that is over.
    const float clock = _clock.Time();
    // Request appears in no parameter and so cannot be deduced; each call below names it. A
    // request whose owner fails the check is consumed and dropped.
    const auto splashes = [&]<class Request>(std::string_view viewId) {
        for (const Request& request : _world.Consume<Request>())
            if (IsValidOwner(request.owner)) SpawnVisualSplash(viewId, request, match->rng, clock);
    };
    // The order of these calls matters: each splash may draw from the match's generator, so
    // swapping them would hand the draws to other zones.
    splashes.template operator()<Pvp_SpawnSplashZoneRequest>(AreaIds::Splash);
    splashes.template operator()<Pvp_SpawnLightningSplashZoneRequest>(AreaIds::BeamSplash);
    splashes.template operator()<Pvp_SpawnClusterSplashZoneRequest>(ClusterGrenade::ClusterSplashViewId);
    splashes.template operator()<Pvp_SpawnCorpseSplashZoneRequest>(AreaIds::CorpseExplosion);
    const auto rots = [&]<class Request>(std::string_view viewId) {
        for (const Request& request : _world.Consume<Request>())
            if (IsValidOwner(request.owner)) SpawnRot(viewId, request);
    };
    // The id and the request type must stay paired, because SpawnRot tells from the id which type
    // it was given.
    rots.template operator()<Pvp_SpawnRotZoneRequest>(AreaIds::Rot);
    rots.template operator()<Pvp_SpawnMeteorRotZoneRequest>(AreaIds::MeteorCrater);
    rots.template operator()<Pvp_SpawnBulletRainRotZoneRequest>(AreaIds::BulletRain);
    for (const Pvp_SpawnPurgeAuraRequest& request : _world.Consume<Pvp_SpawnPurgeAuraRequest>())
        if (IsValidOwner(request.owner)) SpawnPurgeAura(request.owner);
}

// The team is required because StampZonePieces reads it without checking.
bool Pvp_SpawnAoeZoneSystem::IsValidOwner(Entity owner) const {
    return owner && _world.IsAlive(owner) && _world.Has<Pvp_TeamComponent>(owner);
}

// Returns null when no entity was spawned, and callers must then stop. The team is copied now, so
// the zone keeps sparing the side its owner had at the spawn.
Entity Pvp_SpawnAoeZoneSystem::StampZonePieces(std::string_view viewId, Entity owner, Vec2 position, float radius) {
    const Entity zone = _views.SpawnEntity(viewId, position);
    if (!zone) return {};
    _world.Set(zone, Pvp_PositionComponent{position});
    _world.Set(zone, Pvp_AoeCircleComponent{radius});
    _world.Set(zone, Pvp_TargetingComponent{Pvp_TargetKind::Opponents, Layers::Player});
    _world.Set(zone, Pvp_BulletOwnerComponent{owner, _world.Get<Pvp_TeamComponent>(owner).teamId});
    return zone;
}

void Pvp_SpawnAoeZoneSystem::StampPulsingDamage(Entity zone, float duration, float pulsePeriod,
                                                const DamageContext& hit) {
    _world.Set(zone, TimedDeathComponent{duration});
    // Due at once: the zone's first hit lands in the step it comes.
    _world.Set(zone, Pvp_PeriodicEffectComponent{.timer = 0, .period = pulsePeriod});
    // This piece makes the periodic system ask for the stored hit rather than for a pulse.
    _world.Set(zone, Pvp_DamageEffectComponent{hit});
}

// Gets neither a timer nor a damage piece, so the splash itself never hurts anyone.
void Pvp_SpawnAoeZoneSystem::SpawnVisualSplash(std::string_view viewId, const Pvp_ZoneAt& at, RandomSource& random,
                                               float clock) {
    const Entity zone = StampZonePieces(viewId, at.owner, at.position, at.radius);
    if (!zone) return;
    _world.Set(zone, TimedDeathComponent{_gameplay.splashDamageAreaOfEffectLifetime});
    // The time moves only when a sound plays: splashes at 5.00, 5.06 and 5.12 sound at 5.00 and
    // 5.12. Those of one frame share the clock and so make one sound at most.
    if (clock - _lastSplashSoundTime > SplashSoundThrottle) {
        _router.Publish(PlaySfxEvent{SfxId::Splash, SplashVolume});
        _lastSplashSoundTime = clock;
    }
    const auto* order = _world.Find<Pvp_AoeSortingOrderComponent>(zone);
    _world.Get<AreaOfEffectComponent>(zone) = {at.radius, at.position, order ? order->sortingOrder : 0};
    // The shadow's blasts are sometimes black; the draw is made only while the shadow is out.
    const auto* shadow = _world.Find<ShadowModeComponent>(at.owner);
    // The draw comes before the tint test, so a zone that is already tinted still uses one up.
    // Swapping the two would change the match's later draws.
    if (shadow && shadow->isActive && random.Value() < shadow->explosionBlackChance &&
        !_world.Has<ShadowTintComponent>(zone))
        _world.Add<ShadowTintComponent>(zone);
    NotifyViewInitialized(_world, zone);
}

void Pvp_SpawnAoeZoneSystem::SpawnRot(std::string_view viewId, const Pvp_SpawnRotZoneRequest& request) {
    const Entity zone = StampZonePieces(viewId, request.owner, request.position, request.radius);
    if (!zone) return;
    StampPulsingDamage(zone, request.duration, request.pulsePeriod, request.damageContext);
    // The view id decides which component receives the numbers, and the spawned view has to carry
    // that component.
    if (viewId == AreaIds::MeteorCrater) {
        auto& crater = _world.Get<MeteorStrikeRotComponent>(zone);
        crater.position = request.position;
        crater.radius = request.radius;
        crater.duration = request.duration;
        crater.durationScale = 1;
        crater.damageContext = request.damageContext;
        // The cast holds only because OnUpdate sends this id with Pvp_SpawnMeteorRotZoneRequest
        // alone; any other request under it would be read as a type it is not.
        crater.fromShadow = static_cast<const Pvp_SpawnMeteorRotZoneRequest&>(request).fromShadow;
        // Among the rot zones only the crater is given its owner's elements here.
        _elements.Apply(request.owner, zone);
    } else if (viewId == AreaIds::BulletRain) {
        auto& rain = _world.Get<BulletRainRotComponent>(zone);
        rain.position = request.position;
        rain.radius = request.radius;
        rain.duration = request.duration;
        rain.damageContext = request.damageContext;
    } else {
        auto& area = _world.Get<AreaOfEffectComponent>(zone);
        area.radius = request.radius;
        area.position = request.position;
    }
    NotifyViewInitialized(_world, zone);
}

// No lifetime is set here, unlike for the other zones. The pulse period, too, is fixed from the
// owner's fire rate at the spawn.
void Pvp_SpawnAoeZoneSystem::SpawnPurgeAura(Entity owner) {
    const Vec2 position = _world.Get<MovementComponent>(owner).worldPosition;
    const float radius = _gameplay.purgeAOERadius * _world.Get<AOEStatComponent>(owner).effective;
    const float fireRate = _world.Get<FireRateStatComponent>(owner).effective;
    const Entity zone = StampZonePieces(AreaIds::Purge, owner, position, radius);
    if (!zone) return;
    // With a pulse piece and no stored hit, the aura has its damage worked out anew at each pulse.
    _world.Set(zone, Pvp_PulseComponent{});
    _world.Set(zone, Pvp_BindPositionComponent{owner});
    // A fire rate of 2 with a multiplier of 0.25 gives 0.5 pulses a second, a period of 2. The
    // first pulse waits for PurgeInitialPulseDelay instead.
    _world.Set(zone, Pvp_PeriodicEffectComponent{
                         .timer = PurgeInitialPulseDelay,
                         .period = 1 / std::max(fireRate * _gameplay.purgeFireRateMultiplier, 0.0001f)});
    _elements.Apply(owner, zone);
    // The aura's radius and elements are those of its spawn; its shock weakens but never stuns.
    const auto* shadow = _world.Find<ShadowModeComponent>(owner);
    GetOrAdd<ShadowModeComponent>(_world, zone).isActive = shadow && shadow->isActive;
    // Has to follow the elements' Apply, so that a shock given there is the one changed.
    if (auto* shock = _world.Find<ShockingEffectComponent>(zone)) shock->stunDuration = 0;
    auto& area = _world.Get<AreaOfEffectComponent>(zone);
    area.radius = radius;
    area.position = position;
    NotifyViewInitialized(_world, zone);
}

// Only asks; the aura appears when OnUpdate next consumes the request.
void Pvp_SpawnAoeZoneSystem::RaisePurgeAura(World& world, Entity fighter) {
    world.Publish(Pvp_SpawnPurgeAuraRequest{fighter});
}

} // namespace vg
