#pragma once

#include "engine/ecs/System.h"
#include "pvp/components/Fighters.h"

namespace vg {

struct GameplayConfig;

/// Gives every fighter the elemental kits and the lifesteal of the items it holds, with their strength from its gear,
/// its runes and the tuning, and takes away those of items it no longer holds. What it writes never depends on the
/// time step, so it runs with a time of 0 as well while no step runs.
class Pvp_ItemApplyEnemyDamageSystem final : public System {
public:
    Pvp_ItemApplyEnemyDamageSystem(World& world, const GameplayConfig& gameplay, float vampireHealMultiplier)
        : System(world), _gameplay(gameplay), _vampireHealMultiplier(vampireHealMultiplier) {}

    void OnUpdate(float deltaTime) override;

    /// The lifesteal's item marks its holder, for this system to give it the lifesteal.
    static void ArmVampire(World& world, Entity fighter);

private:
    void Apply(Entity fighter, const Pvp_FighterStatsComponent& stats);

    const GameplayConfig& _gameplay;
    float _vampireHealMultiplier;
    Filter<Pvp_FighterStatsComponent> _fighters{_world};
};

} // namespace vg
