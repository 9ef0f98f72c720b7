#pragma once

#include "base/math/Vec2.h"
#include "base/text/Interned.h"
#include "engine/ecs/Entity.h"

#include <string>
#include <string_view>

namespace vg {

/// The run as a whole, on an entity of its own.
struct GameplayStateComponent {
    bool isTutorialGame = false;
    bool isRestoredSession = false;
    int restoredWaveCount = 0;
    int startingWaveGroup = 1;
    float totalDuration = 0;
    float elapsedTime = 0;
};

// Markers that say how the run is won.

struct GameEndOnWaveDuration {};
struct GameEndWithWavesCompletedComponent {};

/// On the hero while the last loot flies to it.
struct WinCollectionStateComponent {
    enum class State { Idle, Collecting, Complete };

    State collectionState = State::Collecting;
    float collectionTimer = 0;
    float lastCollectionCheck = 0;
};

inline constexpr std::string_view BossWaveName = "Boss";

enum class EnhancedWaveStatus { Active, Completed };

/// One row of the wave table, from its activation to the end of the battle. Its names are the table's, held with no
/// copy of their own, since waves start in the middle of a fight.
struct EnhancedWaveStateComponent {
    int waveNumber = 0;
    InternedName waveName;
    int enemyKillsRequired = 0;
    int minEnemiesOnScreen = 0;
    int maxEnemiesOnScreen = 0;
    float maxDuration = 0;
    float spawnInterval = 0;
    Vec2 spawnAngle;
    Vec2 spawnDistance;
    float elapsedTime = 0;
    float lastSpawnTime = 0;
    EnhancedWaveStatus status = EnhancedWaveStatus::Active;
    float hpMult = 1;
    float damageMult = 1;
    float zoomLevel = 0;
    int waveGroup = 0;
    InternedName singleEnemyId;
    float spawnDelay = 0;
    int spawnAmountMin = 0;
    int spawnAmountMax = 0;
    int pendingSpawnCount = 0;
    int spawnedEnemyCount = 0;
    int killedEnemyCount = 0;
    Vec2 flyDirection;
    float coinWeight = 0;
    float eliteCoinWeight = 0;

    [[nodiscard]] bool IsActive() const { return status == EnhancedWaveStatus::Active; }
    [[nodiscard]] bool IsBoss() const { return waveName == BossWaveName; }
};

/// How far the battle has come, on an entity of its own.
struct EnhancedWaveProgressComponent {
    int currentWaveNumber = 0; ///< The wave group, counted from 1.
    int chapterIndex = 0;
    int enemiesKilled = 0;
    bool allWavesComplete = false;
    bool completedByKills = false;
    bool completedByDuration = false;
    bool isWaitingForBossWave = false;
    float bossDelayRemaining = 0;
    int pendingBossWaveGroup = 0;
    int totalCoinsSpawned = 0;
    float chapterMinZoom = 0;
    float chapterMaxZoom = 0;
    int totalWaveGroups = 0;
};

struct WaveEnemyComponent {
    Entity waveEntity;
    int waveNumber = 0;
};

struct WaveActivatedRequest {
    Entity waveEntity;
};
struct WaveCompletedRequest {
    int completedWaveGroup = 0;
    bool completedByKills = false;
    bool completedByDuration = false;
};
/// Tells where an enemy died, as a place for coins to fall.
struct CoinSpawnTriggerRequest {
    Vec2 spawnPosition;
    int waveNumber = 0;
};

/// How the chapter's coins are shared out over its waves, on an entity of its own.
struct WaveCoinProgressComponent {
    int chapterTotalCoins = 0;
    int coinsPerRegularWave = 0;
    int coinsPerBossWave = 0;
    int totalWaves = 0;
    int immediateCoinsAwarded = 0;
    int coinsAwardedSoFar = 0;
    int completedWaveCount = 0;
    bool hasPendingCoins = false;
    int pendingCoinAmount = 0;
};

/// A router message: the half height that the camera should ease to.
struct CameraZoomEvent {
    float zoomLevel = 0;
};

} // namespace vg
