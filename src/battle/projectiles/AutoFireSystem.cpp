/*
 * Turns the firing timers of the hero and the living enemies into bullet requests. For the hero, a
 * WeaponTrigger is made afresh each update and handed this system as its sink; a shot that reaches
 * the sink is published and, while there is a shadow, published again from the shadow's place.
 * Enemies are handled here directly, with one bullet towards the hero whenever a gun's timer goes
 * off.
 */
#include "battle/projectiles/AutoFireSystem.h"

#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/context/EnemyFinder.h"
#include "battle/projectiles/IProjectileDirectionProvider.h"
#include "combat/components/Damage.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroEvents.h"
#include "combat/components/Melee.h"
#include "combat/shots/BulletIds.h"
#include "combat/shots/Cadence.h"
#include "config/tuning/GameplayConfig.h"
#include "core/messages/AudioMessages.h"

namespace vg {
namespace {

// This is a squared length, so an aim shorter than 0.01 counts as having no direction.
constexpr float LeastAimSqr = 0.0001f;

SfxId SoundOf(std::string_view projectileId) {
    if (projectileId == BulletIds::Laser) return SfxId::WeaponLaser;
    return projectileId == BulletIds::Arc ? SfxId::WeaponArc : SfxId::WeaponShoot;
}

} // namespace

void AutoFireSystem::OnUpdate(float deltaTime) {
    ProcessPlayerAutoFire(deltaTime);
    ProcessEnemyAutoFire(deltaTime);
}

void AutoFireSystem::ProcessPlayerAutoFire(float deltaTime) {
    // ApplyShadowAim takes the first entity of this filter without a check of its own, and relies
    // on this one.
    if (_heroGun.IsEmpty()) return;
    WeaponTrigger trigger(_world, _heroGun.First(), _deps.random, _deps.config, *this);
    // Boxes are shot in passing: they alone don't make the hero open fire.
    const bool hasEnemies = _deps.enemies.AnyAlive();
    if (hasEnemies) trigger.TickAutoFire(deltaTime);
    // Double taps are ticked even with no target about; the flag says whether there is an enemy or
    // a box to shoot at.
    trigger.TickDoubleTaps(deltaTime, hasEnemies || !_boxes.IsEmpty());
}

Vec2 AutoFireSystem::AimFrom(Vec2 muzzleOffset) const { return _deps.aim.GetClosestTargetDirection(muzzleOffset); }

void AutoFireSystem::Shoot(SpawnDirectionalBulletRequest shot) {
    PublishWithShadowCopy(std::move(shot), &SpawnDirectionalBulletRequest::direction);
}

void AutoFireSystem::Shoot(SpawnShotgunBulletRequest blast) {
    PublishWithShadowCopy(std::move(blast), &SpawnShotgunBulletRequest::baseDirection);
}

void AutoFireSystem::Swing() {
    _world.Publish(StartMeleeAttackRequest{});
    _deps.router.Publish(PlaySfxEvent{SfxId::BaseballSwing, AudioConstants::SfxQuiet});
}

void AutoFireSystem::OnFired(const std::string& projectileId) {
    // This is separate from Shoot, so the shadow's copy adds no second event or sound.
    _deps.router.Publish(BulletFiredEvent{projectileId});
    _deps.router.Publish(PlaySfxEvent{SoundOf(projectileId), AudioConstants::SfxQuiet});
}

template <class Request> void AutoFireSystem::PublishWithShadowCopy(Request request, Vec2 Request::* direction) {
    // The hero's own request goes out as a copy, before the lines below change it into the
    // shadow's.
    _world.Publish(request);
    const ShadowComponent* shadow = _shadow.Single();
    if (!shadow) return;
    ApplyShadowAim(*shadow, request.position, request.*direction);
    request.fromShadow = true;
    _world.Publish(std::move(request));
}

/// The shadow aims at the hero's target from where it stands, and is off by as much as the hero's shot is.
void AutoFireSystem::ApplyShadowAim(const ShadowComponent& shadow, Vec2& position, Vec2& direction) const {
    position += shadow.offset;
    const Entity hero = _heroGun.First();
    const Vec2 heroAim = _world.Get<GunDirectionComponent>(hero).direction;
    // With the hero at (0, 0) aiming (0, 4), a shadow's shot from (3, 0) gets (-3, 4), which leads
    // to the same point.
    const Vec2 shadowAim = _world.Get<MovementComponent>(hero).worldPosition + heroAim - position;
    // If either aim is close to zero there is no angle to measure, and the hero's direction
    // stands.
    if (SqrLength(heroAim) > LeastAimSqr && SqrLength(shadowAim) > LeastAimSqr)
        direction = Rotated(shadowAim, SignedAngle(heroAim, direction));
}

void AutoFireSystem::ProcessEnemyAutoFire(float deltaTime) {
    for (auto [enemy, gun] : _enemyGuns) {
        const auto* frost = _world.Find<FreezingComponent>(enemy);
        // The timer of a frozen enemy isn't ticked, so it goes on from where it stopped.
        if (frost && frost->timeRemaining > 0) continue;
        if (TickTimer(gun.timer, deltaTime, gun.cooldown)) SpawnBulletForEnemy(enemy, gun);
    }
}

void AutoFireSystem::SpawnBulletForEnemy(Entity enemy, const AutoFireComponent& gun) {
    const MovementComponent* hero = _hero.Single();
    // Without a hero the shot is lost rather than put off, since the timer has already gone off.
    if (!hero) return;
    const Vec2 position = _world.Get<MovementComponent>(enemy).worldPosition;
    const auto* projectile = _world.Find<EnemyProjectileComponent>(enemy);
    _world.Publish(SpawnEnemyBulletRequest{
        .bulletId = projectile ? projectile->projectileId : InternedName(BulletIds::EnemyArrow),
        .position = position,
        .direction = Normalized(hero->worldPosition - position),
        .damage = ScaleDamage(_world.Get<CollisionDamageComponent>(enemy).damage, gun.projectileDamageMultiplier),
        .speed = gun.shotSpeed,
        .range = gun.range,
        .ownerEntityId = enemy,
    });
}

} // namespace vg
