#include "battle/setup/waves/ConfigExtensions.h"

#include "base/math/Math.h"

namespace vg {

Enemy GetChildConfig(const Enemy& parent, float mult) {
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

Skill GetChildConfig(const Skill& parent, float mult) {
    return {parent.name,         parent.id, parent.cooldown * mult, parent.range * mult, parent.shotSpeed * mult,
            parent.damage * mult};
}

} // namespace vg
