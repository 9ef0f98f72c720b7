#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"
#include "pvp/rules/PvpFighterBodies.h"

namespace vg {

/// Keeps every weapon on the closest living opponent, holding on to its target while that is no more than a little
/// farther than the closest, and aims it. It also runs with a time of 0 while no step runs, so aims stay current.
class Pvp_WeaponTargetingSystem final : public System {
public:
    /// How much farther than the closest opponent a target may be and still be kept.
    static constexpr float SwitchDelta = 0.5f;

    explicit Pvp_WeaponTargetingSystem(World& world) : System(world), _bodies(world, 0) {}
    void OnUpdate(float deltaTime) override;

private:
    /// The weapon's target after this step, from its pivot.
    Entity ChooseTarget(const OpponentQuery& opponents, Vec2 pivot, int ownTeam, Entity current) const;

    Filter<Pvp_WeaponInstanceComponent> _weapons{_world};
    PvpFighterBodies _bodies;
};

} // namespace vg
