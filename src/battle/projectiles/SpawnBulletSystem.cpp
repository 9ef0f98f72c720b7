/*
 * Turns the requests for bullets, one kind after another, into bullets with flight, damage and
 * behaviour. Each Process method works out a flight and passes a finishing step to Launch, or to
 * LaunchForHero when the bullet is to carry the hero's look and elements. Fresh shots compute and
 * roll their damage from the hero's stats; chains, splits and other follow-ups bring a finished
 * DamageContext along and aren't rolled again. Stats are read from the hero at launch, so nearly
 * all of this rests on the check for a hero at the top of the update.
 */
#include "battle/projectiles/SpawnBulletSystem.h"

#include "base/math/Random.h"
#include "combat/components/Gear.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Shooters.h"
#include "combat/components/Stats.h"
#include "combat/damage/CriticalRoll.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/BulletBuilder.h"
#include "combat/shots/BulletIds.h"
#include "combat/shots/ShotgunFan.h"
#include "combat/views/IViewSpawner.h"
#include "config/tuning/GameplayConfig.h"

namespace vg {
namespace {

/// A request leaves at 0 what it has no wish about.
float OrDefault(float wish, float usual) { return wish > 0 ? wish : usual; }

} // namespace

void SpawnBulletSystem::OnUpdate(float) {
    // The methods below read the hero's components without checking for them. With no hero, this
    // returns before any request is consumed.
    if (_hero.IsEmpty()) return;
    ProcessDirectionalBulletRequests();
    ProcessChainedBulletRequests();
    ProcessSplittedBulletRequests();
    ProcessEnemyBulletRequests();
    ProcessShotgunBulletRequests();
    ProcessBaseballBulletRequests();
    ProcessBeamBulletRequests();
    ProcessOrbProjectileRequests();
}

// Spawns one bullet and runs `finish` between the flight setup and the notice to the view, so that
// the view is told about a bullet that already has its damage, look and rules. If no entity can be
// spawned, `finish` doesn't run and the request is dropped.
template <class Finish>
void SpawnBulletSystem::Launch(std::string_view pool, const BulletViewConfig& flight, Finish finish) {
    const Entity bullet = _deps.views.SpawnEntity(pool, flight.position);
    if (!bullet) return;
    BulletBuilder builder(_world, bullet, _hero.First());
    builder.SetupBulletTransform(flight.position, flight.movement).SetupBulletRange(flight.range);
    finish(builder);
    NotifyViewInitialized(_world, bullet);
}

// A request that names no projectile takes the hero's current shape. The name serves both to find
// the pool and as the look within it.
SpawnBulletSystem::PoolKey SpawnBulletSystem::ResolvePoolKey(std::string_view projectileId) const {
    const std::string_view look = projectileId.empty() ? OfHero<ProjectileShapeComponent>().projectileId : projectileId;
    return {BulletIds::PoolOf(look), look};
}

// Sets the look first, then runs the caller's step, and applies the hero's elements last, still
// ahead of the notice that Launch sends.
template <class Finish>
void SpawnBulletSystem::LaunchForHero(PoolKey key, const BulletViewConfig& flight, Finish finish) {
    Launch(key.pool, flight, [&](BulletBuilder& bullet) {
        finish(bullet.Look(LookName(key.look)));
        _deps.elements.Apply(_hero.First(), bullet.Bullet());
    });
}

void SpawnBulletSystem::ProcessDirectionalBulletRequests() {
    for (const SpawnDirectionalBulletRequest& request : _world.Consume<SpawnDirectionalBulletRequest>()) {
        const auto& weapon = OfHero<WeaponComponent>();
        // The direction is normalized, so its length doesn't matter, and the bonuses are shares on
        // top of 1. A speed of 10 with a bonus of 0.5 flies at 15; a range of 8 with a weapon
        // multiplier of 1.25 and a bonus of 0.5 reaches 15.
        const BulletViewConfig flight{
            .position = request.position,
            .movement = Normalized(request.direction) * ShotSpeed() * (1 + request.speedBonus),
            .range = (request.rangeBonus + 1) * (Range() * weapon.bulletRangeMultiplier),
        };
        const float weaponDamage =
            weapon.bulletDamageMultiplier * static_cast<float>(OfHero<DamageStatComponent>().effective);
        // With a damage stat of 10, a bullet multiplier of 1.5, a weapon damage stat of 2 and a
        // bonus of 0.2, this is 2 * (15 * 1.2) = 36, before the shadow's share and the critical
        // roll.
        const float damage = OfHero<WeaponDamageStatComponent>().effective * (weaponDamage * (1 + request.damageBonus));

        // The pool is fixed here, and the request's id chooses just the look. ResolvePoolKey isn't
        // asked, so an empty id doesn't fall back to the hero's shape.
        LaunchForHero({BulletIds::Plain, request.bulletId}, flight, [&](BulletBuilder& bullet) {
            // The roll sits inside the finishing step, so each directional bullet has its own, and
            // a failed spawn makes none.
            bullet.Damage(RollDamage(damage, request.fromShadow), weapon.bulletDamageMultiplier)
                .Knockback(request.knockbackMultiplier)
                .Shadowed(request.fromShadow);
            bullet.ApplyBulletScale();
            ApplyBulletConfigFromPlayer(bullet);
            bullet.TryApplyChainMailSlowEffect().TryApplyBeltRangeMultiplier().ApplyExtraHitIfNeeded();
        });
    }
}

void SpawnBulletSystem::ProcessShotgunBulletRequests() {
    for (const SpawnShotgunBulletRequest& request : _world.Consume<SpawnShotgunBulletRequest>()) {
        const auto& weapon = OfHero<WeaponComponent>();
        const float weaponDamage =
            weapon.bulletDamageMultiplier * static_cast<float>(OfHero<DamageStatComponent>().effective);
        // One roll for the blast: all pellets are critical, or none.
        const DamageContext damage =
            RollDamage((1 + request.damageBonus) * (OfHero<WeaponDamageStatComponent>().effective * weaponDamage),
                       request.fromShadow);

        // The base direction is brought to the length of the shot speed before the fan spreads it,
        // so the fan receives a velocity and not a bare direction.
        const ShotgunFan fan{request.bulletCount, request.spreadAngle, Normalized(request.baseDirection) * ShotSpeed()};
        // Goes by the fan's own count. RollPellet draws on the shared random source, so the order
        // of the pellets affects what each one gets.
        for (int pellet = 0; pellet < fan.bulletCount; ++pellet) {
            const BulletViewConfig flight{request.position, fan.RollPellet(pellet, _deps.config, _deps.random),
                                          Range() * weapon.bulletRangeMultiplier};
            LaunchForHero({BulletIds::Plain, request.shapeId}, flight, [&](BulletBuilder& bullet) {
                bullet.Damage(damage, weapon.bulletDamageMultiplier).Shadowed(request.fromShadow);
                bullet.ApplyBulletScale();
                ApplyBulletConfigFromPlayer(bullet);
                bullet.TryApplyChainMailSlowEffect().TryApplyBeltRangeMultiplier();
            });
        }
    }
}

// Uses Launch directly, so that neither the hero's look nor the hero's elements end up on an
// enemy's bullet. Speed, range and damage come from the request alone, and the direction isn't
// normalized: one of length 2 doubles the speed.
void SpawnBulletSystem::ProcessEnemyBulletRequests() {
    for (const SpawnEnemyBulletRequest& request : _world.Consume<SpawnEnemyBulletRequest>())
        Launch(request.bulletId, {request.position, request.direction * request.speed, request.range},
               [&](BulletBuilder& bullet) {
                   bullet.Damage(DamageContext::Default(request.damage)).SingleHit();
                   // The builder was made with the hero, so the true shooter is written here.
                   _world.Set(bullet.Bullet(), OwnerComponent{request.ownerEntityId});
               });
}

void SpawnBulletSystem::ProcessChainedBulletRequests() {
    for (const SpawnChainedBulletRequest& request : _world.Consume<SpawnChainedBulletRequest>()) {
        // A speed of 0 or less means the hero's shot speed, but the range has no such fallback:
        // newRange is taken as it is, even at 0.
        const BulletViewConfig flight{request.position, request.direction * OrDefault(request.speed, ShotSpeed()),
                                      request.newRange};
        LaunchForHero(ResolvePoolKey(request.projectileId), flight, [&](BulletBuilder& bullet) {
            bullet.Exclude(request.excludedEntityIds)
                .Damage(request.damageContext, request.weaponDamageModifier)
                .Knockback(request.knockbackMultiplier);
            bullet.ApplyBulletScale();
            // Marked as secondary, as splits are, with the request deciding whether this link may
            // split and how many extra chains it has.
            ApplyBulletConfigFromPlayer(
                bullet,
                {.isSecondary = true, .skipSplitShot = request.skipSplitShot, .extraChains = request.extraChains});
            SetupChainBehavior(bullet, request);
            bullet.TryApplyChainMailSlowEffect().ApplyExtraHitIfNeeded().Shadowed(request.shadowed);
        });
    }
}

// Hands on the distance and the state of the chain from the request, so that a link carries on
// from the bullet before it and doesn't start afresh.
void SpawnBulletSystem::SetupChainBehavior(BulletBuilder& bullet, const SpawnChainedBulletRequest& request) {
    bullet.InheritDistance(request.inheritedEffectiveDistance).ContinueChain(request.chained, request.isOriginalBullet);
}

void SpawnBulletSystem::ProcessSplittedBulletRequests() {
    for (const SpawnSplittedBulletRequest& request : _world.Consume<SpawnSplittedBulletRequest>()) {
        // Both speed and range fall back to the hero's stats when the request leaves them at 0.
        // The fallback range is the bare stat, without the weapon's multiplier that a directional
        // shot gets.
        const BulletViewConfig flight{request.position, request.direction * OrDefault(request.speed, ShotSpeed()),
                                      OrDefault(request.sourceMaxRange, Range())};
        LaunchForHero(ResolvePoolKey(request.projectileId), flight, [&](BulletBuilder& bullet) {
            bullet.Damage(request.damageContext, request.weaponDamageModifier).Knockback(request.knockbackMultiplier);
            bullet.ApplyBulletScale();
            ApplyBulletConfigFromPlayer(bullet, {.isSecondary = true});
            SetupSplittedBulletBehavior(bullet, request);
            bullet.TryApplyChainMailSlowEffect().ApplyExtraHitIfNeeded().Shadowed(request.shadowed);
        });
    }
}

// The fragment starts out where its source hit, so that target is excluded, or the fragment could
// strike it again at once. The sequence tells how far the splitting has gone.
void SpawnBulletSystem::SetupSplittedBulletBehavior(BulletBuilder& bullet, const SpawnSplittedBulletRequest& request) {
    bullet.Exclude(request.excludedEntityId)
        .InheritDistance(request.inheritedEffectiveDistance)
        .Fragment(request.currentSequence);
}

void SpawnBulletSystem::ProcessBaseballBulletRequests() {
    for (const SpawnBaseballBulletRequest& request : _world.Consume<SpawnBaseballBulletRequest>()) {
        const auto& shadow = OfHero<ShadowModeComponent>();
        // The direction is trusted to have length 1 and isn't normalized again; a longer one would
        // make a faster bullet. The range leaves out the weapon's multiplier.
        LaunchForHero(ResolvePoolKey(request.projectileId),
                      {request.position, request.normalizedDirection * ShotSpeed(), Range()},
                      [&](BulletBuilder& bullet) {
                          bullet.Damage(request.damageContext, request.weaponDamageModifier);
                          bullet.ApplyBulletScale();
                          ApplyBulletConfigFromPlayer(bullet);
                          SetupBaseballBulletBehavior(bullet, request);
                          bullet.TryApplyChainMailSlowEffect().TryApplyBeltRangeMultiplier();
                          // The chance is drawn just while shadow mode is active. Outside it the
                          // random source isn't touched, so later rolls keep their sequence.
                          bullet.Shadowed(shadow.isActive && _deps.random.Chance(shadow.explosionBlackChance));
                      });
    }
}

void SpawnBulletSystem::SetupBaseballBulletBehavior(BulletBuilder& bullet, const SpawnBaseballBulletRequest& request) {
    bullet.Exclude(request.excludedEntityId);
}

void SpawnBulletSystem::ProcessBeamBulletRequests() {
    for (const SpawnBeamBulletRequest& request : _world.Consume<SpawnBeamBulletRequest>()) {
        // A beam's usual speed comes from the config and not from the hero's shot speed, so that
        // stat has no effect here. The range does grow with the hero: a range of 10 and a
        // multiplier of 1.5 give 15.
        const BulletViewConfig flight{
            .position = request.position,
            .movement =
                request.normalizedDirection * OrDefault(request.speed, _deps.config.lightningBeamSpeedAtMinZoom),
            .range = Range() * _deps.config.lightningBulletRangeMultiplier,
        };
        LaunchForHero(ResolvePoolKey(request.projectileId), flight, [&](BulletBuilder& bullet) {
            bullet.Damage(request.damageContext).Knockback(request.knockbackMultiplier);
            // Generation and parent are stored as the request gives them; whoever makes the
            // request has to do the counting.
            _world.Set(bullet.Bullet(), GenerationComponent{request.generation, request.parentEntityId});
            bullet.ApplyBulletScale();
            ApplyBulletConfigFromPlayer(bullet, {.skipSplitShot = true, .extraChains = request.extraChains});
            bullet.Exclude(request.excludedEntityIds).TryApplyChainMailSlowEffect().TryApplyBeltRangeMultiplier();
        });
    }
}

void SpawnBulletSystem::ProcessOrbProjectileRequests() {
    for (const SpawnOrbProjectileRequest& request : _world.Consume<SpawnOrbProjectileRequest>()) {
        // The orbital may have died between the request and this update. Its entity is needed
        // below for the elements, so the shot is dropped.
        if (!_world.IsAlive(request.orbitalEntity)) continue;
        // Uses Launch directly, because the elements are applied by way of the orbital and its
        // element type, and LaunchForHero would add the hero's own.
        Launch(BulletIds::Plain, {request.position, request.normalizedDirection * ShotSpeed(), Range()},
               [&](BulletBuilder& bullet) {
                   bullet.Look(request.bulletId).Damage(request.damageContext);
                   bullet.SizeInfluence(request.damageScaleInfluence).Exclude(request.excludedEntityId);
                   // Either the hero's modifiers decide how the bullet behaves on a hit, or it is
                   // plainly a bullet for a single hit.
                   if (request.applyBulletModifiers)
                       ApplyBulletConfigFromPlayer(bullet, {.isSecondary = true});
                   else
                       bullet.SingleHit();
                   _deps.elements.ApplyByOrbitalType(request.orbitalEntity, bullet.Bullet(), request.elementType);
                   // Follows the hero's shadow mode outright, with no chance drawn as for a
                   // baseball bullet.
                   bullet.Shadowed(OfHero<ShadowModeComponent>().isActive);
               });
    }
}

// Remembers the last look, so that a run of bullets with the same one, such as the pellets of a
// blast, makes the name once. Alternating looks make it anew each time.
InternedName SpawnBulletSystem::LookName(std::string_view look) {
    if (!(_lastLook == look)) _lastLook = look;
    return _lastLook;
}

float SpawnBulletSystem::ShotSpeed() const { return OfHero<ShotSpeedStatComponent>().effective; }

float SpawnBulletSystem::Range() const { return OfHero<RangeStatComponent>().effective; }

// The shadow's share is applied before rounding, and rounding goes up: 7.2 at a share of 0.5 is
// 3.6 and becomes 4. Thus a small positive damage never rounds down to 0 ahead of the critical
// roll.
DamageContext SpawnBulletSystem::RollDamage(float damage, bool fromShadow) const {
    const float share = fromShadow ? OfHero<ShadowModeComponent>().bulletMultiplier : 1;
    return CriticalRoll::RollHitContext(_world, _deps.random, CeilToInt(share * damage), _hero.First());
}

} // namespace vg
