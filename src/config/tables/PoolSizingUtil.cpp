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

/// The survivors of one wave group are still about during the next, so a peak spans two neighbouring groups. The
/// scripted bursts come on top of the largest of those.
PoolSizes PeaksOf(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    std::map<int, PoolSizes> groups;
    for (const WaveConfig& wave : waves)
        if (wave.name != BossWaveName && !wave.enemyId.empty()) groups[wave.waveGroup][wave.enemyId] += wave.maxEnemies;

    // With the groups in order, the pair that ends at each group: the first group's own counts are never more than
    // those of the pair that it begins.
    PoolSizes peaks;
    PoolSizes previous;
    for (auto& [group, counts] : groups) {
        for (const auto& [enemyId, count] : counts)
            peaks[enemyId] = std::max(peaks[enemyId], previous[enemyId] + count);
        previous = std::move(counts);
    }
    for (const TriggerEvent& trigger : triggers)
        if (!trigger.enemyId.empty() && trigger.enemiesToSpawn >= 1) peaks[trigger.enemyId] += trigger.enemiesToSpawn;
    return peaks;
}

} // namespace

PoolSizes BuildEnemyPool(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    PoolSizes peaks = PeaksOf(waves, triggers);

    int total = 0;
    int typeCount = 0;
    for (const auto& [enemyId, peak] : peaks) {
        if (peak <= 0) continue;
        total += peak;
        ++typeCount;
    }
    if (total == 0) return peaks;

    const int budget = typeCount > EnemyCountThreshold ? LargePoolBudget : SmallPoolBudget;
    GameLogger::ReportToCrashReporter(
        fmt::format("[PoolSizing] {0} enemy types, peak total {1}, budget {2}", typeCount, total, budget), Tag);
    PoolSizes sizes;
    for (const auto& [enemyId, peak] : peaks) {
        sizes[enemyId] =
            peak < 1 ? 0 : CeilToInt(static_cast<float>(budget) * static_cast<float>(peak) / static_cast<float>(total));
        GameLogger::ReportToCrashReporter(
            fmt::format("[PoolSizing] {0}: peak {1} → pool {2}", enemyId, peak, sizes[enemyId]), Tag);
    }
    return sizes;
}

PoolSizes ElitePoolSizes(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    // Each wave or burst that names an elite brings one. Elites are tough enough to outlive many groups, so all of
    // them may be about at once.
    PoolSizes elites;
    for (const WaveConfig& wave : waves)
        if (wave.name != BossWaveName && !wave.eliteId.empty())
            ++elites[wave.eliteId + std::string(Enemy::EliteSuffix)];
    for (const TriggerEvent& trigger : triggers)
        if (!trigger.eliteEnemyId.empty()) ++elites[trigger.eliteEnemyId + std::string(Enemy::EliteSuffix)];
    return elites;
}

PoolSizes BuildEnemyPoolWithHalves(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    PoolSizes sizes = BuildEnemyPool(waves, triggers);
    const auto makeRoom = [&sizes](const PoolSizes& mostAbout) {
        for (const auto& [enemyId, most] : mostAbout) {
            int& size = sizes[enemyId];
            size = std::max(size, SaturatingMultiply(std::max(most, 0), 1 + HalvesOfASplit));
        }
    };
    makeRoom(PeaksOf(waves, triggers));
    makeRoom(ElitePoolSizes(waves, triggers));
    return sizes;
}

int MostEnemiesAbout(std::span<const WaveConfig> waves, std::span<const TriggerEvent> triggers) {
    int total = 0;
    for (const PoolSizes& mostAbout : {PeaksOf(waves, triggers), ElitePoolSizes(waves, triggers)})
        for (const auto& [enemyId, most] : mostAbout) total += std::max(most, 0);
    return total;
}

} // namespace vg::PoolSizingUtil
