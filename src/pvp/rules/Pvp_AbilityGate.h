#pragma once

#include "combat/components/HeroSkills.h"

#include <algorithm>

namespace vg {

/// The one timer rule of the heroes' abilities in a match, which cast on a timer and not when the player says.
/// It draws nothing.
namespace Pvp_AbilityGate {

/// Counts the timer down and says whether to cast now; a cast re-arms it, and the part of the step beyond zero is
/// dropped. An unavailable ability keeps its timer where it stands.
inline bool TickAndFire(ActiveSkillComponent& skill, float deltaTime) {
    if (!skill.available) return false;
    skill.timer -= deltaTime;
    if (skill.timer > 0) return false;
    skill.timer = std::max(skill.cooldown, 0.0001f);
    return true;
}

} // namespace Pvp_AbilityGate

} // namespace vg
