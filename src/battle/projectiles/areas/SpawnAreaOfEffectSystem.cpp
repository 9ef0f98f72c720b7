/*
 * Turns spawn requests into area entities. `Place` takes a view and puts the first components on
 * it, `Open` adds the circle, damage and lifetime of a crater or rain, and the view is notified
 * last, once its components are set. Splashes are left to their own spawner, and bombs with a
 * delay wait in a queue. The purge aura needs no request: it appears when the hero has the purge
 * and no aura exists.
 */
#include "battle/projectiles/areas/SpawnAreaOfEffectSystem.h"

#include "battle/projectiles/areas/SplashSpawner.h"
#include "combat/areas/PulsingZone.h"
#include "combat/common/AreaIds.h"
#include "combat/components/Stats.h"
#include "combat/shots/Cadence.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

constexpr float RotBurstLifetime = 0.5f;
/// A bomb's view ends when it explodes. This only keeps it from ending before.
constexpr float BombSpareLifetime = 1;
// The aura's first pulse waits for this, whereas craters and rains start with a delay of 0.
constexpr float FirstPurgePulseDelay = 1;

} // namespace

void SpawnAreaOfEffectSystem::OnUpdate(float deltaTime) {
    // Waiting bombs advance before new requests are read, so a bomb queued in this update does not
    // lose this update's time from its delay.
    ProcessPendingBombs(deltaTime);
    _deps.splashes.ProcessRequests();
    ProcessRotRequests();
    ProcessMeteorRotRequests();
    ProcessBulletRainRotRequests();
    ProcessRotBurstRequests();
    ProcessTimedBombRequests();
    // The check runs in every update, so an aura that got no view is tried again in the next one.
    if (_purgeZones.IsEmpty() && _world.Has<PurgeComponent>(_hero.First())) SpawnPurgeAoe();
}

void SpawnAreaOfEffectSystem::ProcessPendingBombs(float deltaTime) {
    _pendingBombs.Advance(deltaTime, [this](const PendingBombData& bomb) { SpawnTimedBombView(bomb); });
}

void SpawnAreaOfEffectSystem::ProcessRotRequests() {
    for (const auto& request : _world.Consume<SpawnRotRequest>()) SpawnRotAreaOfEffect(request);
}

void SpawnAreaOfEffectSystem::ProcessMeteorRotRequests() {
    for (const auto& request : _world.Consume<SpawnMeteorStrikeRotRequest>()) SpawnMeteorRotZone(request);
}

void SpawnAreaOfEffectSystem::ProcessBulletRainRotRequests() {
    for (const auto& request : _world.Consume<SpawnBulletRainRotRequest>()) SpawnBulletRainRotZone(request);
}

void SpawnAreaOfEffectSystem::ProcessRotBurstRequests() {
    for (const auto& request : _world.Consume<SpawnRotBurstRequest>()) SpawnRotBurstAreaOfEffect(request);
}

void SpawnAreaOfEffectSystem::ProcessTimedBombRequests() {
    for (const auto& request : _world.Consume<SpawnTimedBombRequest>()) SpawnTimedBomb(request);
}

template <class... Components>
Entity SpawnAreaOfEffectSystem::Place(std::string_view viewId, Vec2 position, Components... components) {
    const Entity entity = _deps.views.SpawnEntity(viewId, position);
    // The components are set only if the spawner gave an entity. Otherwise the empty entity is
    // returned, and a caller that wants to add more has to check for it.
    if (entity) (_world.Set(entity, components), ...);
    return entity;
}

void SpawnAreaOfEffectSystem::Open(Entity zone, Vec2 position, float radius, const DamageContext& damage,
                                   float duration) {
    _world.Set(zone, AreaOfEffectComponent{radius, position});
    _world.Set(zone, AreaOfEffectDamageComponent{damage});
    _world.Set(zone, TimedDeathComponent{duration});
}

void SpawnAreaOfEffectSystem::SpawnRotAreaOfEffect(const SpawnRotRequest& request) {
    const Entity zone =
        Place(request.bulletId, request.position, AreaOfEffectComponent{request.radius, request.position},
              AreaOfEffectDamageComponent{request.damageContext}, TimedDeathComponent{request.duration});
    // The owner is optional, so it is set apart from the components that all rot has.
    if (zone && request.ownerEntityId) _world.Set(zone, OwnerComponent{request.ownerEntityId});
    NotifyViewInitialized(_world, zone);
}

void SpawnAreaOfEffectSystem::SpawnMeteorRotZone(const SpawnMeteorStrikeRotRequest& request) {
    // The pulse period below comes from the hero's fire rate, so there is no crater without a
    // hero.
    if (_hero.IsEmpty()) return;
    const StrikeTuning& config = _deps.config;
    const Entity zone = Place(AreaIds::MeteorCrater, request.position,
                              PulsatingComponent{0, HeroPulsePeriod(config.meteorRotDamageFireRateMultiplier)});
    if (!zone) return;

    // The request brings the meteor's damage, which has the meteor's own multiplier in it.
    const float damageShare =
        config.meteorDamageMultiplier > 0 ? config.meteorRotDamageMultiplier / config.meteorDamageMultiplier : 0;
    auto& crater = _world.Add<MeteorStrikeRotComponent>(zone);
    crater.position = request.position;
    crater.radius = request.radius * config.meteorRotAOERadiusMultiplier;
    // A multiplier of zero or less counts as 1. With a configured duration of 4, a multiplier of
    // 1.5 gives 6, and 0 gives 4.
    crater.durationScale = request.durationMultiplier > 0 ? request.durationMultiplier : 1;
    crater.duration = crater.durationScale * config.meteorRotDuration;
    // Dividing by the meteor's multiplier takes it out again. With 4 for the meteor and 1 for the
    // crater the share is 0.25, so 200 damage becomes 50. If the meteor's multiplier is not above
    // zero, the share is 0.
    crater.damageContext = request.damageContext.WithMultiplier(damageShare);
    crater.fromShadow = request.fromShadow;
    // The hit system reads the general area components, not the crater's own, so both must carry
    // the same values.
    Open(zone, crater.position, crater.radius, crater.damageContext, crater.duration);
    PulsingZone::TakeElements(_world, _deps.elements, _hero.First(), zone);
    NotifyViewInitialized(_world, zone);
}

void SpawnAreaOfEffectSystem::SpawnBulletRainRotZone(const SpawnBulletRainRotRequest& request) {
    const Entity zone =
        Place(AreaIds::BulletRain, request.position, PulsatingComponent{0, PeriodOf(_deps.config.bulletRainTickRate)});
    if (!zone) return;
    auto& rain = _world.Add<BulletRainRotComponent>(zone);
    rain.position = request.position;
    // Radius, duration and tick rate come from the config. The request brings only the place and
    // the damage, and the hero's fire rate plays no part.
    rain.radius = _deps.config.bulletRainAreaRadius;
    rain.duration = _deps.config.bulletRainDuration;
    rain.damageContext = request.damageContext;
    Open(zone, rain.position, rain.radius, rain.damageContext, rain.duration);
    NotifyViewInitialized(_world, zone);
}

void SpawnAreaOfEffectSystem::SpawnRotBurstAreaOfEffect(const SpawnRotBurstRequest& request) {
    const Entity burst =
        Place(request.bulletId, request.position, AreaOfEffectComponent{request.radius, request.position},
              AreaOfEffectDamageComponent{request.damageContext}, RotBurstComponent{.flipScaleX = request.flipScaleX},
              TimedDeathComponent{RotBurstLifetime});
    NotifyViewInitialized(_world, burst);
}

void SpawnAreaOfEffectSystem::SpawnTimedBomb(const SpawnTimedBombRequest& request) {
    const MovementComponent* hero = _hero.Single();
    // The side is settled now, even for a bomb that waits. With the hero at x 3, a bomb at 5 gets
    // 1 and a bomb at 2 gets -1. The same x gives -1, and no hero gives 1.
    const PendingBombData bomb{request, !hero || hero->worldPosition.x < request.position.x ? 1.f : -1.f};
    if (request.initialDelay > 0)
        _pendingBombs.Add(bomb, request.initialDelay);
    else
        SpawnTimedBombView(bomb);
}

void SpawnAreaOfEffectSystem::SpawnTimedBombView(const PendingBombData& bomb) {
    const SpawnTimedBombRequest& request = bomb.request;
    // The carrier may have slid on since it died.
    const auto* carrier = _world.Find<MovementComponent>(request.sourceEntity);
    // The position is read when the view appears, after any delay. If the carrier has no movement
    // any more, the place in the request is used. The bomb keeps this position as the centre of
    // its blast.
    const Vec2 position = carrier ? carrier->worldPosition : request.position;
    const Entity entity =
        Place(request.bombId, position,
              TimedBombComponent{request.countdown, request.damage, request.radius, position, bomb.flipScaleX},
              TimedDeathComponent{request.countdown + BombSpareLifetime});
    NotifyViewInitialized(_world, entity);
}

void SpawnAreaOfEffectSystem::SpawnPurgeAoe() {
    const Vec2 position = _hero.Single()->worldPosition;
    // The radius is left at its default here, because `AreaOfEffectHitSystem` works it out and
    // moves the circle to the hero before it scans the aura. No lifetime is set, unlike for the
    // other areas.
    const Entity aura =
        Place(AreaIds::Purge, position, AreaOfEffectComponent{.position = position},
              PulsatingComponent{FirstPurgePulseDelay, HeroPulsePeriod(_deps.config.purgeFireRateMultiplier)});
    if (!aura) return;
    PulsingZone::TakeElements(_world, _deps.elements, _hero.First(), aura);
    NotifyViewInitialized(_world, aura);
}

float SpawnAreaOfEffectSystem::HeroPulsePeriod(float fireRateMultiplier) const {
    // The multiplier scales the rate, not the period: a fire rate of 2 and a multiplier of 0.5
    // give the period of a rate of 1. The rate is the hero's at the moment of the call.
    return PeriodOf(_world.Get<FireRateStatComponent>(_hero.First()).effective * fireRateMultiplier);
}

} // namespace vg
