/*
 * Sorts the frame's contacts and shots by what they strike and passes them on as requests.
 * Contacts go first and count only against the hero. Shots take two passes that share _resolved by
 * index: the first works out the hits on living targets other than the hero, and the second
 * publishes.
 */
#include "battle/damage/DamageSystem.h"

#include "combat/components/Debuffs.h"
#include "combat/damage/HeroVitals.h"
#include "combat/damage/HitResolution.h"

namespace vg {

void DamageSystem::OnUpdate(float) {
    for (const CollisionRequest& contact : _world.Consume<CollisionRequest>()) ResolveContact(contact);

    const std::span<const BulletHitRequest> shots = _world.Consume<BulletHitRequest>();
    if (_resolved.size() < shots.size()) _resolved.resize(shots.size());
    const Entity hero = _hero.First();
    for (std::size_t index = 0; index < shots.size(); ++index) {
        const BulletHitRequest& shot = shots[index];
        // The slots of skipped shots keep what an earlier frame left there. ResolveShot has to
        // repeat both tests, so that it never passes such a value on.
        if (_world.IsAlive(shot.targetEntity) && !_world.Has<PlayerTagComponent>(shot.targetEntity))
            _resolved[index] = ResolveHit(_world, hero, shot.targetEntity, shot.damageContext);
    }
    for (std::size_t index = 0; index < shots.size(); ++index) ResolveShot(shots[index], _resolved[index]);
}

void DamageSystem::ResolveContact(const CollisionRequest& contact) {
    if (!_world.IsAlive(contact.fromEntity) || !_world.Has<PlayerTagComponent>(contact.targetEntity)) return;
    const auto* weakened = _world.Find<WeakenedComponent>(contact.fromEntity);
    const float multiplier = weakened ? weakened->GetDamageMultiplier() : 1;
    // Only a multiplier below 1 is applied, so a contact never does more than its own damage.
    const int damage = multiplier < 1 ? ScaleDamage(contact.damage, multiplier) : contact.damage;
    _world.Publish(PlayerDamageRequest{contact.targetEntity, DamageContext::Default(damage), contact.fromEntity});
}

void DamageSystem::ResolveShot(const BulletHitRequest& shot, const DamageContext& resolved) {
    const Entity target = shot.targetEntity;
    if (!_world.IsAlive(target)) return;
    if (_world.Has<PlayerTagComponent>(target))
        return _world.Publish(PlayerDamageRequest{target, HeroVitals::Deflect(_world, target, shot.damageContext)});

    // Published after the frame's shots are resolved, so the blast that brings the vulnerability
    // gains nothing from it.
    if (shot.damageContext.isAoe) _world.Publish(ApplyAoeVulnerabilityRequest{target});
    if (const auto* redirect = _world.Find<DamageRedirectComponent>(target))
        _world.Publish(RedirectDamageRequest{target, redirect->target, resolved});
    else
        _world.PublishInPlace<DamageRequest>(target, resolved);
}

} // namespace vg
