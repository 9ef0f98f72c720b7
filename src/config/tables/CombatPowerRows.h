#pragma once

#include <boost/describe/class.hpp>

#include <string>

namespace vg {

/// Power that the bonuses of a gear rarity are worth.
struct EquipmentCpBonus {
    std::string rarity;
    float weapon = 0;
    float other = 0;
};
BOOST_DESCRIBE_STRUCT(EquipmentCpBonus, (), (rarity, weapon, other))

/// Power that the bonuses of a rune rarity are worth, by category.
struct RuneCpBonus {
    std::string rarity;
    float primal = 0;
    float phase = 0;
    float core = 0;
    float iron = 0;
};
BOOST_DESCRIBE_STRUCT(RuneCpBonus, (), (rarity, primal, phase, core, iron))

/// Power that the level perks up to `level` are worth, by hero tier.
struct HeroThresholdCpBonus {
    int level = 0;
    float normal = 0;
    float s = 0;
    float sp = 0;
};
BOOST_DESCRIBE_STRUCT(HeroThresholdCpBonus, (), (level, normal, s, sp))

/// Power that a hero's stars are worth, by hero tier.
struct HeroStarCpBonus {
    int star = 0;
    float normal = 0;
    float s = 0;
    float sp = 0;
};
BOOST_DESCRIBE_STRUCT(HeroStarCpBonus, (), (star, normal, s, sp))

/// A named constant of the power formula.
struct CpConstant {
    std::string key;
    float value = 0;
};
BOOST_DESCRIBE_STRUCT(CpConstant, (), (key, value))

} // namespace vg
