/*
 * Keeps an owner's on-hit components in step with the items it holds. `HeldKinds` boils the items
 * down to a bit mask with one number per kind, and `ItemMirror` uses it to add, overwrite or
 * remove the component of each kind. `SyncOnHitItems` can be called again whenever the items
 * change, and an empty list removes every component that is tied to a kind. `Start` is for
 * components whose state must survive such a call, `Rewrite` for those whose values are worked out
 * afresh.
 */
#include "combat/items/OnHitItems.h"

#include "combat/components/Areas.h"
#include "combat/components/Elements.h"
#include "combat/components/Gear.h"
#include "combat/components/Hero.h"
#include "combat/components/Orbitals.h"
#include "combat/elements/ElementalValueResolver.h"
#include "combat/items/ItemOrbitalMap.h"
#include "config/tables/ItemRows.h"
#include "engine/ecs/World.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>

namespace vg {

namespace {

/// The kinds of effect on a hit that the owner's items have, and each kind's number, from the first of them that has
/// it. An item's bullet element and its orbitals' effect bring their kinds too, which take no number.
class HeldKinds {
public:
    explicit HeldKinds(std::span<const Item* const> items) {
        for (const Item* item : items) {
            // Goes first, so that an item's own number isn't displaced by the 0 that its bullets
            // or orbitals would bring for the same kind.
            Add(item->onHit, item->onHitValue);
            Add(OfBullets(item->bulletElement), 0);
            Add(OfOrbitals(item->orbitalEffect), 0);
        }
    }
    bool Has(EnemyDamageType kind) const { return (_mask & static_cast<std::uint32_t>(kind)) != 0; }
    // `kind` must be a single bit, whose position is the slot: a kind of 8 reads slot 3. `None`
    // has no slot, since counting the zeros of 0 gives 32, one past the end. A kind that isn't
    // held reads as 0.
    float ValueOf(EnemyDamageType kind) const {
        return _values[static_cast<std::size_t>(std::countr_zero(static_cast<std::uint32_t>(kind)))];
    }

private:
    static EnemyDamageType OfBullets(ElementalType element) {
        switch (element) {
        case ElementalType::None: break;
        case ElementalType::Burning: return EnemyDamageType::Burning;
        case ElementalType::Freezing: return EnemyDamageType::Freezing;
        case ElementalType::Shocking: return EnemyDamageType::Shocking;
        case ElementalType::Poison: return EnemyDamageType::Poison;
        }
        // An element without a kind ends here, and `Add` ignores `None`.
        return EnemyDamageType::None;
    }
    static EnemyDamageType OfOrbitals(OrbitalEffectType effect) {
        switch (effect) {
        case OrbitalEffectType::None: break;
        case OrbitalEffectType::Fire: return EnemyDamageType::BurningOrbital;
        case OrbitalEffectType::Frost: return EnemyDamageType::FreezingOrbital;
        case OrbitalEffectType::Shock: return EnemyDamageType::ShockingOrbital;
        case OrbitalEffectType::Poison: return EnemyDamageType::PoisonOrbital;
        case OrbitalEffectType::Shield: return EnemyDamageType::ShieldOrbital;
        }
        return EnemyDamageType::None;
    }
    /// The first item of a kind gives its number.
    void Add(EnemyDamageType kind, float value) {
        const auto bit = static_cast<std::uint32_t>(kind);
        // Skips `None` and any kind already seen, which is what makes the order of the items
        // matter.
        if (bit == 0 || (_mask & bit) != 0) return;
        _mask |= bit;
        _values[static_cast<std::size_t>(std::countr_zero(bit))] = value;
    }

    std::uint32_t _mask = 0;
    std::array<float, 32> _values{};
};

/// Keeps a component on the owner for as long as it holds an item of its kind.
struct ItemMirror {
    World& world;
    Entity owner;
    HeldKinds held;

    /// Other systems change the component from there on.
    template <class T> void Start(EnemyDamageType kind, T initial) const {
        if (!held.Has(kind))
            world.Remove<T>(owner);
        else if (!world.Has<T>(owner))
            world.Set(owner, initial);
    }
    // For values that may change while the item is held. Whatever the component held before is
    // lost, so it must carry no running state.
    template <class T> void Rewrite(EnemyDamageType kind, T value) const {
        if (held.Has(kind))
            world.Set(owner, value);
        else
            world.Remove<T>(owner);
    }
};

/// The amulet's share, or else the item's own.
float CorpseExplosionDamage(const ItemMirror& items) {
    const auto* amulet = items.world.Find<AmuletComponent>(items.owner);
    // The amulet changes only the size of the share. Without an item of this kind `Rewrite`
    // removes the component, whatever the amulet says.
    return amulet && amulet->corpseExplosionDamagePercent > 0 ? amulet->corpseExplosionDamagePercent
                                                              : items.held.ValueOf(EnemyDamageType::CorpseExplosion);
}

void SyncElements(const ItemMirror& items, const ElementalItems& held, const GameplayConfig& config) {
    const ElementalValueResolver resolver{items.world, items.owner, config, held};
    // Resolved once and given to both bullets and orbitals, so the two burn alike. This happens
    // even when neither kind is held, and `Rewrite` then drops the result. The other three
    // elements work the same way.
    const BurningValues burning = resolver.ResolveBurning();
    items.Rewrite(EnemyDamageType::Burning, BurningBulletsComponent{burning});
    items.Rewrite(EnemyDamageType::BurningOrbital, BurningOrbitalComponent{burning});

    const FreezingValues freezing = resolver.ResolveFreezing();
    items.Rewrite(EnemyDamageType::Freezing, FreezingBulletsComponent{freezing});
    items.Rewrite(EnemyDamageType::FreezingOrbital, FreezingOrbitalComponent{freezing});

    const ShockingValues shocking = resolver.ResolveShocking();
    items.Rewrite(EnemyDamageType::Shocking, ShockingBulletsComponent{shocking});
    items.Rewrite(EnemyDamageType::ShockingOrbital, ShockingOrbitalComponent{shocking});

    const PoisonValues poison = resolver.ResolvePoison();
    items.Rewrite(EnemyDamageType::Poison, PoisonousBulletsComponent{poison});
    items.Rewrite(EnemyDamageType::PoisonOrbital, PoisonOrbitalComponent{poison});

    // With no leading element, the component is left as it is.
    if (held.leading != ElementalType::None) items.world.Set(items.owner, ActiveElementalComponent{held.leading});
}

} // namespace

void SyncOnHitItems(World& world, Entity owner, std::span<const Item* const> items, const ElementalItems& elements,
                    const GameplayConfig& config) {
    using enum EnemyDamageType;
    const ItemMirror mirror{world, owner, HeldKinds(items)};
    // Refers to the mirror's own copy, so the numbers read here and the checks inside the mirror
    // come from the same items.
    const HeldKinds& held = mirror.held;
    mirror.Start(Vampire, VampireComponent{held.ValueOf(Vampire)});
    mirror.Start(Katana, KatanaComponent{held.ValueOf(Katana)});
    // Rewritten, because an item that the run starts with is here a frame before the amulet is.
    mirror.Rewrite(CorpseExplosion, CorpseExplosionComponent{CorpseExplosionDamage(mirror)});
    mirror.Start(Purge, PurgeComponent{});
    mirror.Start(Lightning, LightningBulletsComponent{held.ValueOf(Lightning)});
    mirror.Start(Meteor, MeteorBulletsComponent{held.ValueOf(Meteor)});
    mirror.Rewrite(ShieldOrbital, ShieldOrbitalComponent{.isActive = true});
    // This item is known by its id and has no kind in the mask, so the steps of `Start` are
    // written out here: remove, add if missing, otherwise leave the running state alone.
    const bool isEnhanced =
        std::ranges::any_of(items, [](const Item* item) { return item->id == ItemOrbitalMap::EnhancedOrbitalsItemId; });
    if (!isEnhanced)
        world.Remove<EnhancedOrbitalsComponent>(owner);
    else if (!world.Has<EnhancedOrbitalsComponent>(owner))
        world.Set(owner, EnhancedOrbitalsComponent{});
    SyncElements(mirror, elements, config);
}

} // namespace vg
