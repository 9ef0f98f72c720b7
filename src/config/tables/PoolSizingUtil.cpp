#include "config/tables/PoolSizingUtil.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "config/tables/EnemyRows.h"
#include "config/tables/TriggerEvent.h"
#include "config/tables/WaveConfig.h"

#include <algorithm>

namespace vg::PoolSizingUtil {
namespace {

constexpr std::string_view Tag = "POOL";
constexpr std::string_view BossWaveName = "Boss";
constexpr int SmallPoolBudget = 1500;
constexpr int LargePoolBudget = 2000;
constexpr int EnemyCountThreshold = 6;
/// An enemy cut in two as it dies leaves this many halves, taken from the pool of its own id.
constexpr int HalvesOfASplit = 2;

/// The survivors of one wave group are still about during the next, so a peak spans two neighbouring groups. A
/// group's scripted bursts come on top of its waves.
PoolSizes PeaksOfGroups(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    std::map<int, PoolSizes> groups;
    // Each wave or burst that names an elite brings one, from a pool of its own. Elites are tough enough to outlive
    // many groups, so all of them may be about at once.
    PoolSizes elites;
    for (const WaveConfig& wave : waves) {
        if (wave.name == BossWaveName) continue;
        if (!wave.enemyId.empty()) groups[wave.waveGroup][wave.enemyId] += wave.maxEnemies;
        if (!wave.eliteId.empty()) ++elites[wave.eliteId + std::string(Enemy::EliteSuffix)];
    }
    for (const TriggerEvent& trigger : triggers) {
        if (!trigger.enemyId.empty() && trigger.enemiesToSpawn >= 1)
            groups[trigger.wave][trigger.enemyId] += trigger.enemiesToSpawn;
        if (!trigger.eliteEnemyId.empty()) ++elites[trigger.eliteEnemyId + std::string(Enemy::EliteSuffix)];
    }

    PoolSizes peaks = std::move(elites);
    PoolSizes previous;
    for (auto& [group, counts] : groups) {
        for (const auto& [enemyId, count] : counts)
            peaks[enemyId] = std::max(peaks[enemyId], previous[enemyId] + count);
        previous = std::move(counts);
    }
    return peaks;
}

} // namespace

PoolSizes BuildEnemyPool(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    PoolSizes peaks = PeaksOfGroups(waves, triggers);

    int total = 0;
    int typeCount = 0;
    for (const auto& [enemyId, peak] : peaks) {
        total += peak;
        typeCount += peak > 0;
    }
    if (total == 0) return peaks;

    const int budget = typeCount > EnemyCountThreshold ? LargePoolBudget : SmallPoolBudget;
    GameLogger::Log(Tag, "[PoolSizing] {0} enemy types, peak total {1}, budget {2}", typeCount, total, budget);
    PoolSizes sizes;
    for (const auto& [enemyId, peak] : peaks) {
        // A share of the budget, and never fewer than can be about at once. Each view made ahead holds its memory for
        // the whole battle, so the halves of those that split as they die are made ahead only once something can
        // split them.
        sizes[enemyId] = std::max(
            peak, CeilToInt(static_cast<float>(budget) * static_cast<float>(peak) / static_cast<float>(total)));
        GameLogger::Log(Tag, "[PoolSizing] {0}: peak {1} → pool {2}", enemyId, peak, sizes[enemyId]);
    }
    return sizes;
}

PoolSizes BuildEnemyPoolWithHalves(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    PoolSizes sizes = BuildEnemyPool(waves, triggers);
    for (const auto& [enemyId, peak] : PeaksOfGroups(waves, triggers)) {
        int& size = sizes[enemyId];
        size = std::max(size, SaturatingMultiply(std::max(peak, 0), 1 + HalvesOfASplit));
    }
    return sizes;
}

int MostEnemiesAbout(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    int total = 0;
    for (const auto& [enemyId, peak] : PeaksOfGroups(waves, triggers)) total += std::max(peak, 0);
    return total;
}

} // namespace vg::PoolSizingUtil
