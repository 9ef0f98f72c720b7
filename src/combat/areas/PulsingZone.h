#pragma once

#include "combat/components/Areas.h"

namespace vg {

class ElementalEffectApplier;
class RandomSource;
class World;
struct AreaTuning;
struct CoreRuneComponent;

/// The rules of the zones that hurt again and again: the purge aura, craters and rains of bullets.
namespace PulsingZone {

[[nodiscard]] bool IsPulseDue(PulsatingComponent& pulse, float deltaTime);

/// Gives the zone the elements that its owner has now. Its shock never stuns, or nothing would ever walk out of it.
void TakeElements(World& world, ElementalEffectApplier& elements, Entity owner, Entity zone);

/// Says whether this pulse of an aura is at full strength. With the rune, which may be null, a lucky pulse starts a run
/// of full ones, and a rest without any follows. Draws once for a pulse that may start a run, and only with a chance.
[[nodiscard]] bool ResolveFullPulseState(FullPulseStateComponent& state, const CoreRuneComponent* rune,
                                         RandomSource& random);

/// One pulse of the purge aura, before the critical roll.
[[nodiscard]] int CalculatePurgeDamage(const World& world, Entity owner, bool isFullPulse, const AreaTuning& config);

} // namespace PulsingZone

} // namespace vg
