#pragma once

#include <boost/describe/class.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The score race's records as they travel between the game and its server. Times are in Unix milliseconds.

namespace vg {

struct RushArenaDailyWindow {
    std::int64_t end_at_ms = 0;
    /// The daily board's id; only daily board ids contain "daily".
    std::string id;
    /// New for each day: it starts the day's tickets and entries again.
    std::string instance_id;
    int slot = 0;
    std::int64_t start_at_ms = 0;
};
BOOST_DESCRIBE_STRUCT(RushArenaDailyWindow, (), (end_at_ms, id, instance_id, slot, start_at_ms))

struct RushArenaEventWindow {
    std::int64_t end_at_ms = 0;
    std::string id;
    std::string instance_id;
    std::int64_t start_at_ms = 0;
};
BOOST_DESCRIBE_STRUCT(RushArenaEventWindow, (), (end_at_ms, id, instance_id, start_at_ms))

struct RushArenaState {
    bool active = false;
    std::string config_key;
    std::vector<std::string> daily_ids;
    std::optional<RushArenaDailyWindow> daily_window;
    std::optional<RushArenaEventWindow> event_window;
    std::int64_t server_time_ms = 0;
    std::string version;
};
BOOST_DESCRIBE_STRUCT(RushArenaState, (),
                      (active, config_key, daily_ids, daily_window, event_window, server_time_ms, version))

struct RushArenaStartRunResult {
    std::string run_id;
    std::int64_t started_at_ms = 0;
    std::int64_t expires_at_ms = 0;
};
BOOST_DESCRIBE_STRUCT(RushArenaStartRunResult, (), (run_id, started_at_ms, expires_at_ms))

struct RushArenaSubmitRequestDto {
    int score = 0;
    std::string run_id;
};
BOOST_DESCRIBE_STRUCT(RushArenaSubmitRequestDto, (), (score, run_id))

struct RushArenaSubmitResult {
    bool submitted = false;
    int score = 0;
    std::string total_id;
    std::string total_instance_id;
    std::string daily_id;
    std::string daily_instance_id;
};
BOOST_DESCRIBE_STRUCT(RushArenaSubmitResult, (),
                      (submitted, score, total_id, total_instance_id, daily_id, daily_instance_id))

struct RushArenaListRequestDto {
    std::string leaderboard_id;
};
BOOST_DESCRIBE_STRUCT(RushArenaListRequestDto, (), (leaderboard_id))

struct RushArenaRecord {
    int rank = 0;
    std::string owner_id;
    std::string username;
    int score = 0;
    std::string avatar_key;
};
BOOST_DESCRIBE_STRUCT(RushArenaRecord, (), (rank, owner_id, username, score, avatar_key))

struct RushArenaListRecordsResult {
    std::string leaderboard_id;
    std::vector<RushArenaRecord> records;
};
BOOST_DESCRIBE_STRUCT(RushArenaListRecordsResult, (), (leaderboard_id, records))

/// What a ranking mail of the race holds: the board and the rank on it. The game looks up the rewards itself.
struct RushArenaMailContent {
    int rank = 0;
    int score = 0;
    std::string instance_id;
    std::string leaderboard_id;
};
BOOST_DESCRIBE_STRUCT(RushArenaMailContent, (), (rank, score, instance_id, leaderboard_id))

} // namespace vg
