#pragma once

#include "combat/components/Enemies.h"
#include "combat/components/Pickups.h"
#include "combat/components/Waves.h"
#include "engine/ecs/System.h"

namespace vg {

class BaseWaveGameMode;
class Random;
struct CoinCaveSpawnConfig;
struct CoinDropConfig;

/// The coins set aside for one wave of the coin cave.
struct CoinCaveWaveComponent {
    int targetGoldenCount = 0;
    int goldenSpawnedCount = 0;
    int processedEnemyCount = 0;
    int totalEnemySlots = 0;
    int coinValuePerGolden = 0;
    int bossCoinValue = 0;
    int eliteCoinValue = 0;
};

/// Splits a value into bags, largest first, that add up to it.
CoinBags SplitIntoBags(int value, const CoinDropConfig& drop);

/// Puts the coin cave's reward on the field: golden enemies and elites carry shares of it, the boss all that is left,
/// and a coin wheel comes on top. In other modes the reward is 0 and nothing happens.
class CoinCaveSystem final : public System {
public:
    struct Deps {
        World& world;
        const CoinCaveSpawnConfig& config;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit CoinCaveSystem(Deps deps);

    void OnAwake() override;
    void OnUpdate(float deltaTime) override;

    [[nodiscard]] int RemainingBudget() const { return _totalCoinReward - _totalCoinsAllocated; }

private:
    void BudgetBossWave(Entity waveEntity);
    void BudgetRegularWave(Entity waveEntity, const EnhancedWaveStateComponent& wave);
    int Affordable(float weight) const;
    void HandOutCoins(Entity enemy, const EnemySpawnMetadata& metadata, CoinCaveWaveComponent& budget);
    bool DrawGolden(CoinCaveWaveComponent& budget);
    void MakeGolden(Entity enemy, int value, const CoinDropConfig& drop);

    Deps _deps;
    int _totalCoinReward;
    int _totalCoinsAllocated = 0;
    Filter<EnhancedWaveProgressComponent> _progress{_world};
    Filter<FreshlySpawnedComponent> _freshEnemies{_world};
};

} // namespace vg
