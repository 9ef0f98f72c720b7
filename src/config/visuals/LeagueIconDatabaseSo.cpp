/*
 * Builds a league's display name from a localisation key, picked by the enum's number, and the
 * text stored in the config.
 */
#include "config/visuals/LeagueIconDatabaseSo.h"

#include "core/text/Loc.h"

#include <array>

namespace vg {

std::string_view LeagueIconDatabaseSo::LocKey(LeagueType league) {
    constexpr std::array Keys{"PvpArenaRewards/BronzeLeague", "PvpArenaRewards/SilverLeague",
                              "PvpArenaRewards/GoldLeague", "PvpArenaRewards/DiamondLeague",
                              "PvpArenaRewards/MasterLeague"};
    // The number is the index, so the keys must stay in enum order. A negative value wraps to a
    // huge one and fails the bound check too.
    const auto index = static_cast<std::size_t>(league);
    return index < Keys.size() ? Keys[index] : "";
}

std::string LeagueIconDatabaseSo::GetDisplayName(LeagueType league) const {
    const LeagueIconMapping* mapping = GetMapping(league);
    return mapping ? Loc::Get(LocKey(league), mapping->displayName) : "";
}

} // namespace vg
