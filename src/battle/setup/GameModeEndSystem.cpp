/*
 * Watches a run for its win and reports the result to the game-end handler once. A win by time is
 * reported at once, while a win by cleared waves first pulls the remaining loot to the hero. That
 * sweep spans many updates: its state sits in a WinCollectionStateComponent on the hero, whose
 * presence sends OnUpdate to AdvanceCollection instead of DetectEnd. After Finalize the system
 * does nothing more.
 */
#include "battle/setup/GameModeEndSystem.h"

#include "battle/context/IBattleHud.h"
#include "battle/context/RunHandlers.h"

#include <algorithm>
#include <utility>

namespace vg {
namespace {

// Seconds between two looks at the remaining loot; the longest sweep below is in seconds too.
constexpr float CollectionCheckInterval = 0.1f;
constexpr float CollectionMaxDuration = 3;
constexpr float CollectionMagnetMultiplier = 100;

} // namespace

void GameModeEndSystem::OnUpdate(float deltaTime) {
    if (_finalized) return;
    if (_world.Has<WinCollectionStateComponent>(_hero.First())) return AdvanceCollection(deltaTime);
    bool collectLoot = false;
    const std::optional<GameResult> result = DetectEnd(collectLoot);
    if (!result) return;
    if (collectLoot)
        StartCollection(*result);
    else
        Finalize(*result);
}

std::optional<GameResult> GameModeEndSystem::DetectEnd(bool& collectLoot) const {
    collectLoot = false;
    // Neither end is looked at before the waves have begun.
    if (_progress.IsEmpty()) return std::nullopt;
    const GameplayStateComponent* run = _runState.Single();
    // Time is tested before waves, so a run that meets both ends at once finishes without a sweep.
    // A totalDuration of zero or less never ends the run; with 300, it ends on the first update
    // that finds elapsedTime at 300 or more.
    if (!_endsOnDuration.IsEmpty() && run && run->totalDuration > 0 && run->elapsedTime >= run->totalDuration)
        return GameResult::Win;
    // The last wave being complete is not enough, as its enemies may still be alive. Child
    // enemies, such as the katana's halves, are left out of _liveEnemies and do not hold the win
    // back.
    if (!_endsWithWaves.IsEmpty() && _progress.Single()->allWavesComplete && _liveEnemies.IsEmpty()) {
        collectLoot = true;
        return GameResult::Win;
    }
    return std::nullopt;
}

void GameModeEndSystem::StartCollection(GameResult result) {
    const Entity hero = _hero.First();
    // Without a hero there is nobody to pull the loot or carry the sweep's state, so the result
    // goes out at once.
    if (!hero) return Finalize(result);
    if (_world.Has<WinCollectionStateComponent>(hero)) return;
    // Kept until CompleteCollection, which runs in a later update and has no result of its own.
    _pendingResult = result;
    _deps.hud.BlockHUD();
    _world.Add<WinCollectionStateComponent>(hero);
    MarkXpCoinToMagnettable(hero);
}

void GameModeEndSystem::AdvanceCollection(float deltaTime) {
    const Entity hero = _hero.First();
    auto& collection = _world.Get<WinCollectionStateComponent>(hero);
    if (collection.collectionState != WinCollectionStateComponent::State::Collecting) return;
    collection.collectionTimer += deltaTime;
    collection.lastCollectionCheck += deltaTime;
    // The cap on the sweep is tested only on these checks, so it can overrun a little. With
    // updates of 0.07 s a check falls every 0.14 s, and the cap of 3 s is noticed at 3.08 s.
    if (collection.lastCollectionCheck >= CollectionCheckInterval) {
        collection.lastCollectionCheck = 0;
        if (AllCollectablesCollected(collection.collectionTimer)) return CompleteCollection();
    }
    MarkXpCoinToMagnettable(hero); // Again and again, for what the last deaths are still dropping.
}

void GameModeEndSystem::MarkXpCoinToMagnettable(Entity hero) {
    for (const Filter<>& kind : _loot)
        for (auto [pickup] : kind) _world.Add<MagnetableComponent>(pickup);
    _world.Add<MagnetPickupComponent>(hero).targetMultiplier = CollectionMagnetMultiplier;
}

/// Or the sweep has lasted long enough.
bool GameModeEndSystem::AllCollectablesCollected(float collectionTimer) const {
    return collectionTimer >= CollectionMaxDuration || std::ranges::all_of(_loot, &Filter<>::IsEmpty);
}

void GameModeEndSystem::CompleteCollection() {
    const Entity hero = _hero.First();
    auto* collection = _world.Find<WinCollectionStateComponent>(hero);
    if (!collection || collection->collectionState == WinCollectionStateComponent::State::Complete) return;
    collection->collectionState = WinCollectionStateComponent::State::Complete;
    // The magnet goes back to its default values but stays on the hero.
    if (auto* magnet = _world.Find<MagnetPickupComponent>(hero)) *magnet = MagnetPickupComponent{};
    _world.Remove<WinCollectionStateComponent>(hero);
    _deps.hud.ReleaseHUD();
    Finalize(_pendingResult);
}

void GameModeEndSystem::Finalize(GameResult result) {
    // The flag is set before the handler is called, so a second call returns here and the result
    // is set only once.
    if (std::exchange(_finalized, true)) return;
    _deps.gameEnd.SetResult(result);
}

} // namespace vg
