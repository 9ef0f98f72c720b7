#pragma once

// The ends that the ranges of settings and saved counts are drawn from, so that one kind of number has one limit
// wherever it is read. Each leaves room in an int for the sums and products of a few of its kind.

#include <cstdint>
#include <limits>

namespace vg::ValueRanges {

inline constexpr double Levels = 10'000;      ///< Player levels, chapters, waves, tiers and steps on a board.
inline constexpr double Ranks = 10'000'000;   ///< Places on a leaderboard.
inline constexpr double Amounts = 10'000'000; ///< What one reward pays; what a step or a task asks for.
inline constexpr double Prices = 1'000'000;   ///< What one thing costs, in gems, chips or tokens.
inline constexpr double Weights = 1'000'000;  ///< The chance of one entry of a draw, against the others'.
inline constexpr double Times = 10'000;       ///< How often a thing may be done or bought, in a day or a cycle.
inline constexpr double Factor = 1'000;       ///< A multiplier of health, damage or a reward.
inline constexpr double Entries = 1'000;      ///< The items of one list.
inline constexpr double Schedules = 500;      ///< The anchors of the timed events.
/// The items of one list of a save: pieces held, claims, a history. Years of play fill none near it.
inline constexpr double Holdings = 100'000;
inline constexpr double Minutes = 525'600;    ///< A year.
inline constexpr double Seconds = 31'536'000; ///< A year.
inline constexpr double Hours = 8'760;        ///< A year.
inline constexpr double Days = 365;
/// An arena's scores and the ratings of a match: beyond any that a league reaches, so that one and its change can be
/// counted together.
inline constexpr double Ratings = 1'000'000'000;
/// What one match changes a score or rating by: beyond what any league books, so that it can be shown with either sign.
inline constexpr double RatingChanges = 1'000'000;
/// A count that the player holds: dice, tickets, keys. The game stops its sums at the limit of the type.
inline constexpr double Stock = std::numeric_limits<std::int32_t>::max();
/// The ends of an int, for a number of which every value means something: a cell may lie off either edge of a board.
inline constexpr double LeastInt = std::numeric_limits<std::int32_t>::min();
inline constexpr double GreatestInt = std::numeric_limits<std::int32_t>::max();
/// The least level or chapter of a gate: one below 1 opens to everyone, however far below.
inline constexpr double OpenGate = LeastInt;
/// Coins, gems and other sums kept in 64 bits; as doubles, their limit rounds up to 2^63, which no value passes.
inline constexpr double Wealth = static_cast<double>(std::numeric_limits<std::int64_t>::max());
/// The start of the year 3000, in Unix seconds: a date beyond it is no date of this game.
inline constexpr double LatestDate = 32'503'680'000;
/// A week before 1970, in Unix seconds: the start of the day or the week that holds a flat clock battery's first
/// minutes, the earliest time that the game keeps.
inline constexpr double EarliestDate = -7 * 86'400;

} // namespace vg::ValueRanges
