/*
 * Turns requests for physics-driven shots into live bullets. Each request gets a view, whose body
 * is given its place and speed and whose entity then gets damage, owner and a limit on its life.
 * Physics moves the bullet from there on.
 */
#include "battle/projectiles/ShooterBulletSystem.h"

#include "combat/components/BulletRequests.h"
#include "combat/components/Damage.h"
#include "combat/views/IViewSpawner.h"
#include "engine/physics/RigidBody.h"

#include <limits>

namespace vg {

void ShooterBulletSystem::OnUpdate(float) {
    for (const SpawnRigidbodyBulletRequest& request : _world.Consume<SpawnRigidbodyBulletRequest>()) Spawn(request);
}

void ShooterBulletSystem::Spawn(const SpawnRigidbodyBulletRequest& request) {
    PoolableEntity* view = _views.SpawnView(request.bulletId);
    if (!view) return;
    auto* body = view->GetNode().TryGet<RigidBody>();
    // A view without a body can't fly, so it is handed back before its entity is touched.
    if (!body) return view->Release();
    body->SetPosition(request.position);
    body->SetVelocity(request.direction * request.speed);

    const Entity bullet = view->GetEntity();
    const bool bounces = request.maxBounces >= 1;
    _world.Set(bullet, BulletComponent{DamageContext::Default(request.damage)});
    _world.Set(bullet, CollisionDamageComponent{request.damage});
    _world.Set(bullet, OwnerComponent{request.ownerEntityId});
    // A bouncing shot is limited by its bounces and not by time: with maxBounces 3 a lifetime of 5
    // is ignored, with 0 it counts.
    _world.Set(bullet, TimedDeathComponent{bounces ? std::numeric_limits<float>::max() : request.lifetime});
    if (bounces) _world.Set(bullet, BounceCountComponent{request.maxBounces});
    NotifyViewInitialized(_world, bullet);
}

} // namespace vg
