#pragma once

#include "config/visuals/SpriteName.h"
#include "core/enums/LeagueType.h"

#include <boost/describe/class.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace vg {

/// The art and the name of one arena league.
struct LeagueIconMapping {
    LeagueType league = LeagueType::League_0;
    SpriteName icon;
    SpriteName ribbon;
    SpriteName nameImage;
    std::string displayName;
};
BOOST_DESCRIBE_STRUCT(LeagueIconMapping, (), (league, icon, ribbon, nameImage, displayName))

/// The art of the arena's leagues. The first stands in for a league that has none.
struct LeagueIconDatabaseSo {
    std::vector<LeagueIconMapping> leagues;

    /// Empty for a number that is no league.
    [[nodiscard]] static std::string_view LocKey(LeagueType league);

    [[nodiscard]] const LeagueIconMapping* GetMapping(LeagueType league) const {
        return FindRowOrFirst(leagues, &LeagueIconMapping::league, league);
    }
    [[nodiscard]] std::string_view GetIcon(LeagueType league) const {
        return SpriteOf(GetMapping(league), &LeagueIconMapping::icon);
    }
    [[nodiscard]] std::string_view GetRibbon(LeagueType league) const {
        return SpriteOf(GetMapping(league), &LeagueIconMapping::ribbon);
    }
    [[nodiscard]] std::string_view GetNameImage(LeagueType league) const {
        return SpriteOf(GetMapping(league), &LeagueIconMapping::nameImage);
    }
    [[nodiscard]] std::string GetDisplayName(LeagueType league) const;
};
BOOST_DESCRIBE_STRUCT(LeagueIconDatabaseSo, (), (leagues))

} // namespace vg
