/*
 * Copies elemental components from a hero or an orbital to the entity that deals the damage, and
 * takes them off again. Both ways of handing on use one helper, which does nothing for an element
 * that the source lacks.
 */
#include "combat/elements/ElementalEffectApplier.h"

#include "combat/components/Elements.h"
#include "engine/ecs/World.h"

namespace vg {
namespace {

template <class From, class To = From> void PassOn(World& world, Entity source, Entity dealer) {
    if (const From* values = world.Find<From>(source); values && !world.Has<To>(dealer)) world.Set(dealer, To{*values});
}

} // namespace

void ElementalEffectApplier::Apply(Entity owner, Entity dealer) const {
    PassOn<ActiveElementalComponent>(_world, owner, dealer);
    // From here on the type changes on the way: a hero carries bullet components, and the dealer
    // gets the matching effect component built from them.
    PassOn<BurningBulletsComponent, BurningEffectComponent>(_world, owner, dealer);
    PassOn<PoisonousBulletsComponent, PoisonousEffectComponent>(_world, owner, dealer);
    PassOn<ShockingBulletsComponent, ShockingEffectComponent>(_world, owner, dealer);
    PassOn<FreezingBulletsComponent, FreezingEffectComponent>(_world, owner, dealer);
}

// The orbital is read for effect components, the kind that `Apply` writes, so a hero's bullet
// components would not be found here.
void ElementalEffectApplier::ApplyByOrbitalType(Entity orbital, Entity bullet, OrbitalEffectType type) const {
    switch (type) {
    case OrbitalEffectType::Fire: return PassOn<BurningEffectComponent>(_world, orbital, bullet);
    case OrbitalEffectType::Frost: return PassOn<FreezingEffectComponent>(_world, orbital, bullet);
    case OrbitalEffectType::Shock: return PassOn<ShockingEffectComponent>(_world, orbital, bullet);
    case OrbitalEffectType::Poison: return PassOn<PoisonousEffectComponent>(_world, orbital, bullet);
    case OrbitalEffectType::None:
    case OrbitalEffectType::Shield: return;
    }
}

// Nothing records where a component came from, so this also removes elements that the dealer had
// before `Apply`.
void ElementalEffectApplier::RemoveFrom(Entity dealer) const {
    _world.Remove<ActiveElementalComponent, BurningEffectComponent, PoisonousEffectComponent, ShockingEffectComponent,
                  FreezingEffectComponent>(dealer);
}

} // namespace vg
