/*
 * Splits the chapter's coin total into shares on the first update, then pays them out as groups
 * complete. Each update takes in enemy deaths before completions, so a group ended by kills pays
 * at the newest death. A group ended by time leaves its share pending until a later death gives it
 * a place. Drop adds what it pays to coinsAwardedSoFar, and the last group gets the total less
 * that sum, which also evens out what rounding left over.
 */
#include "battle/setup/waves/WaveCoinRewardSystem.h"

#include "base/math/Math.h"
#include "base/math/Random.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/BaseWaveGameMode.h"
#include "combat/components/Pickups.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace vg {
namespace {

constexpr float ChapterStartCoinPercentage = 0.2f;
constexpr float BossCoinPercentage = 0.3f;
constexpr float RegularCoinPercentage = 0.5f;

// Rounds down twice, before and after the division: 105 coins at 0.3 for 2 groups give 31, then
// 15. No groups give 0 instead of a division by zero.
int Share(int total, float percentage, int groups) {
    return groups > 0 ? FloorToInt(std::floor(static_cast<float>(total) * percentage) / static_cast<float>(groups)) : 0;
}

} // namespace

Vec2 DrawStartingCoinPosition(Random& random) { return {0, random.Range(6.f, 8.f)}; }

void WaveCoinRewardSystem::Distribute() {
    const int total = _deps.mode.GetItemWeight().win;
    std::vector<int> groups;
    std::ranges::copy_if(_deps.waves.Groups(), std::back_inserter(groups), [](int group) { return group >= 1; });
    // Distribute runs once, so a battle that stops here has no coins to its end. The progress
    // component must therefore exist by this system's first update.
    if (total <= 0 || groups.empty() || Filter<EnhancedWaveProgressComponent>(_world).IsEmpty()) return;

    const int groupCount = static_cast<int>(groups.size());
    const int bossCount =
        static_cast<int>(std::ranges::count_if(groups, [this](int group) { return IsBossGroup(group); }));
    _coins = &_world.Set(
        _world.Create(),
        WaveCoinProgressComponent{.chapterTotalCoins = total,
                                  .coinsPerRegularWave = Share(total, RegularCoinPercentage, groupCount - bossCount),
                                  .coinsPerBossWave = Share(total, BossCoinPercentage, bossCount),
                                  .totalWaves = groupCount,
                                  .immediateCoinsAwarded = Share(total, ChapterStartCoinPercentage, 1)});

    const GameplayStateComponent* run = Filter<GameplayStateComponent>(_world).Single();
    if (!run || !run->isRestoredSession || run->restoredWaveCount < 1)
        return Drop(_coins->immediateCoinsAwarded, DrawStartingCoinPosition(_deps.random));

    // The group in which the run resumes has yet to be paid.
    _coins->completedWaveCount = run->restoredWaveCount - 1;
    // Counted without a drop, as if paid before the restore. With 100 coins, three regular groups
    // and one boss group, resuming in group 3 gives 20 + 16 + 16 = 52.
    _coins->coinsAwardedSoFar = _coins->immediateCoinsAwarded;
    for (int group = 1; group <= _coins->completedWaveCount; ++group) _coins->coinsAwardedSoFar += ShareOf(group);
}

void WaveCoinRewardSystem::OnUpdate(float) {
    const auto deaths = _world.Consume<CoinSpawnTriggerRequest>();
    if (!deaths.empty()) {
        _lastEnemyDeathPosition = deaths.back().spawnPosition;
        _hasNewPositionSincePending = true;
    }
    if (!std::exchange(_initialized, true)) Distribute();
    if (!_coins) return;

    for (const WaveCompletedRequest& completion : _world.Consume<WaveCompletedRequest>()) Complete(completion);
    // A group that ran out of time pays where the next enemy dies.
    if (_coins->hasPendingCoins && _coins->pendingCoinAmount > 0 && _hasNewPositionSincePending) {
        _coins->hasPendingCoins = _hasNewPositionSincePending = false;
        Drop(std::exchange(_coins->pendingCoinAmount, 0), _lastEnemyDeathPosition);
    }
}

bool WaveCoinRewardSystem::IsBossGroup(int waveGroup) const {
    const WaveConfig* first = _deps.waves.GetWaveConfig(waveGroup);
    return first && first->name == BossWaveName;
}

int WaveCoinRewardSystem::ShareOf(int waveGroup) const {
    return IsBossGroup(waveGroup) ? _coins->coinsPerBossWave : _coins->coinsPerRegularWave;
}

void WaveCoinRewardSystem::Complete(const WaveCompletedRequest& completion) {
    // In that same battle a boss group at the end pays 100 - 68 = 32 rather than its share of 30.
    const bool isLast = ++_coins->completedWaveCount >= _coins->totalWaves;
    const int amount = isLast ? std::max(0, _coins->chapterTotalCoins - _coins->coinsAwardedSoFar)
                              : ShareOf(completion.completedWaveGroup);
    if (completion.completedByKills) {
        // The remainder includes any share that is still waiting, which must not fall a second time.
        if (isLast) _coins->hasPendingCoins = false;
        Drop(amount, _lastEnemyDeathPosition);
    } else if (completion.completedByDuration) {
        _coins->hasPendingCoins = true;
        // Replaces a share that is still waiting. That one was never added to coinsAwardedSoFar,
        // so it comes back in the last group's remainder.
        _coins->pendingCoinAmount = amount;
        // Deaths up to and including this update don't count, so the coins wait for an enemy that
        // dies after the group has ended.
        _hasNewPositionSincePending = false;
    }
}

void WaveCoinRewardSystem::Drop(int amount, Vec2 position) {
    if (amount < 1) return;
    _coins->coinsAwardedSoFar += amount;
    _world.Publish(SpawnCoinRequest{position, amount});
}

} // namespace vg
