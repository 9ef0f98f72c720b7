/*
 * Follows the chests from the boss that will drop them to the tally of those collected.
 * AssignChests writes a count and a tier on a freshly spawned boss, and a drop request is later
 * split into one spawn request per chest. A collected chest raises the counter of its tier, once
 * only, since TakePickup refuses a chest that was already taken. The counters live in a single
 * component on an entity that the constructor creates.
 */
#include "battle/hero/pickups/InGameChestSystem.h"

#include "base/math/Random.h"
#include "base/text/StringUtils.h"
#include "battle/context/ActiveWaves.h"
#include "battle/context/BaseWaveGameMode.h"
#include "battle/hero/pickups/PickupKinds.h"
#include "combat/components/Waves.h"

#include <algorithm>

namespace vg {
namespace {

constexpr float MinScatter = 1.5f;
constexpr float MaxScatter = 3;
// Seconds that a chest lies where it fell, before it flies to the hero by itself.
constexpr float MinRest = 0.4f;
constexpr float MaxRest = 0.6f;

struct TierRow {
    std::string_view name;
    // A pointer to member lets Count pick the counter by the tier's index, without a switch.
    int ChestCollectionComponent::* collected;
};

/// In the order of ChestTier.
constexpr TierRow TierRows[] = {{"chest_common", &ChestCollectionComponent::normalCollected},
                                {"chest_good", &ChestCollectionComponent::goodCollected},
                                {"chest_rare", &ChestCollectionComponent::rareCollected},
                                {"chest_epic", &ChestCollectionComponent::epicCollected}};

// Case is ignored, and a name that matches no row falls back to the normal tier.
ChestTier TierNamed(std::string_view name) {
    for (std::size_t tier = 0; tier < std::size(TierRows); ++tier)
        if (StringUtils::EqualsIgnoreCase(name, TierRows[tier].name)) return static_cast<ChestTier>(tier);
    return ChestTier::Normal;
}

} // namespace

// The reference to the tally is kept for the life of the system, so its entity must not be
// destroyed before then.
InGameChestSystem::InGameChestSystem(Deps deps)
    : System(deps.world), _deps(deps), _collection(_world.Add<ChestCollectionComponent>(_world.Create())) {}

void InGameChestSystem::OnUpdate(float) {
    for (auto [boss, fresh] : _freshBosses) AssignChests(boss, fresh.metadata.waveMetaData.waveEntityId);
    for (const DropChestRequest& drop : _world.Consume<DropChestRequest>()) Scatter(drop);
    for (const SpawnChestRequest& request : _world.Consume<SpawnChestRequest>()) SpawnChest(request);
    for (const CollectChestRequest& request : _world.Consume<CollectChestRequest>())
        if (const auto* chest = TakePickup<ChestComponent>(_world, request.chestEntity)) Count(chest->tier);
}

// What doesn't divide evenly goes to the last boss.
void InGameChestSystem::AssignChests(Entity boss, Entity wave) {
    const ItemWeight& chapter = _deps.mode.GetItemWeight();
    const auto* state = _world.Find<EnhancedWaveStateComponent>(wave);
    const std::span<const int> bossGroups = _deps.waves.BossGroups();
    // The binary search relies on the boss groups being in ascending order. A hit also proves that
    // the list isn't empty, which the division by its size and the call to back() below depend on.
    if (!state || chapter.chestTotalCount <= 0 || !std::ranges::binary_search(bossGroups, state->waveGroup)) return;

    // With 7 chests and 3 boss groups, the share is 2 and the rest is 1, so the groups get 2, 2
    // and 3. With 2 chests they get 0, 0 and 2.
    const auto [share, rest] = std::div(chapter.chestTotalCount, static_cast<int>(bossGroups.size()));
    const int count = share + (state->waveGroup == bossGroups.back() ? rest : 0);
    const ChestTier tier = TierNamed(chapter.chestTier);
    // A worm keeps its chests in its own component; any other boss gets a DropChestComponent.
    if (auto* worm = _world.Find<BouncerWormComponent>(boss)) {
        worm->dropChestCount = count;
        worm->dropChestTier = tier;
    } else {
        _world.Set(boss, DropChestComponent{tier, count});
    }
}

void InGameChestSystem::Scatter(const DropChestRequest& drop) {
    for (int chest = 0; chest < drop.count; ++chest) {
        const Vec2 way = _deps.random.InsideUnitCircle();
        _world.Publish(SpawnChestRequest{drop.position + way * _deps.random.Range(MinScatter, MaxScatter), drop.tier});
    }
}

void InGameChestSystem::SpawnChest(const SpawnChestRequest& request) {
    const Entity chest =
        SpawnPickup(_world, _deps.views, PickupKind::Chest, request.spawnPosition, ChestComponent{request.tier});
    if (!chest) return;
    auto& movement = _world.Get<MagnetMovementComponent>(chest);
    // CollectableSystem skips its radius test for a forced pickup, so the chest comes from any
    // distance once the timer has run out. This has to follow SpawnPickup, which sets the movement
    // component.
    movement.forceRetreat = true;
    movement.forceRetreatDelayTimer = _deps.random.Range(MinRest, MaxRest);
}

// The tier is used as an index unchecked, so a new tier needs its own row in TierRows.
void InGameChestSystem::Count(ChestTier tier) { ++(_collection.*TierRows[static_cast<std::size_t>(tier)].collected); }

} // namespace vg
