#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// What kind of run a battle is.
enum class GameModeType { None, Chapter, CoinCave, RushArena, HeroPreview };
BOOST_DESCRIBE_ENUM(GameModeType, None, Chapter, CoinCave, RushArena, HeroPreview)

/// How a run ended.
enum class GameResult { Win, Lose, Leave };
BOOST_DESCRIBE_ENUM(GameResult, Win, Lose, Leave)

} // namespace vg
