#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

namespace vg {

/// The first stage of every hit: one on the hero goes on to its defences, and one on anything else gets the target's
/// weaknesses counted and goes on to health.
class DamageSystem final : public System {
public:
    using System::System;
    void OnUpdate(float deltaTime) override;

private:
    void ResolveContact(const CollisionRequest& contact);
    void ResolveShot(const BulletHitRequest& shot);

    Filter<> _hero{_world, With<PlayerTagComponent>};
};

} // namespace vg
