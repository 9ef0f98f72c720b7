/*
 * Holds the steps of a zone that hurts in pulses: when one is due, which elements it carries,
 * whether it is a full one and how much it hurts. What lasts between pulses is kept in the
 * components passed in.
 */
#include "combat/areas/PulsingZone.h"

#include "base/math/RandomSource.h"
#include "combat/components/Elements.h"
#include "combat/components/HeroSkills.h"
#include "combat/components/Runes.h"
#include "combat/components/Stats.h"
#include "combat/elements/ElementalEffectApplier.h"
#include "combat/shots/Cadence.h"
#include "config/tuning/GameplayConfig.h"
#include "engine/ecs/World.h"

#include <algorithm>

namespace vg::PulsingZone {

bool IsPulseDue(PulsatingComponent& pulse, float deltaTime) {
    return TickTimer(pulse.timer, deltaTime, pulse.damagePeriod);
}

void TakeElements(World& world, ElementalEffectApplier& elements, Entity owner, Entity zone) {
    // Cleared first, so that an element the owner has lost does not linger on the zone.
    elements.RemoveFrom(zone);
    elements.Apply(owner, zone);
    if (auto* shock = world.Find<ShockingEffectComponent>(zone)) shock->stunDuration = 0;
}

bool ResolveFullPulseState(FullPulseStateComponent& state, const CoreRuneComponent* rune, RandomSource& random) {
    if (state.activeTicksRemaining < 1) {
        if (state.cooldownTicksRemaining >= 1) {
            --state.cooldownTicksRemaining;
            return false;
        }
        if (!rune || rune->auraFullPulseChance <= 0 || !random.Chance(rune->auraFullPulseChance)) return false;
        // At least 1, since the countdown below must hit 0 exactly for the rest to begin.
        state.activeTicksRemaining = std::max(rune->auraFullPulseDurationTicks, 1);
    }
    // With a duration of 3 and a cooldown of 2, the lucky pulse and the next two are full, the two
    // after are not, and the sixth may draw again. If the rune is lost during a run, the run still
    // finishes, but no rest follows.
    if (--state.activeTicksRemaining == 0 && rune) state.cooldownTicksRemaining = rune->auraFullPulseCooldownTicks;
    return true;
}

int CalculatePurgeDamage(const World& world, Entity owner, bool isFullPulse, const AreaTuning& config) {
    const auto damage = static_cast<float>(world.Get<DamageStatComponent>(owner).effective);
    const float area = world.Get<AoeDamageStatComponent>(owner).effective;
    const float purge = world.Get<PurgeDamageStatComponent>(owner).effective;
    const float rate = isFullPulse ? 1 : config.purgeDamageRateMultiplier;
    const auto& shadow = world.Get<ShadowModeComponent>(owner);
    // Rounds up once, at the end: damage 10, rate 0.5, area 1.5 and purge 2 give 15, and an active
    // shadow with 0.5 makes it 22.5, so 23.
    return CeilToInt(purge * (area * (rate * damage)) * (shadow.isActive ? shadow.otherMultiplier + 1 : 1));
}

} // namespace vg::PulsingZone
