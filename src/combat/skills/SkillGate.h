#pragma once

#include "combat/components/HeroSkills.h"

#include <algorithm>

namespace vg {

/// The one cooldown that stands before whichever skill a hero has.
namespace SkillGate {

/// Stops at 0, which means ready.
inline void CoolDown(float& timer, float deltaTime) { timer = std::max(0.f, timer - deltaTime); }

/// Makes the gate available. True the first time only.
[[nodiscard]] inline bool Arm(ActiveSkillComponent& gate, float cooldown) {
    if (gate.available) return false;
    gate.available = true;
    gate.cooldown = cooldown;
    return true;
}

/// Lets one use through if the gate is open, and closes it behind that.
[[nodiscard]] inline bool TryPass(ActiveSkillComponent& gate) {
    if (!gate.available || gate.timer > 0) return false;
    gate.timer = gate.cooldown;
    return true;
}

} // namespace SkillGate

} // namespace vg
