/*
 * Stretches or shrinks a new boss's health by how long the hero would need to kill it.
 * MultiplierFor turns the hero's current stats into an expected fight length,
 * MultiplierForDuration turns that into a factor, and OnUpdate writes the result to both current
 * and maximum health.
 */
#include "battle/setup/bosses/DynamicBossHpSystem.h"

#include "base/log/GameLogger.h"
#include "config/tuning/GameplayConfig.h"

#include <algorithm>

namespace vg {
namespace {

// With bounds of 20 and 60 seconds, an expected 10 gives 20 / 10 = 2 and an expected 120 gives 60
// / 120 = 0.5, each held to its configured limit.
float MultiplierForDuration(const GameplayConfig& config, float seconds) {
    if (seconds <= config.dynamicBossMinDuration)
        return std::min(config.dynamicBossMaxHpMultiplier, config.dynamicBossMinDuration / seconds);
    if (seconds >= config.dynamicBossMaxDuration)
        return std::max(config.dynamicBossMinHpMultiplier, config.dynamicBossMaxDuration / seconds);
    return 1;
}

} // namespace

void DynamicBossHpSystem::OnUpdate(float) {
    for (auto [boss, fresh, health, initial] : _freshBosses) {
        if (!fresh.metadata.waveMetaData.isBoss) continue;
        const float multiplier = MultiplierFor(health.amount);
        if (Approximately(multiplier, 1)) continue;

        // Rounding up keeps a positive factor from taking a tiny boss to zero: 0.5 x 1 stays 1.
        const auto scaled = SaturatingCast<std::int64_t>(
            std::ceil(static_cast<double>(multiplier) * static_cast<double>(initial.maxHealth)));
        GameLogger::Log("BOSS", "Applied dynamic HP: {0} -> {1} (x{2:.2f})", initial.maxHealth, scaled, multiplier);
        health.amount = initial.maxHealth = scaled;
    }
}

float DynamicBossHpSystem::MultiplierFor(std::int64_t bossHealth) const {
    if (_hero.IsEmpty()) return 1;
    const auto [hero, damage, fireRate, critChance, critDamage] = *_hero.begin();
    // Either value at zero would make the division below meaningless.
    if (damage.effective < 1 || fireRate.effective <= 0) return 1;

    // A chance of 0.25 with doubled critical damage averages 0.25 x (2 - 1) + 1 = 1.25.
    const float critFactor = std::min(critChance.effective, 1.f) * (critDamage.effective - 1) + 1;
    const float damagePerSecond = fireRate.effective * static_cast<float>(damage.effective) * critFactor;
    const float duration = static_cast<float>(bossHealth) / damagePerSecond;
    const float multiplier = MultiplierForDuration(_config, duration);
    GameLogger::Log("BOSS",
                    "Dynamic Boss HP: TotalHP={0}, PlayerDPS={1:.0f} (Dmg={2} x FR={3:.1f} x Crit={4:.2f}), "
                    "ExpectedDuration={5:.1f}s, Multiplier={6:.2f}, Config=[{7:.0f}-{8:.0f}s, {9:.1f}x-{10:.1f}x]",
                    bossHealth, damagePerSecond, damage.effective, fireRate.effective, critFactor, duration, multiplier,
                    _config.dynamicBossMinDuration, _config.dynamicBossMaxDuration, _config.dynamicBossMinHpMultiplier,
                    _config.dynamicBossMaxHpMultiplier);
    return multiplier;
}

} // namespace vg
