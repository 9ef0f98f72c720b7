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
    if (_hero.IsEmpty()) return;
    SpawnAll<SpawnDirectionalBulletRequest, SpawnChainedBulletRequest, SpawnSplittedBulletRequest,
             SpawnEnemyBulletRequest, SpawnShotgunBulletRequest, SpawnBaseballBulletRequest, SpawnBeamBulletRequest,
             SpawnOrbProjectileRequest>();
}

template <class... Requests> void SpawnBulletSystem::SpawnAll() {
    const auto spawnEach = [this](auto requests) {
        for (const auto& request : requests) this->Spawn(request);
    };
    (spawnEach(_world.Consume<Requests>()), ...);
}

template <class Finish>
void SpawnBulletSystem::Launch(std::string_view pool, const BulletViewConfig& flight, Finish finish) {
    const Entity bullet = _deps.views.SpawnEntity(pool, flight.position);
    if (!bullet) return;
    finish(BulletBuilder(_world, bullet, _hero.First()).Flight(flight));
    NotifyViewInitialized(_world, bullet);
}

template <class Finish>
void SpawnBulletSystem::LaunchForHero(std::string_view look, const BulletViewConfig& flight, Finish finish) {
    if (look.empty()) look = OfHero<ProjectileShapeComponent>().projectileId;
    Launch(BulletIds::PoolOf(look), flight, [&](BulletBuilder& bullet) {
        finish(bullet.Look(LookName(look)));
        _deps.elements.Apply(_hero.First(), bullet.Bullet());
    });
}

void SpawnBulletSystem::Spawn(const SpawnDirectionalBulletRequest& request) {
    const auto& weapon = OfHero<WeaponComponent>();
    const BulletViewConfig flight{
        .position = request.position,
        .movement = Normalized(request.direction) * ShotSpeed() * (1 + request.speedBonus),
        .range = (request.rangeBonus + 1) * (Range() * weapon.bulletRangeMultiplier),
    };
    const float weaponDamage =
        weapon.bulletDamageMultiplier * static_cast<float>(OfHero<DamageStatComponent>().effective);
    const float damage = OfHero<WeaponDamageStatComponent>().effective * (weaponDamage * (1 + request.damageBonus));

    LaunchForHero(request.bulletId, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(RollDamage(damage, request.fromShadow), weapon.bulletDamageMultiplier)
            .Knockback(request.knockbackMultiplier)
            .Shadowed(request.fromShadow);
        bullet.SizeByDamage().Options().ChainMailSlow().BeltRange().WideIfArc();
    });
}

void SpawnBulletSystem::Spawn(const SpawnShotgunBulletRequest& request) {
    const auto& weapon = OfHero<WeaponComponent>();
    const float weaponDamage =
        weapon.bulletDamageMultiplier * static_cast<float>(OfHero<DamageStatComponent>().effective);
    // One roll for the blast: all pellets are critical, or none.
    const DamageContext damage = RollDamage(
        (1 + request.damageBonus) * (OfHero<WeaponDamageStatComponent>().effective * weaponDamage), request.fromShadow);

    const ShotgunFan fan{request.bulletCount, request.spreadAngle, Normalized(request.baseDirection) * ShotSpeed()};
    for (int pellet = 0; pellet < fan.bulletCount; ++pellet) {
        const BulletViewConfig flight{request.position, fan.RollPellet(pellet, _deps.config, _deps.random),
                                      Range() * weapon.bulletRangeMultiplier};
        LaunchForHero(request.shapeId, flight, [&](BulletBuilder& bullet) {
            bullet.Damage(damage, weapon.bulletDamageMultiplier).Shadowed(request.fromShadow);
            bullet.SizeByDamage().Options().ChainMailSlow().BeltRange();
        });
    }
}

void SpawnBulletSystem::Spawn(const SpawnEnemyBulletRequest& request) {
    Launch(request.bulletId, {request.position, request.direction * request.speed, request.range},
           [&](BulletBuilder& bullet) {
               bullet.Damage(DamageContext::Default(request.damage)).SingleHit();
               _world.Set(bullet.Bullet(), OwnerComponent{request.ownerEntityId});
           });
}

void SpawnBulletSystem::Spawn(const SpawnChainedBulletRequest& request) {
    const BulletViewConfig flight{request.position, request.direction * OrDefault(request.speed, ShotSpeed()),
                                  request.newRange};
    LaunchForHero(request.projectileId, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(request.damageContext, request.weaponDamageModifier).Knockback(request.knockbackMultiplier);
        bullet.Exclude(request.excludedEntityIds)
            .InheritDistance(request.inheritedEffectiveDistance)
            .Shadowed(request.shadowed);
        bullet.SizeByDamage().Options(
            {.isSecondary = true, .skipSplitShot = request.skipSplitShot, .extraChains = request.extraChains});
        bullet.ContinueChain(request.chained, request.isOriginalBullet).ChainMailSlow().WideIfArc();
    });
}

void SpawnBulletSystem::Spawn(const SpawnSplittedBulletRequest& request) {
    const BulletViewConfig flight{request.position, request.direction * OrDefault(request.speed, ShotSpeed()),
                                  OrDefault(request.sourceMaxRange, Range())};
    LaunchForHero(request.projectileId, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(request.damageContext, request.weaponDamageModifier).Knockback(request.knockbackMultiplier);
        bullet.Exclude(request.excludedEntityId)
            .InheritDistance(request.inheritedEffectiveDistance)
            .Shadowed(request.shadowed);
        bullet.SizeByDamage().Options({.isSecondary = true}).Fragment(request.currentSequence).WideIfArc();
    });
}

void SpawnBulletSystem::Spawn(const SpawnBaseballBulletRequest& request) {
    const auto& shadow = OfHero<ShadowModeComponent>();
    LaunchForHero(
        request.projectileId, {request.position, request.normalizedDirection * ShotSpeed(), Range()},
        [&](BulletBuilder& bullet) {
            bullet.Damage(request.damageContext, request.weaponDamageModifier).Exclude(request.excludedEntityId);
            bullet.Shadowed(shadow.isActive && _deps.random.Chance(shadow.explosionBlackChance));
            bullet.SizeByDamage().Options().ChainMailSlow().BeltRange();
        });
}

void SpawnBulletSystem::Spawn(const SpawnBeamBulletRequest& request) {
    const BulletViewConfig flight{
        .position = request.position,
        .movement = request.normalizedDirection * OrDefault(request.speed, _deps.config.lightningBeamSpeedAtMinZoom),
        .range = Range() * _deps.config.lightningBulletRangeMultiplier,
    };
    LaunchForHero(request.projectileId, flight, [&](BulletBuilder& bullet) {
        bullet.Damage(request.damageContext).Knockback(request.knockbackMultiplier).Exclude(request.excludedEntityIds);
        bullet.SizeByDamage()
            .Options({.skipSplitShot = true, .extraChains = request.extraChains})
            .ChainMailSlow()
            .BeltRange();
        _world.Set(bullet.Bullet(), GenerationComponent{request.generation, request.parentEntityId});
    });
}

void SpawnBulletSystem::Spawn(const SpawnOrbProjectileRequest& request) {
    if (!_world.IsAlive(request.orbitalEntity)) return;
    Launch(BulletIds::Plain, {request.position, request.normalizedDirection * ShotSpeed(), Range()},
           [&](BulletBuilder& bullet) {
               bullet.Look(request.bulletId).Damage(request.damageContext).Exclude(request.excludedEntityId);
               bullet.Shadowed(OfHero<ShadowModeComponent>().isActive).SizeInfluence(request.damageScaleInfluence);
               if (request.applyBulletModifiers)
                   bullet.Options({.isSecondary = true});
               else
                   bullet.SingleHit();
               _deps.elements.ApplyByOrbitalType(request.orbitalEntity, bullet.Bullet(), request.elementType);
           });
}

InternedName SpawnBulletSystem::LookName(std::string_view look) {
    if (!(_lastLook == look)) _lastLook = look;
    return _lastLook;
}

float SpawnBulletSystem::ShotSpeed() const { return OfHero<ShotSpeedStatComponent>().effective; }

float SpawnBulletSystem::Range() const { return OfHero<RangeStatComponent>().effective; }

DamageContext SpawnBulletSystem::RollDamage(float damage, bool fromShadow) const {
    const float share = fromShadow ? OfHero<ShadowModeComponent>().bulletMultiplier : 1;
    return CriticalRoll::RollHitContext(_world, _deps.random, CeilToInt(share * damage), _hero.First());
}

} // namespace vg
