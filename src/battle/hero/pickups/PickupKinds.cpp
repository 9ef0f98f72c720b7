/*
 * Ties each kind of pickup to its view, its movement settings and the request that reports its
 * collection, all in one table. Spawning finds the row by its kind. Collection has only the
 * entity, so it tries the rows until one recognises the component that the entity holds.
 */
#include "battle/hero/pickups/PickupKinds.h"

#include "combat/views/IViewSpawner.h"

namespace vg {
namespace {

template <class Component, class Request> bool TryRequest(World& world, Entity pickup, bool skipStatsUpdate) {
    if (!world.Has<Component>(pickup)) return false;
    Request request{pickup};
    // Only some requests have this field; for the others the line is dropped at compile time, so
    // one template serves every row.
    if constexpr (requires { request.skipStatsUpdate; }) request.skipStatsUpdate = skipStatsUpdate;
    world.Publish(request);
    return true;
}

struct PickupRow {
    std::string_view viewId;
    float attractionSpeed;
    float collectionThreshold;
    bool (*tryRequest)(World&, Entity, bool);
};

/// In the order of PickupKind.
constexpr PickupRow PickupRows[] = {
    {"xp", 10, 0.5f, TryRequest<XPComponent, CollectXPRequest>},
    {"collectable_coin", 15, 0.5f, TryRequest<CoinComponent, CollectCoinRequest>},
    {"collectable_wheel_coin", 12, 0.8f, TryRequest<CoinWheelComponent, CollectCoinWheelRequest>},
    {"collectable_meat", 10, 0.5f, TryRequest<MeatComponent, CollectMeatRequest>},
    {"collectable_magnet", 10, 0.5f, TryRequest<MagnetComponent, CollectMagnetRequest>},
    {"lucky_train_chest", 15, 0.5f, TryRequest<LuckyTrainChestComponent, CollectLuckyTrainChestRequest>},
    {"in_game_chest", 15, 0.5f, TryRequest<ChestComponent, CollectChestRequest>},
    {"collectable_bomb", 10, 0.5f, TryRequest<BombComponent, CollectBombRequest>},
};

} // namespace

Entity SpawnPickup(World& world, IViewSpawner& views, PickupKind kind, Vec2 position) {
    // The kind is a plain index here, so a new kind needs its row at the same position.
    const PickupRow& row = PickupRows[static_cast<std::size_t>(kind)];
    const Entity pickup = views.SpawnEntity(row.viewId, position);
    if (!pickup) return {};
    world.Set(pickup, MagnetMovementComponent{.currentPosition = position,
                                              .attractionSpeed = row.attractionSpeed,
                                              .collectionThreshold = row.collectionThreshold});
    return pickup;
}

void RequestCollection(World& world, Entity pickup, bool skipStatsUpdate) {
    // Stopping at the first match means one request at most per call. A pickup that has not been
    // given its contents matches no row, and nothing is published.
    for (const PickupRow& row : PickupRows)
        if (row.tryRequest(world, pickup, skipStatsUpdate)) return;
}

} // namespace vg
