#pragma once

#include "combat/components/Elements.h"
#include "engine/ecs/World.h"
#include "pvp/components/CombatMessages.h"

namespace vg {

namespace detail {
template <class Effect, class Values>
void PublishStatus(World& world, Entity carrier, Entity attacker, Entity target, const DamageContext& hit) {
    if (const auto* effect = world.Find<Effect>(carrier))
        world.Publish(Pvp_ApplyElementRequest<Values>{{target, hit, *effect}, attacker});
}
} // namespace detail

/// Asks for the statuses that `carrier` deals, as its element effects give them, on `target` for `attacker`'s hit: in
/// the match's one order, burn, poison, shock and freeze.
inline void PublishStatuses(World& world, Entity carrier, Entity attacker, Entity target, const DamageContext& hit) {
    detail::PublishStatus<BurningEffectComponent, BurningValues>(world, carrier, attacker, target, hit);
    detail::PublishStatus<PoisonousEffectComponent, PoisonValues>(world, carrier, attacker, target, hit);
    detail::PublishStatus<ShockingEffectComponent, ShockingValues>(world, carrier, attacker, target, hit);
    detail::PublishStatus<FreezingEffectComponent, FreezingValues>(world, carrier, attacker, target, hit);
}

} // namespace vg
