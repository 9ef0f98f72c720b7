#pragma once

#include "combat/components/Debuffs.h"

namespace vg {

class World;

/// The lasting weaknesses that gear lets an attacker put on a target.
enum class Debuff { AoeVulnerability, Expose, Suppress, Impale, Maim, Shackle };

/// Starts or refreshes a debuff, as strong and as long as the attacker's gear makes it. Nothing happens when the
/// attacker has no such gear, or the target is dead.
void Inflict(World& world, Entity attacker, Entity target, Debuff debuff);

/// Runs all of a target's debuff timers.
void CountDown(WeakenedComponent& weakened, float deltaTime);

} // namespace vg
