#include "battle/damage/DamageSystem.h"

#include "combat/components/Debuffs.h"
#include "combat/damage/HeroVitals.h"
#include "combat/damage/HitResolution.h"

namespace vg {

void DamageSystem::OnUpdate(float) {
    for (const CollisionRequest& contact : _world.Consume<CollisionRequest>()) ResolveContact(contact);
    for (const BulletHitRequest& shot : _world.Consume<BulletHitRequest>()) ResolveShot(shot);
}

void DamageSystem::ResolveContact(const CollisionRequest& contact) {
    if (!_world.IsAlive(contact.fromEntity) || !_world.Has<PlayerTagComponent>(contact.targetEntity)) return;
    const auto* weakened = _world.Find<WeakenedComponent>(contact.fromEntity);
    const float multiplier = weakened ? weakened->GetDamageMultiplier() : 1;
    const int damage = multiplier < 1 ? ScaleDamage(contact.damage, multiplier) : contact.damage;
    _world.Publish(PlayerDamageRequest{contact.targetEntity, DamageContext::Default(damage), contact.fromEntity});
}

void DamageSystem::ResolveShot(const BulletHitRequest& shot) {
    const Entity target = shot.targetEntity;
    if (!_world.IsAlive(target)) return;
    if (_world.Has<PlayerTagComponent>(target))
        return _world.Publish(PlayerDamageRequest{target, HeroVitals::Deflect(_world, target, shot.damageContext)});

    if (shot.damageContext.isAoe) _world.Publish(ApplyAoeVulnerabilityRequest{target});
    const DamageContext hit = ResolveHit(_world, _hero.First(), target, shot.damageContext);
    if (const auto* redirect = _world.Find<DamageRedirectComponent>(target))
        _world.Publish(RedirectDamageRequest{target, redirect->target, hit});
    else
        _world.Publish(DamageRequest{target, hit});
}

} // namespace vg
