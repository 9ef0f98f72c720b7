#pragma once

#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "engine/ecs/Filter.h"
#include "engine/ecs/System.h"

namespace vg {

class IViewSpawner;
class Random;
class Router;

/// Drops coins and coin wheels. A collected coin is credited to the run; a collected wheel opens its bonus event.
class CoinSystem final : public System {
public:
    /// Seconds between two coin sounds, so that a magnet's haul is a patter and not a roar.
    static constexpr float CoinSoundThrottle = 0.1f;

    struct Deps {
        World& world;
        IViewSpawner& views;
        Router& router;
        Random& random;
    };
    explicit CoinSystem(Deps deps) : System(deps.world), _deps(deps) {}
    void OnUpdate(float deltaTime) override;

private:
    /// The size of a coin, measured against what a wave pays.
    [[nodiscard]] CoinType CalculateCoinCategory(int coinValue) const;
    void SpawnCoin(Vec2 position, int coinValue, CoinType type);
    void SpawnBag(Vec2 position, const CoinBag& bag);
    void CollectCoins();
    void SpawnWheel(const SpawnCoinWheelRequest& request);
    void CollectWheel(Entity entity);

    Deps _deps;
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<WaveCoinProgressComponent> _waveCoins{_world};
    float _lastCoinCollectSoundTime = 0;
};

} // namespace vg
