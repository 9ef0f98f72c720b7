/*
 * Turns the coin requests of each update into pickups, and pays for the coins that the hero has
 * reached. Single coins and bags both go through SpawnCoin, while collected coins and wheels both
 * go through TakePickup, so a second request for the same entity has no effect. A coin is credited
 * by publishing AddCoinsRequest with its value. A wheel pays nothing here: it only passes on the
 * selection that it was spawned with.
 */
#include "battle/hero/pickups/CoinSystem.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "base/signals/Router.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "combat/components/Hero.h"
#include "core/messages/AudioMessages.h"

namespace vg {
namespace {

constexpr float BagScatter = 0.5f;
// How far a coin may lie above a regular wave's pay and still be small, or below a boss's and still be big.
constexpr float SmallCoinMargin = 0.2f;
constexpr float BigCoinMargin = 0.1f;

} // namespace

void CoinSystem::OnUpdate(float) {
    for (const SpawnCoinRequest& request : _world.Consume<SpawnCoinRequest>())
        SpawnCoin(request.spawnPosition, request.coinValue, CalculateCoinCategory(request.coinValue));
    for (const SpawnMultipleCoinRequest& request : _world.Consume<SpawnMultipleCoinRequest>())
        for (const CoinBag& bag : request.bags) SpawnBag(request.spawnPosition, bag);
    CollectCoins();

    for (const SpawnCoinWheelRequest& request : _world.Consume<SpawnCoinWheelRequest>()) SpawnWheel(request);
    for (const CollectCoinWheelRequest& request : _world.Consume<CollectCoinWheelRequest>())
        CollectWheel(request.coinWheelEntity);
}

CoinType CoinSystem::CalculateCoinCategory(int coinValue) const {
    const WaveCoinProgressComponent* pay = _waveCoins.Single();
    // Without wave pay to measure against, a coin is medium. With 10 coins per regular wave and 50
    // per boss wave, 11 is small, 30 is medium and 46 is big. The small test comes first, so it
    // wins where the two ranges overlap.
    if (!pay) return CoinType::Medium;
    const auto value = static_cast<float>(coinValue);
    const auto regular = static_cast<float>(pay->coinsPerRegularWave);
    const auto boss = static_cast<float>(pay->coinsPerBossWave);
    if (value < regular * SmallCoinMargin + regular) return CoinType::Small;
    return value > boss - boss * BigCoinMargin ? CoinType::Big : CoinType::Medium;
}

void CoinSystem::SpawnCoin(Vec2 position, int coinValue, CoinType type) {
    // A coin whose view could not be spawned must not reach the run's total, or the total would
    // include coins that nobody can collect.
    if (!SpawnPickup(_world, _deps.views, PickupKind::Coin, position, CoinComponent{coinValue, type})) return;
    if (auto* progress = _progress.Single())
        progress->totalCoinsSpawned = SaturatingAdd(progress->totalCoinsSpawned, coinValue);
}

void CoinSystem::SpawnBag(Vec2 position, const CoinBag& bag) {
    for (int coin = 0; coin < bag.amount; ++coin) {
        const Vec2 scatter{_deps.random.Range(-BagScatter, BagScatter), _deps.random.Range(-BagScatter, BagScatter)};
        // The remainder is handed out one by one to the first coins, so the bag's value is kept
        // exactly: 10 in 3 coins gives 4, 3 and 3. An amount of zero never enters the loop, so
        // there is no division by zero.
        SpawnCoin(position + scatter, bag.value / bag.amount + (coin < bag.value % bag.amount ? 1 : 0), bag.type);
    }
}

void CoinSystem::CollectCoins() {
    bool hasCollected = false;
    for (const CollectCoinRequest& request : _world.Consume<CollectCoinRequest>()) {
        const auto* coin = TakePickup<CoinComponent>(_world, request.coinEntity);
        if (!coin) continue;
        _world.Publish(AddCoinsRequest{coin->value});
        hasCollected = true;
    }
    // Only the sound is throttled, as the coins were credited above. A silent collection leaves
    // the stored time alone, so a steady stream still sounds each time the interval has passed.
    if (!hasCollected || _world.Time() - _lastCoinCollectSoundTime <= CoinSoundThrottle) return;
    _lastCoinCollectSoundTime = _world.Time();
    _deps.router.Publish(PlaySfxEvent{SfxId::CoinCollect});
}

void CoinSystem::SpawnWheel(const SpawnCoinWheelRequest& request) {
    const Vec2 position = request.spawnPosition;
    SpawnPickup(_world, _deps.views, PickupKind::CoinWheel, position,
                CoinWheelComponent{request.coinAmount, request.selection});
    GameLogger::Log("COINWHEEL", "[CoinSystem] Spawned Coin Wheel with {} coins at ({:.2f}, {:.2f})",
                    request.coinAmount, position.x, position.y);
}

// The coins are paid by the event, when its wheel has stopped.
void CoinSystem::CollectWheel(Entity entity) {
    const auto* wheel = TakePickup<CoinWheelComponent>(_world, entity);
    if (!wheel) return;
    _deps.router.Publish(PlaySfxEvent{SfxId::CoinCollect});
    _deps.router.Publish(TriggerCoinWheelEvent{wheel->selection});
    GameLogger::Log("COINWHEEL", "[CoinSystem] Collected Coin Wheel with {} coins (index {})",
                    wheel->selection.SelectedAmount(), wheel->selection.selectedIndex);
}

} // namespace vg
