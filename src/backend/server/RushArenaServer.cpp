#include "backend/server/RushArenaServer.h"

#include "backend/server/IGameServer.h"
#include "backend/server/LocalGameServer.h"
#include "backend/server/SavedRecord.h"
#include "backend/server/ServerFile.h"
#include "backend/server/ServerMailbox.h"
#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/math/Random.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "base/time/IDeviceClock.h"
#include "config/remote/ArenaSettings.h"
#include "data/events/RushArenaDataRepo.h"
#include "data/player/InventoryDataRepo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>

namespace vg {

BOOST_DESCRIBE_STRUCT(RushArenaServer::Run, (), (id, userId, dailyInstance, eventInstance, spent, score, startedAtMs))
BOOST_DESCRIBE_STRUCT(RushArenaServer::Entry, (), (userId, score))
BOOST_DESCRIBE_STRUCT(RushArenaServer::Board, (), (id, instance, startMs, endMs, entries, settled, typicalScore))
BOOST_DESCRIBE_STRUCT(RushArenaServer::Tally, (), (userId, dailyInstance, scored, scoredDays))
VG_DESCRIBE_RANGES(RushArenaServer::Tally, {"scored", 0, ValueRanges::Times}, {"scoredDays", 0, PaidPeriods::MostSpans})
BOOST_DESCRIBE_STRUCT(RushArenaServer::Stored, (), (runs, boards, tallies))
// A score is a run's kills.
VG_DESCRIBE_RANGES(RushArenaServer::Run, {"score", 0, ValueRanges::Amounts},
                   {"startedAtMs", ValueRanges::EarliestDate * 1000, ValueRanges::LatestDate * 1000})
VG_DESCRIBE_RANGES(RushArenaServer::Entry, {"score", 0, ValueRanges::Amounts})
VG_DESCRIBE_RANGES(RushArenaServer::Board,
                   {"startMs", ValueRanges::EarliestDate * 1000, ValueRanges::LatestDate * 1000},
                   {"endMs", ValueRanges::EarliestDate * 1000, ValueRanges::LatestDate * 1000},
                   {"entries", 0, ValueRanges::Holdings}, {"typicalScore", 0, RushArenaServer::MostTypicalScore})
VG_DESCRIBE_RANGES(RushArenaServer::Stored, {"runs", 0, ValueRanges::Holdings}, {"boards", 0, ValueRanges::Holdings},
                   {"tallies", 0, ValueRanges::Holdings})

namespace {

constexpr std::int64_t DayMs = 24LL * 3600 * 1000;
constexpr int EventDays = 6;
constexpr int CycleDays = 7;
/// A Monday: the first event starts here, and one starts every week after it.
const std::int64_t CalendarEpochMs = DateTime(2026, 1, 5).ToUnixMilliseconds();
constexpr std::string_view EventBoardId = "rush_arena_event_v1";
/// A stream of a wave can't send a batch more often than a frame of the fastest screens.
constexpr double ShortestSpawnSeconds = 1.0 / 120;
constexpr std::string_view RivalPrefix = "rival:";
/// The name that marks a boss's row.
constexpr std::string_view BossWaveName = "Boss";
/// What a steady run of the race kills, at a combat power and as the power grows: the race's enemies grow with the
/// player's damage and health, so a stronger player kills only a little more. Measured with the balance bench's race,
/// which plays it as steady players of several chapters; measure again when the race's enemies change.
constexpr double TypicalKills = 1050;
constexpr double TypicalKillsPower = 4300;
constexpr double KillsGrowthWithPower = 0.035;
/// A rival's best run of the day against the typical score: as low as this, as high as this and the spread together,
/// most near the middle.
constexpr double WeakestRival = 0.55;
constexpr double RivalSpread = 0.9;
/// The last rival to race joins the board this far into its window; most race early. Through the window a rival's
/// best climbs from this share of its final one.
constexpr float LatestJoin = 0.5f;
constexpr float FirstBestShare = 0.8f;

constexpr std::array<std::string_view, 50> RivalNames = {
    "Ashwren", "Brindle", "Corvid",  "Dunmere", "Emberly", "Fennick",   "Gloam",    "Harrow", "Ivybolt",   "Jesper",
    "Kestrel", "Lumen",   "Marrow",  "Nettle",  "Oakhart", "Pyrra",     "Quillon",  "Rook",   "Sablewing", "Thistle",
    "Umbra",   "Vesper",  "Wickham", "Xandra",  "Yarrow",  "Zephyrine", "Bramble",  "Cinder", "Dusk",      "Elwin",
    "Flint",   "Grimsby", "Hollis",  "Isolde",  "Juniper", "Kade",      "Larkspur", "Moth",   "Nyra",      "Orrin",
    "Pell",    "Quince",  "Riven",   "Sorrel",  "Tamsin",  "Ulric",     "Vale",     "Wren",   "Yseult",    "Zeke"};
constexpr std::array<std::string_view, 6> HeroIds = {"hero_joe", "hero_bolt",  "hero_amber",
                                                     "hero_mia", "hero_blaze", "hero_nyx"};
constexpr std::array<std::array<std::string_view, 3>, 6> GearIds = {{
    {"eqp_pistol", "eqp_shotgun", "eqp_smg"},
    {"eqp_chain_mail", "eqp_thorn_vest", "eqp_plague_coat"},
    {"eqp_chain_necklace", "eqp_ember_pendant", "eqp_skull_charm"},
    {"eqp_ammo_belt", "eqp_frost_sash", "eqp_bomber_belt"},
    {"eqp_venom_gloves", "eqp_spiked_gloves", "eqp_ember_mitts"},
    {"eqp_storm_boots", "eqp_ranger_boots", "eqp_stomper_boots"},
}};
constexpr std::array<std::string_view, 8> RuneIds = {"rune_toxin", "rune_kindle", "rune_glacier", "rune_static",
                                                     "rune_comet", "rune_aura",   "rune_thunder", "rune_venom"};
constexpr std::array<std::string_view, 5> GearRarities = {"Good", "Rare", "Epic", "EpicPlus1", "Legendary"};
constexpr std::array<std::string_view, 4> RuneRarities = {"Good", "Rare", "Epic", "Legendary"};

std::uint64_t SeedOf(std::string_view text) { return std::hash<std::string_view>{}(text); }

std::string DayText(std::int64_t ms) { return DateTime::FromUnixMilliseconds(ms).ToString("yyyyMMdd"); }

std::int64_t FloorDiv(std::int64_t a, std::int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

struct Rival {
    std::string ownerId;
    std::string name;
    std::string avatar;
    int finalScore = 0;
    /// How far into the window its first run comes.
    float joinsAt = 0;

    /// Its best so far, at a point of the window from 0 to 1; none before its first run.
    int ScoreAt(float progress) const {
        if (progress < joinsAt) return 0;
        const float climbed = joinsAt < 1 ? (progress - joinsAt) / (1 - joinsAt) : 1;
        return static_cast<int>(std::floor(static_cast<float>(finalScore) *
                                           (FirstBestShare + (1 - FirstBestShare) * std::min(climbed, 1.f))));
    }
};

/// The rivals of one board, the same on every call: players who race as well as the one who opened it.
std::vector<Rival> RivalsOf(std::string_view instanceId, int typicalScore) {
    Random random(SeedOf(instanceId));
    const int count = random.Range(30, 51);
    // No two rivals of a board share a name.
    std::array<std::string_view, RivalNames.size()> names = RivalNames;
    random.Shuffle(names);
    std::vector<Rival> rivals;
    for (int index = 0; index < count; ++index) {
        const std::string_view name = names[static_cast<std::size_t>(index)];
        std::string avatar = fmt::format("avatar_{:02}", random.Range(1, 13));
        const double middling = (random.Value() + random.Value()) / 2;
        const float join = random.Value();
        rivals.push_back({fmt::format("{}{}:{}", RivalPrefix, instanceId, index), std::string(name), std::move(avatar),
                          static_cast<int>(typicalScore * (WeakestRival + RivalSpread * middling)),
                          LatestJoin * join * join});
    }
    return rivals;
}

/// How far into its window a board is, from 0 to 1; rivals score along it.
float ProgressOf(std::int64_t startMs, std::int64_t endMs, std::int64_t nowMs) {
    if (endMs <= startMs) return 1;
    return std::clamp(static_cast<float>(nowMs - startMs) / static_cast<float>(endMs - startMs), 0.f, 1.f);
}

[[noreturn]] void Refuse(std::string_view why) { throw GameServerError(400, GameServerError::FailedPrecondition, why); }

} // namespace

RushArenaServer::RushArenaServer(Deps deps, std::string path) : _deps(std::move(deps)), _file(std::move(path)) {
    if (ReadServerFile(_file, _stored, [](Stored&, std::vector<std::string>&) {})) Store();
}

void RushArenaServer::Serve(LocalGameServer& server) {
    using enum LocalGameServer::Sealing;
    server.AddProcedure("rush_arena_get_state", Plain,
                        [this](const std::string&, std::string_view request) { return GetState(request); });
    server.AddProcedure("rush_arena_start_run", RushArena,
                        [this](const std::string& userId, std::string_view) { return StartRun(userId); });
    server.AddProcedure("rush_arena_submit_score", RushArena,
                        [this](const std::string& userId, std::string_view body) { return Submit(userId, body); });
    server.AddProcedure("rush_arena_list_records", Plain,
                        [this](const std::string& userId, std::string_view body) { return List(userId, body); });
    // The race's rivals have profiles too; the arena answers for everyone else.
    server.AnswerFirst("arena_profile_detail", [this](const std::string&, std::string_view body) {
        const auto asked = FromJsonText<ArenaProfileDetailRequestDto>(body, "arena_profile_detail");
        const auto profile = RivalProfile(asked.user_id);
        return profile ? std::optional(ToJsonText(*profile)) : std::nullopt;
    });
}

std::int64_t RushArenaServer::Now() const { return _deps.clock.UtcNow().ToUnixMilliseconds(); }

RushArenaState RushArenaServer::StateAt(std::int64_t nowMs) const {
    const std::int64_t day = FloorDiv(nowMs - CalendarEpochMs, DayMs);
    const std::int64_t dayStart = CalendarEpochMs + day * DayMs;
    const int slot = static_cast<int>(((day % CycleDays) + CycleDays) % CycleDays);
    const bool active = slot < EventDays;
    // In the pause the event window is the next one.
    const std::int64_t eventStart = dayStart - slot * DayMs + (active ? 0 : CycleDays * DayMs);
    RushArenaState state{
        .active = active, .config_key = "rush_arena_standard", .server_time_ms = nowMs, .version = "1"};
    for (int one = 0; one < EventDays; ++one) state.daily_ids.push_back(fmt::format("rush_arena_daily_{}_v1", one));
    const std::string dailyId = fmt::format("rush_arena_daily_{}_v1", slot);
    state.daily_window =
        RushArenaDailyWindow{dayStart + DayMs, dailyId, dailyId + ":" + DayText(dayStart), slot, dayStart};
    state.event_window = RushArenaEventWindow{eventStart + EventDays * DayMs, std::string(EventBoardId),
                                              fmt::format("{}:{}", EventBoardId, DayText(eventStart)), eventStart};
    return state;
}

std::string RushArenaServer::GetState(std::string_view) const { return ToJsonText(StateAt(Now())); }

RushArenaServer::Board& RushArenaServer::BoardOf(const std::string& id, const std::string& instance,
                                                 std::int64_t startMs, std::int64_t endMs, int typicalScore) {
    const auto found = std::ranges::find(_stored.boards, instance, &Board::instance);
    if (found != _stored.boards.end()) return *found;
    return _stored.boards.emplace_back(Board{id, instance, startMs, endMs, {}, false, typicalScore});
}

int RushArenaServer::TypicalScore(std::int64_t power) const {
    if (power <= 0) return static_cast<int>(TypicalKills);
    return static_cast<int>(
        std::round(TypicalKills * std::pow(static_cast<double>(power) / TypicalKillsPower, KillsGrowthWithPower)));
}

// The device holds the gems and pays for a run only once its start is answered: each day gives its own ticket, the
// advert gives one more, and every paid entry one. The race's record in the player's cloud save counts what the day has
// given (the game uploads it before each start), so the runs scored in the window may not pass those entries, and one
// run more is opened only for a player whose gems pay for the next entry. A player who scores without paying gets that
// one run at most; the device's own word for its gems and entries is all that the server can check against.
std::string RushArenaServer::FindUnpaidEntry(const std::string& userId, const RushArenaDailyWindow& day) const {
    const std::string& dailyInstance = day.instance_id;
    if (!_deps.savedObject) return {};
    const SavedObjectOf saved = [&](std::string_view key) { return _deps.savedObject(userId, key); };
    RushArenaData race = SavedRecord<RushArenaData>(saved, "rush_arena").value_or(RushArenaData{});
    // Counts of another window are not this one's: a new window gives only its own ticket until the device has seen it.
    if (race.lastDailyInstanceId != dailyInstance) race = RushArenaData{};
    const auto tally = std::ranges::find(_stored.tallies, userId, &Tally::userId);
    const bool isTallied = tally != _stored.tallies.end() && tally->dailyInstance == dailyInstance;
    // A window that scored on an earlier time of the game, which has since gone back, gives its own ticket and the
    // advert's no more: only entries paid for.
    const bool scoredBefore = tally != _stored.tallies.end() && !isTallied &&
                              tally->scoredDays.Covers(DateTime::FromUnixSeconds(day.start_at_ms / 1000));
    const int paid = std::max(race.paidEntriesToday, 0);
    const int entries =
        (scoredBefore ? 0
                      : RushArenaDataRepo::TicketsPerDay +
                            std::clamp(race.rewardedAdsWatched, 0, RushArenaDataRepo::AdTicketsPerDay)) +
        paid;
    const auto& costs = _deps.race.challengeGemCosts;
    const int price =
        costs.empty() ? 0 : costs[std::min<std::size_t>(static_cast<std::size_t>(paid), costs.size() - 1)];
    const std::int64_t gems = SavedRecord<InventoryData>(saved, "inventory").value_or(InventoryData{}).gems;
    const bool canBuyOne = price > 0 && gems >= price;
    const int scored = isTallied ? tally->scored : 0;
    if (scored < entries + (canBuyOne ? 1 : 0)) return {};
    return fmt::format("{} runs scored of {} entries, {} gems for the next at {}", scored, entries, gems, price);
}

std::string RushArenaServer::StartRun(const std::string& userId) {
    const RushArenaState state = StateAt(Now());
    if (!state.active) Refuse("The race is not running");
    Run run{_deps.guids.NewGuid(),
            userId,
            state.daily_window->instance_id,
            state.event_window->instance_id,
            false,
            0,
            Now()};
    if (const std::string unpaid = FindUnpaidEntry(userId, *state.daily_window); !unpaid.empty()) {
        GameLogger::LogWarning("CLOUD_SERVER", "[RushArenaServer] {0} asked for a run of {1}: {2}", userId,
                               run.dailyInstance, unpaid);
        Refuse("No entry left for this race");
    }
    const int typical = TypicalScore(_deps.powerOf ? _deps.powerOf(userId) : 0);
    BoardOf(state.daily_window->id, run.dailyInstance, state.daily_window->start_at_ms, state.daily_window->end_at_ms,
            typical);
    BoardOf(state.event_window->id, run.eventInstance, state.event_window->start_at_ms, state.event_window->end_at_ms,
            typical);
    // A player plays one run at a time: a new one ends the last. A spent run was kept only for a retry of an answer
    // that was lost, and one never scored books nothing, so it can't be scored beside this one.
    std::erase_if(_stored.runs, [&](const Run& old) { return old.userId == userId; });
    _stored.runs.push_back(run);
    Store();
    return ToJsonText(RushArenaStartRunResult{run.id, Now(), Now() + RunLifetimeMs});
}

std::string RushArenaServer::Submit(const std::string& userId, std::string_view request) {
    // A score that can't be read is refused: sent again, it would be no more readable.
    RushArenaSubmitRequestDto dto;
    try {
        dto = FromJsonText<RushArenaSubmitRequestDto>(request, "rush_arena_submit_score");
    } catch (const std::exception& error) {
        throw GameServerError(400, GameServerError::InvalidArgument, error.what());
    }
    const auto run = std::ranges::find(_stored.runs, dto.run_id, &Run::id);
    if (run == _stored.runs.end() || run->userId != userId) Refuse("No such run");
    if (run->spent && run->score != dto.score) Refuse("The run was scored already");
    if (dto.score < 0) Refuse("The score is not valid");
    if (!run->spent) {
        const std::int64_t played = Now() - run->startedAtMs;
        if (played > RunLifetimeMs) Refuse("The run has expired");
        if (dto.score > MostKills(_deps.race.waveConfigs, played)) {
            GameLogger::LogWarning("CLOUD_SERVER", "[RushArenaServer] Run {0} of {1} claimed {2} kills in {3} s",
                                   run->id, userId, dto.score, played / 1000);
            // The run ends with nothing booked: it can't be tried again with a smaller number.
            _stored.runs.erase(run);
            Store();
            Refuse("The score is more than the run could reach");
        }
    }
    const bool isRepeat = std::exchange(run->spent, true);
    run->score = dto.score;
    if (!isRepeat) {
        auto tally = std::ranges::find(_stored.tallies, userId, &Tally::userId);
        if (tally == _stored.tallies.end()) tally = _stored.tallies.insert(_stored.tallies.end(), {userId, {}, 0, {}});
        if (tally->dailyInstance != run->dailyInstance)
            *tally = {userId, run->dailyInstance, 0, std::move(tally->scoredDays)};
        ++tally->scored;
        const auto day = std::ranges::find(_stored.boards, run->dailyInstance, &Board::instance);
        if (day != _stored.boards.end()) tally->scoredDays.insert({day->startMs / 1000, day->endMs / 1000});
    }
    RushArenaSubmitResult result{true, dto.score};
    for (Board& board : _stored.boards) {
        if (board.instance != run->dailyInstance && board.instance != run->eventInstance) continue;
        auto entry = std::ranges::find(board.entries, userId, &Entry::userId);
        if (!isRepeat && !board.settled) {
            if (entry == board.entries.end()) entry = board.entries.insert(board.entries.end(), {userId, 0});
            entry->score = std::max(entry->score, dto.score);
        }
        (board.instance == run->dailyInstance ? result.daily_id : result.total_id) = board.id;
        (board.instance == run->dailyInstance ? result.daily_instance_id : result.total_instance_id) = board.instance;
    }
    Store();
    return ToJsonText(result);
}

// Every kill is of an enemy that a wave sent, and the groups of waves play one after another, so the most that a run
// can kill by a time is the most that the groups it can have reached by then can have sent.
//
// A row sends a batch as it starts (and its elite or boss), and may send another at once until it has sent its smallest
// batch; after that, one batch at most every `spawnInterval`. A batch tops the row up to `minEnemies`, or adds at most
// the largest of `spawnAmount`, and never takes it past `maxEnemies` alive. A group ends once its enemies killed reach
// its target (of the first row that sets one), or its time is up, and until then it can't have sent more than that
// target and a full screen besides. So a group is reached no sooner than the groups before it could have sent their
// targets, and the run's time is best spent in the groups that send the fastest, each up to its time or its most.
// With the shipped waves a run holds at most 13 kills as it starts, reaches its last group no sooner than 46 s in, and
// holds at most 1,936 kills a minute in and 2,082 in all, where a steady run kills about 1,050.
std::int64_t RushArenaServer::MostKills(std::span<const WaveConfig> waves, std::int64_t ms) {
    constexpr double Never = std::numeric_limits<double>::infinity();
    struct Group {
        double upFront = 0;
        double rate = 0;
        double most = 0;
        bool boss = false;
        // The bounds of the target and the time that end the group: its rows may set them differently.
        double leastTarget = Never, greatestTarget = 0;
        double shortest = Never, longest = 0;
    };
    std::map<int, Group> groups;
    for (const WaveConfig& row : waves) {
        Group& group = groups[row.waveGroup];
        const double screen = std::max(row.maxEnemies, 0);
        const double batch = std::min<double>(screen, std::max({row.minEnemies, SaturatingCast(row.spawnAmount.y), 0}));
        const double smallest = std::max(SaturatingCast(row.spawnAmount.x), 0);
        group.upFront += batch + smallest + 1;
        group.rate += batch / std::max<double>(row.spawnInterval, ShortestSpawnSeconds);
        group.most += screen + smallest + batch + 1;
        group.boss = group.boss || row.name == BossWaveName;
        if (row.numberOfEnemiesToKill > 0) {
            group.leastTarget = std::min<double>(group.leastTarget, row.numberOfEnemiesToKill);
            group.greatestTarget = std::max<double>(group.greatestTarget, row.numberOfEnemiesToKill);
            group.shortest = std::min<double>(group.shortest, std::max(row.maxDuration, 0));
            group.longest = std::max<double>(group.longest, std::max(row.maxDuration, 0));
        }
    }
    const double seconds = static_cast<double>(std::max<std::int64_t>(ms, 0)) / 1000;
    double kills = 0;
    double reachedAt = 0;
    // Each reached group's pace, and for how long it can keep it.
    std::vector<std::pair<double, double>> paces;
    for (const auto& [number, group] : groups) {
        if (reachedAt > seconds) break;
        kills += group.upFront;
        // A boss's group sends nothing but its boss, and ends as soon as it falls.
        if (group.boss) continue;
        const bool hasTarget = group.greatestTarget > 0;
        const double most = hasTarget ? std::max(group.most + group.greatestTarget - group.upFront, 0.) : 0;
        if (group.rate > 0) paces.emplace_back(group.rate, std::min(hasTarget ? group.longest : 0, most / group.rate));
        if (!hasTarget) continue; // A group with no target ends as it starts.
        const double byKills = group.leastTarget <= group.upFront ? 0
                               : group.rate > 0                   ? (group.leastTarget - group.upFront) / group.rate
                                                                  : Never;
        reachedAt += std::min(byKills, group.shortest);
    }
    std::ranges::sort(paces, std::greater{});
    double left = seconds;
    for (const auto& [rate, time] : paces) {
        const double spent = std::min(time, left);
        kills += rate * spent;
        left -= spent;
    }
    return static_cast<std::int64_t>(std::ceil(kills));
}

std::vector<RushArenaRecord> RushArenaServer::Ranked(const Board& board, std::int64_t nowMs) const {
    std::vector<RushArenaRecord> rows;
    const float progress = ProgressOf(board.startMs, board.endMs, nowMs);
    const int typical = board.typicalScore > 0 ? board.typicalScore : TypicalScore(0);
    for (const Rival& rival : RivalsOf(board.instance, typical)) {
        const int score = rival.ScoreAt(progress);
        if (score > 0) rows.push_back({0, rival.ownerId, rival.name, score, rival.avatar});
    }
    for (const Entry& entry : board.entries)
        rows.push_back({0, entry.userId, _deps.usernameOf(entry.userId), entry.score, {}});
    std::ranges::stable_sort(rows, std::greater{}, &RushArenaRecord::score);
    for (std::size_t index = 0; index < rows.size(); ++index) rows[index].rank = static_cast<int>(index) + 1;
    return rows;
}

std::vector<RushArenaRecord> RushArenaServer::BoardAt(std::string_view instanceId, std::int64_t startMs,
                                                      std::int64_t endMs, std::int64_t nowMs, int typicalScore) const {
    const auto found = std::ranges::find(_stored.boards, instanceId, &Board::instance);
    return Ranked(found != _stored.boards.end()
                      ? *found
                      : Board{{}, std::string(instanceId), startMs, endMs, {}, false, typicalScore},
                  nowMs);
}

std::string RushArenaServer::List(const std::string& userId, std::string_view request) const {
    const auto dto = FromJsonText<RushArenaListRequestDto>(request, "rush_arena_list_records");
    const std::int64_t now = Now();
    const RushArenaState state = StateAt(now);
    RushArenaListRecordsResult result{dto.leaderboard_id, {}};
    // A board that the player hasn't raced on yet shows the rivals that their first run will meet.
    const int typical = TypicalScore(_deps.powerOf ? _deps.powerOf(userId) : 0);
    if (state.daily_window && dto.leaderboard_id == state.daily_window->id)
        result.records = BoardAt(state.daily_window->instance_id, state.daily_window->start_at_ms,
                                 state.daily_window->end_at_ms, now, typical);
    else if (state.event_window && dto.leaderboard_id == state.event_window->id && state.active)
        result.records = BoardAt(state.event_window->instance_id, state.event_window->start_at_ms,
                                 state.event_window->end_at_ms, now, typical);
    return ToJsonText(result);
}

void RushArenaServer::SettleEnded() {
    const std::int64_t now = Now();
    bool changed = false;
    for (Board& board : _stored.boards) {
        if (board.settled || board.endMs > now) continue;
        board.settled = true;
        changed = true;
        for (const RushArenaRecord& row : Ranked(board, board.endMs)) {
            if (row.owner_id.starts_with(RivalPrefix)) continue;
            _deps.mailbox.Send(row.owner_id, "Veilgate Rush reward",
                               ToJsonText(RushArenaMailContent{row.rank, row.score, board.instance, board.id}),
                               MailCode);
        }
    }
    // A settled board is kept no longer than its mail needs.
    std::erase_if(_stored.boards, [&](const Board& board) { return board.settled && board.endMs + 8 * DayMs < now; });
    if (changed) Store();
}

std::optional<ArenaProfileDetailResponse> RushArenaServer::RivalProfile(const std::string& userId) const {
    if (!userId.starts_with(RivalPrefix)) return std::nullopt;
    // A rival's loadout is drawn from its id, so it is the same at every asking.
    Random random(SeedOf(userId));
    ArenaProfileDetailResponse profile{.found = true, .exp = random.Range(2000, 60000)};
    PvpSnapshotSideDto& side = profile.side;
    const int heroCount = random.Range(1, static_cast<int>(HeroIds.size()) + 1);
    for (int index = 0; index < heroCount; ++index)
        side.heroes.push_back(
            {std::string(HeroIds[static_cast<std::size_t>(index)]), random.Range(1, 60), random.Range(0, 6)});
    side.selectedHeroId = side.heroes[static_cast<std::size_t>(random.Range(0, heroCount))].id;
    for (int index = 0; index < std::min(heroCount, 3); ++index) profile.lineup.push_back(side.heroes[index].id);
    side.loadout.baseDamage = static_cast<float>(random.Range(120, 900));
    side.loadout.baseHp = static_cast<float>(random.Range(900, 6000));
    for (const auto& slot : GearIds)
        side.loadout.equipment.push_back(
            {std::string(random.Pick(slot)), std::string(random.Pick(GearRarities)), random.Range(1, 60)});
    const int runeCount = random.Range(2, 6);
    for (int index = 0; index < runeCount; ++index)
        side.loadout.runes.push_back({std::string(RuneIds[static_cast<std::size_t>(random.Range(0, RuneIds.size()))]),
                                      std::string(random.Pick(RuneRarities))});
    profile.combat_power = profile.lineup_power =
        static_cast<std::int64_t>(side.loadout.baseDamage * 4 + side.loadout.baseHp / 2);
    return profile;
}

void RushArenaServer::Store() {
    std::filesystem::create_directories(std::filesystem::path(_file.Path()).parent_path());
    _file.Write(ToJsonText(_stored));
}

} // namespace vg
