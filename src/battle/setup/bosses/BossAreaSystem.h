#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Movement.h"
#include "engine/ecs/System.h"

namespace vg {

class IPlayableAreaService;
class IPlayableAreaVisualizer;

/// Stages a boss's entrance, and walls the hero in with it until no boss is left.
class BossAreaSystem final : public System {
public:
    struct Deps {
        World& world;
        IPlayableAreaService& area;
        IPlayableAreaVisualizer& visualizer;
    };
    explicit BossAreaSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;
    /// The next fight on this ground starts without walls.
    void OnDispose() override;

private:
    bool OpensAFight(Entity boss) const;
    void BeginEntrance(Entity boss);
    void AdvanceEntrance(Entity boss, BossSpawnPhaseComponent& phase);
    void RaiseWalls();
    void HideMarkers();
    void ClearArena();

    Deps _deps;
    Filter<> _hero{_world, With<PlayerTagComponent>};
    Filter<> _bosses{_world, With<BossTagComponent, MovementComponent>, Without<IsDestroyedComponent>};
    bool _bossAreaActive = false; ///< The walls are up, and no longer a preview.
};

} // namespace vg
