#pragma once

#include "combat/components/Lifecycle.h"
#include "combat/components/Pickups.h"
#include "engine/ecs/World.h"

namespace vg {

class IViewSpawner;

/// The things that lie on the ground for the hero to collect.
enum class PickupKind { Xp, Coin, CoinWheel, Meat, Magnet, LuckyTrainChest, Chest, Bomb };

/// Puts a pickup on the ground, ready to be pulled in. The null entity when its view is missing.
Entity SpawnPickup(World& world, IViewSpawner& views, PickupKind kind, Vec2 position);

/// The same, with what the pickup holds.
template <class Component>
Entity SpawnPickup(World& world, IViewSpawner& views, PickupKind kind, Vec2 position, Component contents) {
    const Entity pickup = SpawnPickup(world, views, kind, position);
    if (pickup) world.Set(pickup, std::move(contents));
    return pickup;
}

/// Tells the system of the pickup's kind that the hero has reached it.
void RequestCollection(World& world, Entity pickup, bool skipStatsUpdate);

/// Uses a pickup up, and returns what it held. Null when it was used up before: no pickup counts twice.
template <class Component> [[nodiscard]] const Component* TakePickup(World& world, Entity pickup) {
    const Component* contents = world.Find<Component>(pickup);
    if (!contents || world.Has<IsDestroyedComponent>(pickup)) return nullptr;
    world.Add<IsDestroyedComponent>(pickup);
    return contents;
}

} // namespace vg
