#pragma once

#include "base/math/Vec2.h"
#include "battle/enemies/bosses/slug/ISlugState.h"

#include <array>
#include <string>

namespace vg {

class GroundMarker;

/// Hidden and untouchable until the arena is ready for it, then rising, then on to its first attack.
class SlugSpawnState final : public ISlugState {
public:
    void Enter(SlugBossView& boss) override;
    void Exit(SlugBossView&) override {}
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView&) override {}
    void Resume(SlugBossView&) override {}

private:
    float _animationTimer = 0;
    bool _hasSpawnAnimationStarted = false;
};

/// Crawls at the hero, leaving rot on its trail, then stands a moment.
class SlugChaseState final : public ISlugState {
public:
    void Enter(SlugBossView& boss) override;
    void Exit(SlugBossView&) override {}
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView&) override { _isPaused = true; }
    void Resume(SlugBossView&) override { _isPaused = false; }

private:
    float _stateTimer = 0;
    bool _isPaused = false;
    float _rotSpawnTimer = 0;
    bool _isInEndDelay = false;
    float _endDelayTimer = 0;
    Vec2 _lastRotSpawnPosition;
    /// The whole seconds of this chase that have been logged.
    int _secondsLogged = 0;
};

/// Winds up, then throws its acid balls one after another.
class SlugSpitState final : public ISlugState {
public:
    void Enter(SlugBossView& boss) override;
    /// Balls not thrown by then never are.
    void Exit(SlugBossView&) override {}
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView&) override { _isPaused = true; }
    void Resume(SlugBossView&) override { _isPaused = false; }

private:
    void SpawnAcidProjectile(SlugBossView& boss);
    /// Throws the balls that are due by now: each a spawn delay after the one before, the first a spawn delay after the
    /// wind-up has ended.
    void ThrowDueBalls(SlugBossView& boss);
    void SpawnSingleAcidBall(SlugBossView& boss, int index, int totalBalls, float ballDuration);
    ISlugState* DecideNextState(SlugBossView& boss);

    float _attackTimer = 0;
    bool _hasSpat = false;
    bool _isPaused = false;
    /// When the wind-up ended, on the attack's clock.
    float _spatAt = 0;
    int _ballCount = 0;
    int _ballsThrown = 0;
    float _ballDuration = 0;
};

/// Marks spots around itself and hatches a minion on each once the marks have filled.
class SlugBirthState final : public ISlugState {
public:
    static constexpr int MAX_MINIONS = 10;

    /// Its marks, one for each minion that a birth can have, are made once by the slug.
    explicit SlugBirthState(const std::array<GroundMarker*, MAX_MINIONS>& indicators) : _indicators(indicators) {}

    void Enter(SlugBossView& boss) override;
    void Exit(SlugBossView& boss) override;
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView&) override { _isPaused = true; }
    void Resume(SlugBossView&) override { _isPaused = false; }

private:
    struct SpawnData {
        Vec2 position;
        float spawnTime = 0;
        std::string enemyId;
        bool hasSpawned = false;
    };

    void ChooseSpawnPositions(SlugBossView& boss);
    void ShowBirthIndicators();
    void SpawnMinionAt(SlugBossView& boss, int index);
    ISlugState* DecideNextState(SlugBossView& boss);
    void DestroyAllIndicators();
    static std::string SelectEnemyType(SlugBossView& boss);
    void UpdateMinionCounter(SlugBossView& boss);

    float _birthTimer = 0;
    bool _hasSpawnedMinions = false;
    bool _isPaused = false;
    bool _isExiting = false;
    float _totalDuration = 0;
    std::array<SpawnData, MAX_MINIONS> _spawnDatas;
    std::array<GroundMarker*, MAX_MINIONS> _indicators;
    int _activeMinionCount = 0;
    /// As configured, for the slug's count, which a birth of more than it can hatch still adds whole.
    int _minionCount = 0;
};

/// Flies into a rage, once, badly hurt; then chases again.
class SlugEnrageState final : public ISlugState {
public:
    void Enter(SlugBossView& boss) override;
    void Exit(SlugBossView&) override {}
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView& boss) override;
    void Resume(SlugBossView& boss) override;

private:
    float _timer = 0;
    bool _isPaused = false;
};

/// Plays its fall and then gives the boss up. It never leaves by itself.
class SlugDeathState final : public ISlugState {
public:
    void Enter(SlugBossView& boss) override;
    void Exit(SlugBossView&) override {}
    ISlugState* Update(SlugBossView& boss) override;
    void Pause(SlugBossView&) override {}
    void Resume(SlugBossView&) override {}

    [[nodiscard]] bool HasGivenUpTheBoss() const { return _destroyedAdded; }

private:
    float _deathTimer = 0;
    float _deathDuration = 0;
    bool _destroyedAdded = false;
};

} // namespace vg
