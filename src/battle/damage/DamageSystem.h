#pragma once

#include "combat/components/Damage.h"
#include "combat/components/Hero.h"
#include "engine/ecs/System.h"

#include <vector>

namespace vg {

/// The first stage of every hit: one on the hero goes on to its defences, and one on anything else gets the target's
/// weaknesses counted and goes on to health. Every hit's weaknesses are counted before any hit goes on, in the order
/// that they came.
class DamageSystem final : public System {
public:
    struct Deps {
        World& world;
    };
    explicit DamageSystem(Deps deps) : System(deps.world) {}
    void OnUpdate(float deltaTime) override;

private:
    void ResolveContact(const CollisionRequest& contact);
    void ResolveShot(const BulletHitRequest& shot, const DamageContext& resolved);

    Filter<> _hero{_world, With<PlayerTagComponent>};
    std::vector<DamageContext> _resolved; ///< Kept from frame to frame, so that the usual crowd needs no memory.
};

} // namespace vg
