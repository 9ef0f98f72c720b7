/*
 * Starts waves of enemies and keeps them topped up. Activate turns a config row into a component
 * on a new entity and at once asks for the wave's boss or elite; ProcessWaveSpawning later
 * compares the live enemies with the wave's limits and asks for more. Enemies leave as
 * SpawnEnemyRequest messages, and the counters and times that pace them live in the wave
 * component, not in the spawner.
 */
#include "battle/setup/waves/WaveSpawner.h"

#include "battle/context/BaseWaveGameMode.h"
#include "battle/context/IPlayableAreaService.h"
#include "battle/setup/waves/SpawnRing.h"
#include "config/tables/EnemyRows.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {
namespace {

/// A larger batch is spread over several frames.
constexpr int MaxSpawnsPerFrame = 10;

EnhancedWaveStateComponent StateOf(const WaveConfig& row) {
    return {.waveNumber = row.wave,
            .waveName = row.name,
            .enemyKillsRequired = row.numberOfEnemiesToKill,
            .minEnemiesOnScreen = row.minEnemies,
            .maxEnemiesOnScreen = row.maxEnemies,
            .maxDuration = static_cast<float>(row.maxDuration),
            .spawnInterval = row.spawnInterval,
            .spawnAngle = row.spawnAngle,
            .spawnDistance = row.spawnDistance,
            .hpMult = row.hpMult,
            .damageMult = row.damageMult,
            .zoomLevel = row.zoomLevel,
            .waveGroup = row.waveGroup,
            .singleEnemyId = row.enemyId,
            .spawnDelay = row.spawnDelay,
            .spawnAmountMin = SaturatingCast(row.spawnAmount.x),
            .spawnAmountMax = SaturatingCast(row.spawnAmount.y),
            .coinWeight = row.coinWeight,
            .eliteCoinWeight = row.eliteCoinWeight};
}

// Until the wave has sent spawnAmountMin enemies, the start delay decides; after that, the
// interval since the last batch. With a delay of 2 and an interval of 5, a first batch that goes
// out at 2.1 and meets the minimum makes the next one due at 7.1.
bool IsBatchDue(const EnhancedWaveStateComponent& wave) {
    if (wave.spawnedEnemyCount < wave.spawnAmountMin) return wave.elapsedTime > wave.spawnDelay;
    return wave.elapsedTime - wave.lastSpawnTime >= wave.spawnInterval;
}

} // namespace

Entity WaveSpawner::Activate(const WaveConfig& row, bool isLastGroup) {
    const Entity waveEntity = _deps.world.Create();
    EnhancedWaveStateComponent& wave = _deps.world.Set(waveEntity, StateOf(row));
    _deps.world.Publish(WaveActivatedRequest{waveEntity});
    // Has to be set before the branches below, since both spawn paths read it.
    wave.flyDirection = DrawFlyDirection(_deps.random, row.enemyId, row.spawnAngle);

    // The boss comes first: a boss row that also names an elite sends no elite here.
    if (wave.IsBoss()) {
        _deps.world.Publish(ClearEnemiesRequest{});
        SpawnWaveEnemies(waveEntity, wave, 1, isLastGroup);
    } else if (!row.eliteId.empty()) {
        SpawnEliteForWave(waveEntity, wave, row);
    }
    return waveEntity;
}

void WaveSpawner::ProcessWaveSpawning(Entity waveEntity, EnhancedWaveStateComponent& wave) {
    const int live = CountLiveEnemies(waveEntity);
    if (live >= wave.maxEnemiesOnScreen) return;

    if (wave.pendingSpawnCount < 1) {
        // Drawn before the due test, so a call that finds nothing pending uses up a random number
        // even when no batch is due. Moving it would change later draws.
        const int batch = _deps.random.Range(wave.spawnAmountMin, wave.spawnAmountMax + 1);
        if (!IsBatchDue(wave)) return;
        wave.lastSpawnTime = wave.elapsedTime;
        // With limits of 10 and 20 and a batch of 5, 3 live enemies give 8, raised to 10, so 7 are
        // sent; 18 live give 23, cut to 20, so 2 are sent.
        wave.pendingSpawnCount =
            std::max(0, Clamp(batch + live, wave.minEnemiesOnScreen, wave.maxEnemiesOnScreen) - live);
    }
    // What is left stays pending for later calls, which skip the draw and the timing: while there
    // is room, 24 go out as 10, 10 and 4.
    const int count = std::min(wave.pendingSpawnCount, MaxSpawnsPerFrame);
    wave.pendingSpawnCount -= count;
    SpawnWaveEnemies(waveEntity, wave, count);
}

int WaveSpawner::CountLiveEnemies(Entity waveEntity) const {
    int count = 0;
    for (auto [enemy, link] : _liveEnemies) count += link.waveEntity == waveEntity;
    return count;
}

void WaveSpawner::SpawnWaveEnemies(Entity waveEntity, EnhancedWaveStateComponent& wave, int count, bool isLastBoss) {
    if (count < 1) return;
    EnemySpawnMetadata metadata{.waveMetaData = {waveEntity, wave.waveNumber, wave.IsBoss(), isLastBoss}};
    AimIfFly(metadata, wave.singleEnemyId, wave.flyDirection);

    for (int i = 0; i < count; ++i) {
        const Vec2 position = CalculateSpawnPosition(wave);
        // Asked for each enemy, so a group the settings lack is reported for every one of them.
        const EnemyMultipliers multipliers = _deps.mode.GetWaveGroupMultipliers(wave.waveGroup);
        _deps.world.Publish(
            SpawnEnemyRequest{wave.singleEnemyId, position, multipliers.health, multipliers.damage, metadata});
    }
    // Counts the enemies asked for, which IsBatchDue compares with the minimum. The elite is not
    // included.
    wave.spawnedEnemyCount += count;
}

void WaveSpawner::SpawnEliteForWave(Entity waveEntity, const EnhancedWaveStateComponent& wave, const WaveConfig& row) {
    EnemySpawnMetadata metadata{.lootConfig = row.eliteLoots,
                                .isElite = true,
                                .eliteBaseId = row.eliteId,
                                .waveMetaData = {waveEntity, wave.waveNumber}};
    AimIfFly(metadata, row.eliteId, wave.flyDirection);
    _eliteName.assign(row.eliteId).append(Enemy::EliteSuffix);
    _deps.world.Publish(
        SpawnEnemyRequest{_eliteName, CalculateSpawnPosition(wave), wave.hpMult, wave.damageMult, std::move(metadata)});
}

Vec2 WaveSpawner::CalculateSpawnPosition(const EnhancedWaveStateComponent& wave) {
    const MovementComponent* hero = _hero.Single();
    if (!hero) return {};
    const Vec2 candidate = PointOnRing(_deps.random, hero->worldPosition, wave.spawnDistance, wave.spawnAngle);
    if (wave.IsBoss()) return _deps.area.GetBossSpawnPosition(candidate);
    return _deps.area.GetEnemySpawnPosition(candidate, IsFly(wave.singleEnemyId), hero->worldPosition);
}

} // namespace vg
