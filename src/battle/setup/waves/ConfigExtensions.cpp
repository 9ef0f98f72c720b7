/*
 * Derives a split-off enemy's row from its parent's by scaling its numbers and copying its names
 * and speed.
 */
#include "battle/setup/waves/ConfigExtensions.h"

#include "base/math/Math.h"

namespace vg {

Enemy GetChildConfig(const Enemy& parent, float mult) {
    // Rounds up, so 25 hp at 0.5 gives 13 and a positive value does not shrink to 0.
    const auto scaled = [mult](auto value) { return CeilToInt(static_cast<float>(value) * mult); };
    return {.id = parent.id,
            .hp = scaled(parent.hp),
            .contactDamage = scaled(parent.contactDamage),
            .movementSpeed = parent.movementSpeed,
            .xpDrop = scaled(parent.xpDrop),
            .knockBackModifier = static_cast<float>(scaled(parent.knockBackModifier)),
            .skillName1 = parent.skillName1,
            .skillName2 = parent.skillName2,
            .mass = parent.mass * mult};
}

} // namespace vg
