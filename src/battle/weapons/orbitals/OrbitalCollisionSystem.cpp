/*
 * Tests the orbitals against the colliders around them and passes the contacts on to OrbitalHits.
 * Katana capsules are brought up to date first, because Touching reads them when it chooses the
 * shape to query. Each orbital then goes down the shield path or the ordinary one. Both paths
 * share a single collider buffer, so one query's results must be used up before the next.
 */
#include "battle/weapons/orbitals/OrbitalCollisionSystem.h"

#include "combat/components/Damage.h"
#include "combat/components/Layers.h"
#include "combat/components/Lifecycle.h"
#include "combat/orbitals/OrbitalHits.h"
#include "combat/orbitals/OrbitalMotion.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"

namespace vg {

void OrbitalCollisionSystem::OnUpdate(float) {
    const Entity hero = _hero.First();
    if (!hero) return;
    UpdateKatanas(hero);
    // Comes after the katanas, so their capsules and elements stay current even when there is no
    // enemy to hit.
    if (_enemies.IsEmpty()) return;

    for (auto [entity, orbital, collision] : _orbitals) {
        CheckRotationCompletion(orbital, collision);
        if (orbital.orbitalEffect == OrbitalEffectType::Shield)
            CheckShieldCollisions(hero, entity, collision);
        else
            CheckCollisions(hero, entity, orbital, collision);
    }
}

// Call it only once a hero has been found: the position is read from the hero filter without a
// check.
void OrbitalCollisionSystem::UpdateKatanas(Entity hero) {
    for (auto [entity, orbital, katana] : _katanas) {
        if (katana.applyElements) _deps.hits.RefreshKatanaElement(hero, entity);
        OrbitalMotion::ComputeKatanaCapsule(katana, orbital, _hero.Single()->worldPosition, _deps.config);
    }
}

void OrbitalCollisionSystem::CheckCollisions(Entity hero, Entity entity, const OrbitalComponent& orbital,
                                             OrbitalCollisionComponent& collision) {
    for (const Collider* collider : Touching(entity, collision.layerMask)) {
        const Entity target = EntityOf(*collider);
        // The claim is tested last, so something without health never takes one up.
        if (_world.Has<HealthComponent>(target) && ClaimHit(collision, target))
            _deps.hits.Strike(hero, entity, target, collider->ClosestPoint(orbital.currentPosition));
    }
}

void OrbitalCollisionSystem::CheckShieldCollisions(Entity hero, Entity entity, OrbitalCollisionComponent& collision) {
    // Stopping shots needs no claim, so a shield can block any number of bullets in a turn.
    for (const Collider* collider : Touching(entity, collision.layerMask))
        if (const Entity bullet = EntityOf(*collider); _world.IsAlive(bullet)) _deps.hits.Block(hero, entity, bullet);

    const auto* spikes = _world.Find<ShieldOrbitalDamageComponent>(entity);
    if (!spikes) return;
    // This query overwrites the buffer that held the bullets, so the loop above has to be finished
    // by now. Only shields with a damage component get this far.
    for (const Collider* collider : Touching(entity, Layers::Enemy)) {
        const Entity target = EntityOf(*collider);
        if (_world.Has<HealthComponent>(target) && !_world.Has<IsDeadTagComponent>(target) &&
            ClaimHit(collision, target))
            _deps.hits.Bash(hero, *spikes, target);
    }
}

std::span<Collider*> OrbitalCollisionSystem::Touching(Entity entity, LayerMask layers) {
    if (const auto* katana = _world.Find<KatanaOrbitalComponent>(entity))
        return _deps.physics.OverlapCapsule(katana->capsuleCenter, katana->capsuleSize, katana->capsuleAngle, layers,
                                            _colliderCache);
    // Both components are sure to be there, since the callers pass entities from the _orbitals
    // filter.
    return _deps.physics.OverlapCircle(_world.Get<OrbitalComponent>(entity).currentPosition,
                                       _world.Get<OrbitalCollisionComponent>(entity).collisionRadius, layers,
                                       _colliderCache);
}

} // namespace vg
