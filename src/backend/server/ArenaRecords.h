#pragma once

#include "config/tables/ValueRanges.h"
#include "data/pvp/PvpSnapshotSideDto.h"

#include <boost/describe/class.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The arena's calls and answers as the server speaks them. Keys are the field names, in snake case; times ending in
// _ts are Unix seconds and in _ms Unix milliseconds. Leagues count from 1 on the wire.

namespace vg {

/// The leagues of the arena, the lowest first.
inline constexpr int ArenaLeagueCount = 5;

/// The range of a time in Unix seconds, and in milliseconds.
inline constexpr FieldRange ArenaSeconds(std::string_view field) {
    return {field, ValueRanges::EarliestDate, ValueRanges::LatestDate};
}
inline constexpr FieldRange ArenaMillis(std::string_view field) {
    return {field, ValueRanges::EarliestDate * 1000, ValueRanges::LatestDate * 1000};
}
/// The range of a change of score that one fight books, with either sign.
inline constexpr FieldRange ArenaChange(std::string_view field) {
    return {field, -ValueRanges::RatingChanges, ValueRanges::RatingChanges};
}

struct ArenaAttackStartRequestDto {
    std::string defender;
    std::string sim_version;
};
BOOST_DESCRIBE_STRUCT(ArenaAttackStartRequestDto, (), (defender, sim_version))

struct ArenaAttackCompleteRequestDto {
    std::string run_id;
    std::string outcome; ///< "win" or "loss", as the attacker saw it.
};
BOOST_DESCRIBE_STRUCT(ArenaAttackCompleteRequestDto, (), (run_id, outcome))

struct ArenaProfileDetailRequestDto {
    std::string user_id;
};
BOOST_DESCRIBE_STRUCT(ArenaProfileDetailRequestDto, (), (user_id))

struct ArenaFightHistoryRequestDto {
    std::int64_t week_ts = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaFightHistoryRequestDto, (), (week_ts))

/// The week before, once the server has settled it. A week of 0 means none.
struct ArenaLastWeek {
    std::int64_t week_ts = 0;
    int league = 0;
    int rank = 0;
    int score = 0;
    std::string outcome; ///< "promoted", "demoted" or "stayed".
};
BOOST_DESCRIBE_STRUCT(ArenaLastWeek, (), (week_ts, league, rank, score, outcome))
VG_DESCRIBE_RANGES(ArenaLastWeek, ArenaSeconds("week_ts"), {"league", 0, ArenaLeagueCount},
                   {"rank", 0, ValueRanges::Ranks}, {"score", 0, ValueRanges::Ratings})

struct ArenaScoring {
    int start = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaScoring, (), (start))

struct ArenaStandingRow {
    int rank = 0;
    std::string owner_id;
    std::string name;
    int score = 0;
    std::int64_t power = 0;
    bool bot = false;
    std::string avatar_key;
};
BOOST_DESCRIBE_STRUCT(ArenaStandingRow, (), (rank, owner_id, name, score, power, bot, avatar_key))

/// A rival that may be challenged, with what is at stake on each side.
struct ArenaCandidateRow : ArenaStandingRow {
    std::string slot;
    int win_points = 0;
    int loss_points = 0; ///< Negative: what the attacker loses.
    int def_loss = 0;    ///< Negative: what the rival loses when beaten.
    int def_win = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaCandidateRow, (ArenaStandingRow), (slot, win_points, loss_points, def_loss, def_win))

/// The calendar that every state-carrying answer begins with.
struct ArenaPhasedResponse {
    std::int64_t week_ts = 0; ///< Also the week's id.
    std::int64_t week_ends_ts = 0;
    int day_index = 0;
    std::int64_t day_ends_ts = 0;
    std::string phase; ///< "open" or "paused".
    std::int64_t phase_ends_ts = 0;
    std::string next_phase;
    std::int64_t server_ts = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaPhasedResponse, (),
                      (week_ts, week_ends_ts, day_index, day_ends_ts, phase, phase_ends_ts, next_phase, server_ts))

struct ArenaStateResponse : ArenaPhasedResponse {
    bool seated = false;
    int league = 0;
    std::string league_name;
    std::string bracket;
    int my_rank = 0;
    int my_score = 0;
    ArenaLastWeek last_week;
};
BOOST_DESCRIBE_STRUCT(ArenaStateResponse, (ArenaPhasedResponse),
                      (seated, league, league_name, bracket, my_rank, my_score, last_week))

struct ArenaStandingsResponse : ArenaPhasedResponse {
    std::int64_t attacks_close_ts = 0;
    std::string bracket;
    int league = 0;
    int promote_count = 0;
    int demote_count = 0;
    std::vector<ArenaStandingRow> standings;
    int refreshes = 0;
    std::vector<ArenaCandidateRow> candidates;
};
BOOST_DESCRIBE_STRUCT(ArenaStandingsResponse, (ArenaPhasedResponse),
                      (attacks_close_ts, bracket, league, promote_count, demote_count, standings, refreshes,
                       candidates))

struct ArenaEnterResponse : ArenaPhasedResponse {
    std::int64_t attacks_close_ts = 0;
    int league = 0;
    std::string league_name;
    int promote_count = 0;
    int demote_count = 0;
    std::string bracket;
    std::int64_t seated_at = 0;
    bool newly_seated = false;
    int decayed_by = 0;
    std::vector<ArenaStandingRow> standings;
    int refreshes = 0;
    std::vector<ArenaCandidateRow> candidates;
    ArenaScoring scoring;
    ArenaLastWeek last_week;
};
BOOST_DESCRIBE_STRUCT(ArenaEnterResponse, (ArenaPhasedResponse),
                      (attacks_close_ts, league, league_name, promote_count, demote_count, bracket, seated_at,
                       newly_seated, decayed_by, standings, refreshes, candidates, scoring, last_week))

struct ArenaAttackerDto {
    std::int64_t power = 0;
    std::vector<std::string> lineup;
    PvpSnapshotSideDto side;
};
BOOST_DESCRIBE_STRUCT(ArenaAttackerDto, (), (power, lineup, side))
VG_DESCRIBE_RANGES(ArenaAttackerDto, {"lineup", 0, ValueRanges::Holdings}, {"power", 0, ValueRanges::Wealth})

struct ArenaDefenderDto {
    std::string owner_id;
    std::string name;
    bool bot = false;
    std::int64_t power = 0;
    int score = 0;
    int def_loss = 0;
    int def_win = 0;
    std::vector<std::string> lineup;
    PvpSnapshotSideDto side;
};
BOOST_DESCRIBE_STRUCT(ArenaDefenderDto, (), (owner_id, name, bot, power, score, def_loss, def_win, lineup, side))
VG_DESCRIBE_RANGES(ArenaDefenderDto, {"lineup", 0, ValueRanges::Holdings}, {"power", 0, ValueRanges::Wealth},
                   {"score", 0, ValueRanges::Ratings}, ArenaChange("def_loss"), ArenaChange("def_win"))

struct ArenaAttackStartResponse {
    std::string run_id;
    std::int64_t started_at_ms = 0;
    std::int64_t seed = 0;
    int win_points = 0;
    int loss_points = 0;
    int applied_delta = 0; ///< Booked at the start: a run that is never finished stays a loss.
    int my_score = 0;
    ArenaAttackerDto attacker;
    ArenaDefenderDto defender;
};
BOOST_DESCRIBE_STRUCT(ArenaAttackStartResponse, (),
                      (run_id, started_at_ms, seed, win_points, loss_points, applied_delta, my_score, attacker,
                       defender))
VG_DESCRIBE_RANGES(ArenaAttackStartResponse, ArenaMillis("started_at_ms"), ArenaChange("win_points"),
                   ArenaChange("loss_points"), ArenaChange("applied_delta"), {"my_score", 0, ValueRanges::Ratings})

struct ArenaAttackCompleteResponse {
    std::string outcome;
    int score_delta = 0;
    int my_score = 0;
    int my_rank = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaAttackCompleteResponse, (), (outcome, score_delta, my_score, my_rank))

struct ArenaHistoryResponse {
    ArenaLastWeek last_week;
};
BOOST_DESCRIBE_STRUCT(ArenaHistoryResponse, (), (last_week))

struct ArenaFightAttackRow {
    std::string run_id;
    std::string defender_id;
    std::string defender_name;
    bool defender_bot = false;
    std::string defender_avatar_key;
    std::string outcome;
    std::string status; ///< "consumed" once completed or expired.
    int score_delta = 0;
    int win_points = 0;
    int loss_points = 0;
    std::int64_t started_at_ms = 0;
    std::int64_t consumed_at_ms = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaFightAttackRow, (),
                      (run_id, defender_id, defender_name, defender_bot, defender_avatar_key, outcome, status,
                       score_delta, win_points, loss_points, started_at_ms, consumed_at_ms))
VG_DESCRIBE_RANGES(ArenaFightAttackRow, ArenaChange("score_delta"), ArenaChange("win_points"),
                   ArenaChange("loss_points"), ArenaMillis("started_at_ms"), ArenaMillis("consumed_at_ms"))

struct ArenaFightDefenseRow {
    std::string attacker_id;
    std::string attacker_name;
    std::string attacker_avatar_key;
    std::string outcome;
    int score_delta = 0;
    std::int64_t ts_ms = 0;
};
BOOST_DESCRIBE_STRUCT(ArenaFightDefenseRow, (),
                      (attacker_id, attacker_name, attacker_avatar_key, outcome, score_delta, ts_ms))
VG_DESCRIBE_RANGES(ArenaFightDefenseRow, ArenaChange("score_delta"), ArenaMillis("ts_ms"))

struct ArenaFightHistoryResponse {
    std::int64_t week_ts = 0;
    std::vector<ArenaFightAttackRow> attacks;
    std::vector<ArenaFightDefenseRow> defenses;
};
BOOST_DESCRIBE_STRUCT(ArenaFightHistoryResponse, (), (week_ts, attacks, defenses))

struct ArenaProfileDetailResponse {
    bool found = false;
    std::int64_t exp = 0;
    std::int64_t lineup_power = 0;
    std::int64_t combat_power = 0;
    std::vector<std::string> lineup;
    PvpSnapshotSideDto side;
};
BOOST_DESCRIBE_STRUCT(ArenaProfileDetailResponse, (), (found, exp, lineup_power, combat_power, lineup, side))

/// A ranking mail's content: the day (code 2102) or the week (2101) that was settled.
struct ArenaRankingMailContent {
    std::int64_t week_ts = 0;
    int day_index = 0;
    int league = 0;
    int rank = 0;
    int score = 0;
    std::string outcome;
};
BOOST_DESCRIBE_STRUCT(ArenaRankingMailContent, (), (week_ts, day_index, league, rank, score, outcome))

} // namespace vg
