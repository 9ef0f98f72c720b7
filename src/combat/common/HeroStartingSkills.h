#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace vg {

namespace HeroStartingSkills {

/// The items that a hero has from the first second of every fight.
inline std::vector<std::string> Get(std::string_view heroId) {
    if (heroId == "hero_mia") return {"item_damage_orbital"};
    return {};
}

} // namespace HeroStartingSkills

} // namespace vg
