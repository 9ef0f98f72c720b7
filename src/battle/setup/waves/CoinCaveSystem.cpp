/*
 * Shares out a fixed coin reward among the enemies of successive waves. When a wave is activated,
 * its budget is worked out and stored on the wave's entity; freshly spawned enemies then look that
 * budget up through their metadata and become golden if they are due coins. A running total of
 * allocated coins limits what later regular waves may promise, while a boss wave is reckoned from
 * the coins that were really spawned. The wheel spawned at the start is not charged to this total.
 */
#include "battle/setup/waves/CoinCaveSystem.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/setup/waves/WaveCoinRewardSystem.h"
#include "config/tuning/CoinCaveTuning.h"

#include <algorithm>

namespace vg {
namespace {

/// The wheel's segments, as fractions of the cave's reward.
constexpr std::array WheelShares{0.05f, 0.25f, 0.075f, 0.125f, 0.075f, 0.125f, 0.05f, 1.25f};

} // namespace

// The shares are weights and need not add up to 1. With value 100, shares 5, 3 and 2 for big,
// medium and small, and counts 0, 2 and 5, the sizes get 0, 30 and 20. The missing 50 goes to
// medium, so the result is 2 medium coins worth 80 together and 5 small ones worth 20.
CoinBags SplitIntoBags(int value, const CoinDropConfig& drop) {
    const float allShares = drop.smallShare + drop.mediumShare + drop.bigShare;
    if (allShares <= 0) return {};
    const auto bagOf = [&](int count, float share, CoinType type) {
        return CoinBag{count, count >= 1 ? RoundToInt(share * static_cast<float>(value) / allShares) : 0, type};
    };
    std::array sizes{bagOf(drop.bigCount, drop.bigShare, CoinType::Big),
                     bagOf(drop.mediumCount, drop.mediumShare, CoinType::Medium),
                     bagOf(drop.smallCount, drop.smallShare, CoinType::Small)};

    // The largest size in use makes up for the rounding.
    const int rounded = sizes[0].value + sizes[1].value + sizes[2].value;
    sizes[drop.bigCount >= 1 ? 0 : drop.mediumCount >= 1 ? 1 : 2].value += value - rounded;

    CoinBags bags;
    // A bag never holds more coins than its value: 5 coins for a value of 3 become 3 coins.
    for (const CoinBag& size : sizes)
        if (size.value > 0) bags.push_back({std::min(size.value, size.amount), size.value, size.type});
    return bags;
}

CoinCaveSystem::CoinCaveSystem(Deps deps) : System(deps.world), _deps(deps), _totalCoinReward(deps.mode.CoinReward()) {}

void CoinCaveSystem::OnAwake() {
    if (_totalCoinReward < 1) return;
    // The winning segment is drawn here, before the wheel is shown. With a reward of 200, the 0.25
    // segment is worth 50 and the 1.25 segment 250, more than the reward itself.
    CoinWheelSelection wheel{.selectedIndex = _deps.random.Range(0, static_cast<int>(WheelShares.size()))};
    std::ranges::transform(WheelShares, wheel.options.begin(),
                           [this](float share) { return FloorToInt(static_cast<float>(_totalCoinReward) * share); });

    _world.Publish(SpawnCoinWheelRequest{DrawStartingCoinPosition(_deps.random), wheel.SelectedAmount(), wheel});
    GameLogger::Log("COINWHEEL", "[CoinCave] Spawned Coin Wheel worth {0} (index {1}), remaining budget: {2}",
                    wheel.SelectedAmount(), wheel.selectedIndex, RemainingBudget());
}

void CoinCaveSystem::OnUpdate(float) {
    // Budgets come before enemies, so that an enemy spawned in the same update as its wave's
    // activation finds the budget in place.
    for (const auto [waveEntity] : _world.Consume<WaveActivatedRequest>()) {
        const auto& wave = _world.Get<EnhancedWaveStateComponent>(waveEntity);
        if (wave.IsBoss())
            BudgetBossWave(waveEntity);
        else
            BudgetRegularWave(waveEntity, wave);
    }
    for (auto [enemy, fresh] : _freshEnemies)
        if (auto* budget = _world.Find<CoinCaveWaveComponent>(fresh.metadata.waveMetaData.waveEntityId))
            HandOutCoins(enemy, fresh.metadata, *budget);
}

// Counted from what has really fallen, so the coins of golden enemies that never came end up here.
void CoinCaveSystem::BudgetBossWave(Entity waveEntity) {
    const EnhancedWaveProgressComponent* progress = _progress.Single();
    const int value = _totalCoinReward - (progress ? progress->totalCoinsSpawned : 0);
    if (value < 1) return;
    // The total can pass the reward here, as coins allocated earlier but not spawned are promised
    // again. RemainingBudget then turns negative, and a later regular wave gets no golden enemies.
    _totalCoinsAllocated += value;
    _world.Set(waveEntity, CoinCaveWaveComponent{.bossCoinValue = value});
}

void CoinCaveSystem::BudgetRegularWave(Entity waveEntity, const EnhancedWaveStateComponent& wave) {
    const int waveBudget = Affordable(wave.coinWeight);
    // Capped by the budget so that each golden enemy is worth at least 1 coin. With 40 kills, a
    // share of 0.1 and a budget of 30, there are 4 golden enemies worth 7 each.
    const int goldenCount = std::min(
        RoundToInt(_deps.config.goldenEnemyPercentage * static_cast<float>(wave.enemyKillsRequired)), waveBudget);
    if (goldenCount < 1) return;

    CoinCaveWaveComponent& budget =
        _world.Set(waveEntity, CoinCaveWaveComponent{.targetGoldenCount = goldenCount,
                                                     .totalEnemySlots = wave.enemyKillsRequired,
                                                     .coinValuePerGolden = waveBudget / goldenCount});
    // Charges what is really promised, 28 of the 30 in that example; the remainder of the division
    // stays available to later waves.
    _totalCoinsAllocated += goldenCount * budget.coinValuePerGolden;
    // Worked out after the golden coins are charged, so it is capped by what they leave.
    budget.eliteCoinValue = std::max(0, Affordable(wave.eliteCoinWeight));
    _totalCoinsAllocated += budget.eliteCoinValue;
}

int CoinCaveSystem::Affordable(float weight) const {
    return std::min(FloorToInt(static_cast<float>(_totalCoinReward) * weight), RemainingBudget());
}

// The boss test comes first, so a boss that is also elite gets the boss's value. Values that the
// wave's budget does not set stay 0, and MakeGolden ignores them.
void CoinCaveSystem::HandOutCoins(Entity enemy, const EnemySpawnMetadata& metadata, CoinCaveWaveComponent& budget) {
    if (metadata.waveMetaData.isBoss)
        MakeGolden(enemy, budget.bossCoinValue, _deps.config.bossDrop);
    else if (metadata.isElite)
        MakeGolden(enemy, budget.eliteCoinValue, _deps.config.eliteDrop);
    else if (DrawGolden(budget))
        MakeGolden(enemy, budget.coinValuePerGolden, _deps.config.regularDrop);
}

// Selection sampling: exactly the target number of the wave's enemies are chosen, each as likely as any other.
bool CoinCaveSystem::DrawGolden(CoinCaveWaveComponent& budget) {
    const int wanted = budget.targetGoldenCount - budget.goldenSpawnedCount;
    // Counts the enemy whether or not it is chosen. With 4 wanted among 40 the first has a chance
    // of 4/40; if it is chosen, the next has 3/39. Once as many are wanted as there are slots
    // left, the chance is 1.
    const int slotsLeft = budget.totalEnemySlots - budget.processedEnemyCount++;
    if (wanted < 1 || slotsLeft < 1 || !_deps.random.Chance(static_cast<float>(wanted) / static_cast<float>(slotsLeft)))
        return false;
    ++budget.goldenSpawnedCount;
    return true;
}

void CoinCaveSystem::MakeGolden(Entity enemy, int value, const CoinDropConfig& drop) {
    if (value < 1) return;
    _world.Add<GoldenEnemyTagComponent>(enemy);
    // The bags replace the ordinary drop; otherwise the enemy would carry both.
    _world.Remove<DropCoinComponent>(enemy);
    _world.Set(enemy, DropMultipleCoinComponent{SplitIntoBags(value, drop)});
}

} // namespace vg
