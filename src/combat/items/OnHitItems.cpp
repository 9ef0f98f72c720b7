#include "combat/items/OnHitItems.h"

#include "combat/components/Areas.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Orbitals.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/items/ItemOrbitalMap.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg {

namespace {

constexpr float StartingVampireHeal = 0.002f;
constexpr float KatanaBabyMultiplier = 0.5f;
constexpr float DefaultCorpseExplosionDamage = 0.1f;
constexpr float FirstStrikeDelay = 2;

/// Keeps a component on the owner for as long as it has an item.
struct ItemMirror {
    World& world;
    Entity owner;
    std::span<const std::string> itemIds;

    /// Other systems change the component from there on.
    template <class T> void Start(std::string_view itemId, T initial) const {
        if (!Owns(itemId))
            world.Remove<T>(owner);
        else if (!world.Has<T>(owner))
            world.Set(owner, initial);
    }
    template <class T> void Rewrite(std::string_view itemId, T value) const {
        if (Owns(itemId))
            world.Set(owner, value);
        else
            world.Remove<T>(owner);
    }
    bool Owns(std::string_view itemId) const { return std::ranges::find(itemIds, itemId) != itemIds.end(); }
};

float CorpseExplosionDamage(const World& world, Entity owner) {
    const auto* amulet = world.Find<AmuletComponent>(owner);
    return amulet && amulet->corpseExplosionDamagePercent > 0 ? amulet->corpseExplosionDamagePercent
                                                              : DefaultCorpseExplosionDamage;
}

void SyncElements(const ItemMirror& items, const GameplayConfig& config) {
    const ElementalItems held = ReadElementalItems(items.itemIds);
    const ElementalValueResolver resolver{items.world, items.owner, config, held};
    const BurningValues burning = resolver.ResolveBurning();
    items.Rewrite("item_burning_bullets", BurningBulletsComponent{burning});
    items.Rewrite("item_fire_orbital", BurningOrbitalComponent{burning});

    const FreezingValues freezing = resolver.ResolveFreezing();
    items.Rewrite("item_freezing_bullets", FreezingBulletsComponent{freezing});
    items.Rewrite("item_frozen_orbital", FreezingOrbitalComponent{freezing});

    const ShockingValues shocking = resolver.ResolveShocking();
    items.Rewrite("item_shocking_bullets", ShockingBulletsComponent{shocking});
    items.Rewrite("item_lightning_orbital", ShockingOrbitalComponent{shocking});

    const PoisonValues poison = resolver.ResolvePoison();
    items.Rewrite("item_poison_bullets", PoisonousBulletsComponent{poison});
    items.Rewrite("item_poison_orbital", PoisonOrbitalComponent{poison});

    if (held.leading != ElementalType::None) items.world.Set(items.owner, ActiveElementalComponent{held.leading});
}

} // namespace

void SyncOnHitItems(World& world, Entity owner, std::span<const std::string> itemIds, const GameplayConfig& config) {
    const ItemMirror items{world, owner, itemIds};
    items.Start("item_vampire", VampireComponent{StartingVampireHeal});
    items.Start("item_katana", KatanaComponent{KatanaBabyMultiplier});
    // Rewritten, because an item that the run starts with is here a frame before the amulet is.
    items.Rewrite("item_corpse_explosion", CorpseExplosionComponent{CorpseExplosionDamage(world, owner)});
    items.Start("item_purge", PurgeComponent{});
    items.Start("item_lightning_strike", LightningBulletsComponent{FirstStrikeDelay});
    items.Start("item_meteor", MeteorBulletsComponent{FirstStrikeDelay});
    items.Rewrite("item_shield_orbital", ShieldOrbitalComponent{.isActive = true});
    items.Start(ItemOrbitalMap::EnhancedOrbitalsItemId, EnhancedOrbitalsComponent{});
    SyncElements(items, config);
}

} // namespace vg
