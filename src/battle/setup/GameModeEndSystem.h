#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "engine/ecs/System.h"

namespace vg {

class IGameEndHandler;
class IHUDBlocker;

/// Decides that a run is won: when its time is up, or when the last wave is cleared and the loot has been swept up.
class GameModeEndSystem final : public System {
public:
    struct Deps {
        World& world;
        IHUDBlocker& hud;
        IGameEndHandler& gameEnd;
    };
    explicit GameModeEndSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    bool IsTimeUp() const;
    bool AreWavesCleared() const;
    void StartCollection();
    void AdvanceCollection(Entity hero, WinCollectionStateComponent& collection, float deltaTime);
    void PullLootTo(Entity hero);
    bool AllCollectablesCollected() const;
    void CompleteCollection(Entity hero);
    void Finalize();

    Deps _deps;
    Filter<> _endsOnDuration{_world, With<GameEndOnWaveDuration>};
    Filter<> _endsWithWaves{_world, With<GameEndWithWavesCompletedComponent>};
    Filter<GameplayStateComponent> _runState{_world};
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<> _liveEnemies{_world, With<EnemyTagComponent>, Without<IsDeadTagComponent, ChildEnemyTagComponent>};
    Filter<> _hero{_world, With<PlayerTagComponent>};
    std::array<Filter<>, 3> _loot{Filter<>{_world, With<XPComponent>}, Filter<>{_world, With<CoinComponent>},
                                  Filter<>{_world, With<ChestComponent>}};
    bool _finalized = false;
};

} // namespace vg
