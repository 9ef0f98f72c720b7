#pragma once

#include "data/pvp/PvpSnapshotSideDto.h"

#include <boost/describe/class.hpp>

#include <optional>
#include <string>
#include <vector>

namespace vg {

/// One hero of a side in a match, as the match record holds it.
struct PvpHeroDto {
    std::string id;
    int level = 0;
    int star = 0;
    /// The hero's items in the match. The match start and every round add to them.
    std::vector<std::string> acquiredItemIds;
};
BOOST_DESCRIBE_STRUCT(PvpHeroDto, (), (id, level, star, acquiredItemIds))

/// One side of a match: a saved lineup and who it belongs to.
struct PvpSideDto {
    std::string username;
    std::string avatarKey;
    int rating = 0;
    int ratingWinDelta = 0;
    int ratingLossDelta = 0; ///< Kept as a positive number.
    std::optional<PvpLoadoutDto> loadout;
    std::vector<PvpHeroDto> heroes;       ///< The lineup, leader first.
    std::vector<PvpHeroDto> rosterHeroes; ///< Every hero the side owns.
};
BOOST_DESCRIBE_STRUCT(PvpSideDto, (),
                      (username, avatarKey, rating, ratingWinDelta, ratingLossDelta, loadout, heroes, rosterHeroes))

/// Items given by hand in one round, in place of rolled ones, to the heroes of both sides in each slot.
struct PvpItemGrantCheatRoundDto {
    std::vector<std::string> slot1;
    std::vector<std::string> slot2;
    std::vector<std::string> slot3;
};
BOOST_DESCRIBE_STRUCT(PvpItemGrantCheatRoundDto, (), (slot1, slot2, slot3))

/// All that a match follows from. The same record gives the same fight.
struct PvpMatchDto {
    int seed = 0;
    int league = 0;
    std::optional<PvpSideDto> playerSide;
    std::optional<PvpSideDto> opponentSide;
    std::vector<PvpItemGrantCheatRoundDto> itemGrantCheat; ///< Only in hand-written records.
};
BOOST_DESCRIBE_STRUCT(PvpMatchDto, (), (seed, league, playerSide, opponentSide, itemGrantCheat))

} // namespace vg
