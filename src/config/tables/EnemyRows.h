#pragma once

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>

namespace vg {

/// One kind of enemy. Elites are rows of their own, with the id of their base row and this suffix.
struct Enemy {
    static constexpr std::string_view EliteSuffix = "_elite";

    std::string name;
    std::string id;
    std::string type;
    std::string attackType;
    int hp = 0;
    int contactDamage = 0;
    float movementSpeed = 0;
    int xpDrop = 0;
    float knockBackModifier = 0;
    std::string skillName1; ///< The `name` of a Skill row.
    std::string skillName2;
    std::string skillName3;
    std::string description;
    float eliteHpMultiplier = 1;
    float eliteDamageMultiplier = 1;
    float eliteSpeedMultiplier = 1;
    float eliteXpMultiplier = 1;
    float mass = 1;
    /// The pool of its shots, which is also the prefab `views/<projectile>`; empty for a kind that doesn't shoot.
    std::string projectile;
    /// The tuning block of its quirk, as `FindEnemyQuirk` reads it; empty for none.
    std::string quirk;
    /// Whether the halves that a cut leaves keep the quirk.
    bool quirkInHalves = false;
};
BOOST_DESCRIBE_STRUCT(Enemy, (),
                      (name, id, type, attackType, hp, contactDamage, movementSpeed, xpDrop, knockBackModifier,
                       skillName1, skillName2, skillName3, description, eliteHpMultiplier, eliteDamageMultiplier,
                       eliteSpeedMultiplier, eliteXpMultiplier, mass, projectile, quirk, quirkInHalves))

/// An enemy's ranged attack.
struct Skill {
    std::string name;
    std::string id;
    float cooldown = 0;
    float range = 0;
    float shotSpeed = 0;
    float damage = 0;
    std::string description;
};
BOOST_DESCRIBE_STRUCT(Skill, (), (name, id, cooldown, range, shotSpeed, damage, description))

} // namespace vg
