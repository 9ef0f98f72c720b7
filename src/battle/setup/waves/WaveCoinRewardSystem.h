#pragma once

#include "combat/components/Waves.h"
#include "engine/ecs/System.h"

namespace vg {

class ActiveWaves;
class BaseWaveGameMode;
class Random;

/// Drops a chapter's coins over the course of the run: a share at the start, one for each group where its last enemy
/// fell, and whatever is left for the last.
class WaveCoinRewardSystem final : public System {
public:
    struct Deps {
        World& world;
        const ActiveWaves& waves;
        const BaseWaveGameMode& mode;
        Random& random;
    };
    explicit WaveCoinRewardSystem(Deps deps) : System(deps.world), _deps(deps) {}

    void OnUpdate(float deltaTime) override;

private:
    void Distribute();
    bool IsBossGroup(int waveGroup) const;
    int ShareOf(int waveGroup) const;
    void Complete(const WaveCompletedRequest& completion);
    void Drop(int amount, Vec2 position);

    Deps _deps;
    WaveCoinProgressComponent* _coins = nullptr; ///< Null in a battle with no coins to share.
    Vec2 _lastEnemyDeathPosition;
    bool _hasNewPositionSincePending = false;
    bool _initialized = false;
};

/// Where a run's first coins lie: straight ahead of the hero, within sight.
Vec2 DrawStartingCoinPosition(Random& random);

} // namespace vg
