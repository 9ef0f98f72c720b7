#pragma once

#include "combat/components/Movement.h"
#include "combat/components/Orbitals.h"
#include "config/tuning/PlayerConfig.h"
#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"

namespace vg {

/// Folds every fighter's stats afresh: its loadout on the base, then its items and the bonuses of how the fight
/// stands. It ignores the time step, and runs again with a time of 0 while no step runs.
class Pvp_ItemApplyStatSystem final : public System {
public:
    Pvp_ItemApplyStatSystem(World& world, const PlayerConfig& player) : System(world), _player(player) {}
    void OnUpdate(float deltaTime) override;

private:
    const PlayerConfig& _player;
    Filter<Pvp_FighterStatsComponent, MovementComponent> _fighters{_world};
    Filter<OrbitalComponent> _orbitals{_world};
};

} // namespace vg
