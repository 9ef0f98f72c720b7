#include "battle/damage/HeroContactSystems.h"

#include "combat/components/Damage.h"
#include "combat/views/ColliderEntityRegistry.h"
#include "engine/physics/Physics.h"

namespace vg {

// A crowd soon presses that many against the hero, each asking for its damage: the queues have room for them all from
// the start, rather than growing when the press is at its worst.
PlayerCollisionSystem::PlayerCollisionSystem(Deps deps) : System(deps.world), _physics(deps.physics) {
    _world.ReserveRequests<CollisionRequest>(MostTouches);
    _world.ReserveRequests<PlayerDamageRequest>(MostTouches);
}

void PlayerCollisionSystem::OnUpdate(float) {
    std::array<Collider*, MostTouches> buffer;
    for (auto [hero, box, movement] : _heroes) {
        const Vec2 center = movement.worldPosition + box.boundingBoxOffset;
        for (const Collider* collider : _physics.OverlapBox(center, box.boundingBox, 0, box.layerMask, buffer)) {
            const Entity toucher = EntityOf(*collider);
            if (const auto* contact = _world.Find<CollisionDamageComponent>(toucher))
                _world.Publish(CollisionRequest{toucher, contact->damage, hero});
        }
    }
}

void TimedActionSystem::OnUpdate(float deltaTime) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return;
    for (auto [enemy, action, view] : _actors) {
        if (action.timer > 0) {
            action.timer -= deltaTime;
        } else {
            action.timer = action.cooldown;
            view.actionViewRef->OnAction(hero->worldPosition);
        }
    }
}

} // namespace vg
