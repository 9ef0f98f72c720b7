/*
 * Drives the battle as a sequence of numbered groups, with its state in one progress component
 * that other systems read. Each update counts kills first, then lets the keeper tend the enemies,
 * and then plays one step of the current group: alert, boss or regular. A finished group goes
 * through AdvanceToNextWaveGroup, which starts the next one, begins a boss's alert or ends the
 * waves. Completions go out as WaveCompletedRequest and through the notification handler.
 */
#include "battle/setup/waves/WaveOrchestratorV3System.h"

#include "base/math/Math.h"
#include "base/text/Interned.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/RunHandlers.h"
#include "battle/setup/waves/WaveEnemyKeeper.h"
#include "battle/setup/waves/WaveSpawner.h"
#include "combat/components/Damage.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>
#include <limits>
#include <ranges>

namespace vg {

void WaveOrchestratorV3System::OnUpdate(float deltaTime) {
    const bool isFirstUpdate = !_progress;
    // Must come first, since everything below uses _progress.
    if (isFirstUpdate) Begin();
    if (GameplayStateComponent* run = _runState.Single()) run->elapsedTime += deltaTime;

    // Counted before the group is played, so the kill that reaches the target ends the group in
    // this same update.
    for (const EnemyKilledEvent& kill : _world.Events<EnemyKilledEvent>()) CountKill(kill);
    _deps.keeper.ProcessEnemyTeleports();
    _deps.keeper.ProcessFreshlySpawnedEnemies();

    // A boss's group is first looked at in the update after its activation: the boss must exist before it can be
    // missed. Any other group starts playing in the update that began the battle.
    if (_progress->allWavesComplete || (isFirstUpdate && _deps.waves.HasBoss(_progress->currentWaveNumber))) return;
    if (_progress->isWaitingForBossWave)
        CountDownBossAlert(deltaTime);
    else if (_deps.waves.HasBoss(_progress->currentWaveNumber))
        ProcessBossWaveGroup(deltaTime);
    else
        ProcessRegularWaveGroup(deltaTime);
}

void WaveOrchestratorV3System::Begin() {
    _progress = &_world.Add<EnhancedWaveProgressComponent>(_world.Create());
    _progress->currentWaveNumber = 1;
    if (GameplayStateComponent* run = _runState.Single()) {
        _progress->currentWaveNumber = run->startingWaveGroup;
        // The clock starts over here, and OnUpdate then adds the first update's time.
        run->elapsedTime = 0;
    }
    _progress->totalWaveGroups = static_cast<int>(_deps.waves.Groups().size());
    // With no rows the zoom range stays empty.
    _progress->chapterMinZoom = std::numeric_limits<float>::max();
    _progress->chapterMaxZoom = std::numeric_limits<float>::lowest();

    if (const auto rows = _deps.waves.Rows(); !rows.empty()) {
        // The names that a group's state holds are kept once for the whole program: they are met now, rather than
        // as each group starts in the middle of the fight.
        for (const WaveConfig& row : rows) {
            Interned(row.name);
            Interned(row.enemyId);
        }
        const auto [nearest, farthest] = std::ranges::minmax_element(rows, {}, &WaveConfig::zoomLevel);
        _progress->chapterIndex = rows.front().chapter;
        _progress->chapterMinZoom = nearest->zoomLevel;
        _progress->chapterMaxZoom = farthest->zoomLevel;
    }
    ActivateWaveGroup();
    // Zero stands for the group before the first, as no group has been completed yet.
    _deps.notifications.WaveCompleted(0, _progress->currentWaveNumber);
}

void WaveOrchestratorV3System::CountKill(const EnemyKilledEvent& kill) {
    ++_progress->enemiesKilled;
    if (GameDataComponent* statistics = _statistics.Single()) {
        ++statistics->totalKillCount;
        if (!kill.enemyId.empty()) ++statistics->killsByEnemyId[kill.enemyId.View()];
    }
    for (auto [entity, wave] : _waves) {
        // A kill with a waveNumber below 1 belongs to no wave. It still counts in the totals above
        // and still gives coins a place to fall.
        if (kill.waveNumber < 1 || wave.waveNumber != kill.waveNumber) continue;
        ++wave.killedEnemyCount;
        break;
    }
    _world.Publish(CoinSpawnTriggerRequest{kill.deathPosition, kill.waveNumber});
}

void WaveOrchestratorV3System::CountDownBossAlert(float deltaTime) {
    _progress->bossDelayRemaining -= deltaTime;
    if (_progress->bossDelayRemaining > 0) return;
    _progress->isWaitingForBossWave = false;
    // Kills made during the alert have been added to the progress, and must not count toward the
    // boss's group. The waves' own counts are left alone.
    ResetGroupCounts();
    ActivateWaveGroup();
}

void WaveOrchestratorV3System::ProcessRegularWaveGroup(float deltaTime) {
    const int group = _progress->currentWaveNumber;
    if (!_deps.waves.GetWaveConfig(group)) return AdvanceToNextWaveGroup();

    // The group's last row that asks for kills sets both limits.
    int killTarget = 0;
    float timeLimit = 0;
    int kills = 0;
    float time = 0;
    for (const Entity entity : _currentGroupWaves | std::views::reverse) {
        auto& wave = _world.Get<EnhancedWaveStateComponent>(entity);
        // Read from the back, rows of (30 kills, 60 time) and (0 kills, 20 time) give 20 at first,
        // then 30 and 60 from the row that asks for kills. Once a target is found, earlier rows
        // change nothing.
        if (killTarget == 0) {
            killTarget = wave.enemyKillsRequired;
            timeLimit = wave.maxDuration;
        }
        wave.elapsedTime += deltaTime;
        _deps.spawner.ProcessWaveSpawning(entity, wave);
        kills += wave.killedEnemyCount;
        time = std::max(time, wave.elapsedTime);
    }
    // With limits of 30 and 60, 30 kills at 45 end the group by kills, and 12 kills at 60 end it
    // by time. Both flags are set when both limits are met in one update.
    if (kills < killTarget && time < timeLimit) return;

    for (const Entity entity : _currentGroupWaves)
        _world.Get<EnhancedWaveStateComponent>(entity).status = EnhancedWaveStatus::Completed;
    _progress->completedByKills = kills >= killTarget;
    _progress->completedByDuration = time >= timeLimit;
    // Published before advancing, because starting a regular group clears the two flags.
    _world.Publish(WaveCompletedRequest{group, _progress->completedByKills, _progress->completedByDuration});
    AdvanceToNextWaveGroup();
}

void WaveOrchestratorV3System::ProcessBossWaveGroup(float deltaTime) {
    const int group = _progress->currentWaveNumber;
    // The first wave looked at once the boss is gone ends the group; the group's other rows are left as they are.
    for (const Entity entity : _currentGroupWaves | std::views::reverse) {
        auto& wave = _world.Get<EnhancedWaveStateComponent>(entity);
        if (!wave.IsActive()) continue;
        wave.elapsedTime += deltaTime;
        // No time limit applies here: the group lasts as long as a boss that isn't marked
        // destroyed remains.
        if (!_bosses.IsEmpty()) continue;

        wave.status = EnhancedWaveStatus::Completed;
        _world.Publish(WaveCompletedRequest{.completedWaveGroup = group, .completedByKills = true});
        if (GameDataComponent* statistics = _statistics.Single()) ++statistics->bossKillCount;
        // Must leave the loop at once: advancing can refill _currentGroupWaves, the list being
        // walked.
        return AdvanceToNextWaveGroup();
    }
}

void WaveOrchestratorV3System::AdvanceToNextWaveGroup() {
    const int old = _progress->currentWaveNumber;
    const int next = old + 1;
    // Groups have to be numbered without gaps. With groups 1, 2 and 4 the battle's waves end after
    // 2.
    if (!_deps.waves.GetWaveConfig(next)) {
        _progress->allWavesComplete = true;
        _deps.notifications.AllWavesCompleted(old);
        return;
    }

    // During an alert this already names the boss's group, although its waves aren't created until
    // the countdown ends.
    _progress->currentWaveNumber = next;
    if (_deps.waves.HasBoss(next)) {
        _progress->isWaitingForBossWave = true;
        _progress->pendingBossWaveGroup = next;
        _progress->bossDelayRemaining = _deps.config.bossAlertDelay;
        _deps.notifications.WaveCompleted(old, next);
    } else {
        ResetGroupCounts();
        // Handlers hear of the change before the new group's waves exist.
        _deps.notifications.WaveCompleted(old, next);
        ActivateWaveGroup();
    }
}

void WaveOrchestratorV3System::ActivateWaveGroup() {
    // Just the list is emptied; the old group's wave entities stay in the world, and their kill
    // counts can still be read.
    _currentGroupWaves.clear();
    for (const WaveConfig& row : _deps.waves.Rows())
        if (row.waveGroup == _progress->currentWaveNumber)
            _currentGroupWaves.push_back(_deps.spawner.Activate(row, row.waveGroup == _deps.waves.Groups().back()));
}

void WaveOrchestratorV3System::ResetGroupCounts() {
    _progress->enemiesKilled = 0;
    _progress->completedByKills = _progress->completedByDuration = false;
}

} // namespace vg
