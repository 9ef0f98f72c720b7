#include "battle/setup/GameModeEndSystem.h"

#include "battle/context/IBattleHud.h"
#include "battle/context/RunHandlers.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float CollectionCheckInterval = 0.1f;
constexpr float CollectionMaxDuration = 3;
constexpr float CollectionMagnetMultiplier = 100;

} // namespace

void GameModeEndSystem::OnUpdate(float deltaTime) {
    if (_finalized || _progress.IsEmpty()) return;
    const Entity hero = _hero.First();
    if (auto* collection = _world.Find<WinCollectionStateComponent>(hero))
        AdvanceCollection(hero, *collection, deltaTime);
    else if (IsTimeUp())
        Finalize();
    else if (AreWavesCleared())
        StartCollection();
}

bool GameModeEndSystem::IsTimeUp() const {
    const GameplayStateComponent* run = _runState.Single();
    return !_endsOnDuration.IsEmpty() && run && run->totalDuration > 0 && run->elapsedTime >= run->totalDuration;
}

bool GameModeEndSystem::AreWavesCleared() const {
    return !_endsWithWaves.IsEmpty() && _progress.Single()->allWavesComplete && _liveEnemies.IsEmpty();
}

void GameModeEndSystem::StartCollection() {
    const Entity hero = _hero.First();
    if (!hero) return Finalize();
    _deps.hud.BlockHUD();
    _world.Add<WinCollectionStateComponent>(hero);
    PullLootTo(hero);
}

void GameModeEndSystem::AdvanceCollection(Entity hero, WinCollectionStateComponent& collection, float deltaTime) {
    collection.collectionTimer += deltaTime;
    collection.lastCollectionCheck += deltaTime;
    if (collection.lastCollectionCheck >= CollectionCheckInterval) {
        collection.lastCollectionCheck = 0;
        if (collection.collectionTimer >= CollectionMaxDuration || AllCollectablesCollected())
            return CompleteCollection(hero);
    }
    PullLootTo(hero); // Again and again, for what the last deaths are still dropping.
}

void GameModeEndSystem::PullLootTo(Entity hero) {
    for (const Filter<>& kind : _loot)
        for (auto [pickup] : kind) _world.Add<MagnetableComponent>(pickup);
    _world.Add<MagnetPickupComponent>(hero).targetMultiplier = CollectionMagnetMultiplier;
}

bool GameModeEndSystem::AllCollectablesCollected() const { return std::ranges::all_of(_loot, &Filter<>::IsEmpty); }

void GameModeEndSystem::CompleteCollection(Entity hero) {
    _world.Set(hero, MagnetPickupComponent{});
    _world.Remove<WinCollectionStateComponent>(hero);
    _deps.hud.ReleaseHUD();
    Finalize();
}

void GameModeEndSystem::Finalize() {
    _finalized = true;
    _deps.gameEnd.SetResult(GameResult::Win);
}

} // namespace vg
