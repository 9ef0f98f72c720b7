#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Hero.h"
#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "core/enums/GameModeEnums.h"
#include "engine/ecs/System.h"

#include <optional>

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
    /// The run's result, if it has ended; `collectLoot` says whether the loot is swept up first.
    [[nodiscard]] std::optional<GameResult> DetectEnd(bool& collectLoot) const;
    void StartCollection(GameResult result);
    void AdvanceCollection(float deltaTime);
    void MarkXpCoinToMagnettable(Entity hero);
    [[nodiscard]] bool AllCollectablesCollected(float collectionTimer) const;
    void CompleteCollection();
    void Finalize(GameResult result);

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
    GameResult _pendingResult = GameResult::Win;
};

} // namespace vg
