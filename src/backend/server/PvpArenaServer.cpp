#include "backend/server/PvpArenaServer.h"

#include "backend/server/IArenaReferee.h"
#include "backend/server/IGameServer.h"
#include "backend/server/LocalGameServer.h"
#include "backend/server/SavedRecord.h"
#include "base/log/GameLogger.h"
#include "base/records/Records.h"
#include "base/text/GuidSource.h"
#include "config/remote/ArenaSettings.h"
#include "data/player/InventoryDataRepo.h"
#include "data/pvp/PvpArenaDataRepo.h"

#include <algorithm>

namespace vg {

namespace {

[[noreturn]] void Refused(GameServerError::Code code, std::string_view message) {
    throw GameServerError(code == GameServerError::NotFound ? 404 : 400, code, message);
}

/// The most tickets that an arena day can give: the day's own, every purchase, and the advert's one.
int TicketsADay(const PvpArenaConfig& settings) {
    return std::max(settings.ticketsPerDay, 0) + std::max(settings.maxTicketPurchasesPerDay, 0) + 1;
}

template <class T> T Read(std::string_view request, std::string_view call) {
    try {
        return FromJsonText<T>(request.empty() ? std::string_view("{}") : request, call);
    } catch (const std::exception& error) {
        throw GameServerError(400, GameServerError::InvalidArgument, error.what());
    }
}

} // namespace

PvpArenaServer::PvpArenaServer(Deps deps, Accounts accounts)
    : _guids(deps.guids),
      _referee(deps.referee),
      _settings(deps.settings),
      _savedObject(accounts.savedObject),
      _league(deps.folder, deps.clock, std::move(accounts),
              [this](const PvpSnapshotSideDto& side, std::span<const std::string> lineup) {
                  return _referee->RateLineup(side, lineup);
              }) {}

void PvpArenaServer::AddProceduresTo(LocalGameServer& server) {
    using enum LocalGameServer::Sealing;
    const auto plain = [&](std::string name, std::string (PvpArenaServer::*call)(const std::string&)) {
        server.AddProcedure(std::move(name), Plain, [this, call](const std::string& userId, std::string_view) {
            return (this->*call)(userId);
        });
    };
    const auto taking = [&](std::string name, LocalGameServer::Sealing sealing,
                            std::string (PvpArenaServer::*call)(const std::string&, std::string_view)) {
        server.AddProcedure(std::move(name), sealing,
                            [this, call](const std::string& userId, std::string_view request) {
                                return (this->*call)(userId, request);
                            });
    };
    plain("arena_state", &PvpArenaServer::State);
    plain("arena_enter", &PvpArenaServer::Enter);
    plain("arena_standings", &PvpArenaServer::Standings);
    plain("arena_challenge_refresh", &PvpArenaServer::RefreshChallenges);
    plain("arena_history", &PvpArenaServer::History);
    taking("arena_attack_start", PvpArena, &PvpArenaServer::AttackStart);
    taking("arena_attack_complete", PvpArena, &PvpArenaServer::AttackComplete);
    taking("arena_profile_detail", Plain, &PvpArenaServer::ProfileDetail);
    taking("arena_fight_history", Plain, &PvpArenaServer::FightHistory);
}

std::string PvpArenaServer::State(const std::string& userId) {
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    ArenaStateResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = _league.Calendar();
    answer.seated = player.seat.has_value();
    answer.league = player.seat ? player.seat->league : player.league;
    answer.league_name = ArenaLeague::LeagueName(answer.league);
    answer.last_week = player.lastWeek;
    if (player.seat) {
        answer.bracket = player.seat->bracket;
        answer.my_rank = _league.RankOf(player);
        answer.my_score = player.seat->score;
    }
    _league.Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::Enter(const std::string& userId) {
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    if (!player.seat) _league.Seat(player, [this](const std::string& heroId) { return _referee->HeroesLike(heroId); });
    ArenaSeatRecord& seat = *player.seat;
    const ArenaStandingsResponse standings = _league.StandingsOf(player);
    ArenaEnterResponse answer;
    static_cast<ArenaPhasedResponse&>(answer) = standings;
    answer.attacks_close_ts = standings.attacks_close_ts;
    answer.league = seat.league;
    answer.league_name = ArenaLeague::LeagueName(seat.league);
    answer.promote_count = ArenaLeague::PromoteCount;
    answer.demote_count = ArenaLeague::DemoteCount;
    answer.bracket = seat.bracket;
    answer.seated_at = seat.seatedAt;
    answer.newly_seated = !seat.seatReported;
    answer.decayed_by = seat.decayedBy;
    answer.standings = standings.standings;
    answer.refreshes = seat.refreshes;
    answer.candidates = standings.candidates;
    answer.scoring.start = ArenaLeague::StartScore;
    answer.last_week = player.lastWeek;
    seat.seatReported = true;
    _league.Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::Standings(const std::string& userId) {
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    const std::string answer = ToJsonText(_league.StandingsOf(player));
    _league.Store();
    return answer;
}

// The device pays for a redraw once it is answered: the first after each ticket spent, and at the start of each arena
// day, is free, and each after it costs the next of `refreshGemCosts`, the last repeating. The arena's record in the
// cloud save (uploaded before each redraw) shows whether the free one is used and how many were bought, so the
// redraws since may not pass those, and one more is answered only where it is free or the save's gems pay for it. The
// gems and the counts are the device's word; a server that kept the gems would charge them itself.
std::string PvpArenaServer::FindUnpaidRedraw(const std::string& userId, ArenaSeatRecord& seat) const {
    if (!_savedObject) return {};
    const SavedObjectOf saved = [&](std::string_view key) { return _savedObject(userId, key); };
    const auto arena = SavedRecord<PvpArenaData>(saved, "pvp_arena");
    if (!arena) return "a save without the arena's record";
    if (arena->lastDailyInstanceId != seat.redrawDay) {
        seat.redrawDay = arena->lastDailyInstanceId;
        seat.redrawsSinceTicket = 0;
    }
    const bool free = arena->freeRefreshCount > 0;
    const int bought = std::max(arena->refreshBuyCount, 0);
    const int paid = (free ? 0 : 1) + bought;
    const auto& costs = _settings.refreshGemCosts;
    const int price =
        free || costs.empty() ? 0 : costs[std::min<std::size_t>(static_cast<std::size_t>(bought), costs.size() - 1)];
    // Without prices every redraw is free.
    if (!free && price <= 0) return {};
    const std::int64_t gems = SavedRecord<InventoryData>(saved, "inventory").value_or(InventoryData{}).gems;
    const bool canPay = free || gems >= price;
    if (seat.redrawsSinceTicket < paid + (canPay ? 1 : 0)) return {};
    return fmt::format("{} redraws since the last ticket of {} paid for, {} gems for the next at {}",
                       seat.redrawsSinceTicket, paid, gems, price);
}

std::string PvpArenaServer::RefreshChallenges(const std::string& userId) {
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    if (!player.seat) Refused(GameServerError::FailedPrecondition, "Not seated this week");
    if (const std::string unpaid = FindUnpaidRedraw(userId, *player.seat); !unpaid.empty()) {
        GameLogger::LogWarning("CLOUD_SERVER", "[PvpArenaServer] {0} asked for a redraw: {1}", userId, unpaid);
        Refused(GameServerError::FailedPrecondition, "The redraw is not paid for");
    }
    ++player.seat->redrawsSinceTicket;
    ++player.seat->refreshes;
    _league.DrawCandidates(*player.seat);
    const std::string answer = ToJsonText(_league.StandingsOf(player));
    _league.Store();
    return answer;
}

std::string PvpArenaServer::AttackStart(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaAttackStartRequestDto>(request, "arena_attack_start");
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    if (!player.seat) Refused(GameServerError::FailedPrecondition, "Not seated this week");
    if (_league.Calendar().phase != "open") Refused(GameServerError::FailedPrecondition, "Attacks are closed");
    ArenaSeatRecord& seat = *player.seat;
    if (std::ranges::find(seat.candidates, asked.defender) == seat.candidates.end())
        Refused(GameServerError::InvalidArgument, "The defender is not a candidate");
    ArenaAttackStartResponse answer;
    if (!_league.ReadDefence(userId, answer.attacker.side, answer.attacker.lineup, answer.attacker.power))
        Refused(GameServerError::FailedPrecondition, "No defence uploaded");
    // Both sides of the fight are made from that defence, so one that no game could have made, or that the rest of
    // the save doesn't give, is refused before anything is booked.
    std::string impossible = _referee->FindImpossible(answer.attacker.side, answer.attacker.lineup);
    if (impossible.empty() && _savedObject)
        impossible = _referee->FindUnlikeSave([&](std::string_view key) { return _savedObject(userId, key); });
    if (!impossible.empty()) {
        GameLogger::LogWarning("CLOUD_SERVER", "[PvpArenaServer] The defence of {0} holds {1}: no attack", userId,
                               impossible);
        Refused(GameServerError::InvalidArgument, fmt::format("The defence holds {}", impossible));
    }
    // Each attack takes a ticket. The game holds its tickets, but the server keeps the count of the day's attacks and
    // refuses one past the most tickets that a day can give: the day's own, every purchase and the advert's. What
    // the gems bought and the adverts gave are the device's, so the server bounds them rather than sees them.
    // A day that was attacked on an earlier time of the game, which has since gone back, has no ticket left.
    const ArenaPhasedResponse calendar = _league.Calendar();
    const PaidSpan day{calendar.day_ends_ts - ArenaLeague::DaySeconds, calendar.day_ends_ts};
    if (seat.ticketDayEnds != calendar.day_ends_ts) {
        seat.ticketDayEnds = calendar.day_ends_ts;
        seat.attacksToday = player.attackDays.Covers(DateTime::FromUnixSeconds(day.from)) ? TicketsADay(_settings) : 0;
    }
    if (seat.attacksToday >= TicketsADay(_settings)) {
        GameLogger::LogWarning("CLOUD_SERVER", "[PvpArenaServer] {0} attacked {1} times today: no ticket left", userId,
                               seat.attacksToday);
        Refused(GameServerError::FailedPrecondition, "No ticket left today");
    }
    ++seat.attacksToday;
    player.attackDays.insert(day);
    // The ticket that the attack takes gives a free redraw again, and the prices start over.
    seat.redrawsSinceTicket = 0;
    // A run left open is a loss now: its points were booked at its start.
    for (ArenaRunRecord& run : seat.runs)
        if (run.row.status == "open") {
            run.row.status = "consumed";
            run.row.consumed_at_ms = ArenaLeague::Millis(_league.Now());
            run.issued.reset();
        }
    const ArenaBotRecord& bot = *std::ranges::find(seat.bots, asked.defender, &ArenaBotRecord::id);
    const auto rows = _league.Table(player);
    const ArenaCandidateRow stakes =
        _league.Stakes(player, *std::ranges::find(rows, bot.id, &ArenaStandingRow::owner_id));

    answer.run_id = _guids.NewGuid();
    answer.started_at_ms = ArenaLeague::Millis(_league.Now());
    answer.seed = _guids.NewSeed();
    answer.win_points = stakes.win_points;
    answer.loss_points = stakes.loss_points;
    answer.applied_delta = stakes.loss_points;
    seat.score = ArenaScoreOf(std::int64_t{seat.score} + stakes.loss_points);
    answer.my_score = seat.score;
    ArenaDefenderDto& defender = answer.defender;
    defender = {bot.id,         bot.name,   true,
                stakes.power,   bot.score,  stakes.def_loss,
                stakes.def_win, bot.lineup, BotSide(bot, answer.attacker.side, answer.attacker.lineup)};
    ArenaFightAttackRow row{answer.run_id,
                            bot.id,
                            bot.name,
                            true,
                            bot.avatarKey,
                            "",
                            "open",
                            stakes.loss_points,
                            stakes.win_points,
                            stakes.loss_points,
                            answer.started_at_ms,
                            0};
    seat.runs.push_back({std::move(row), stakes.def_loss, stakes.def_win, answer});
    _league.Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::AttackComplete(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaAttackCompleteRequestDto>(request, "arena_attack_complete");
    if (asked.outcome != "win" && asked.outcome != "loss")
        Refused(GameServerError::InvalidArgument, "The outcome is 'win' or 'loss'");
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    // Only a run that this server issued to this user, this week, is known.
    if (!player.seat) Refused(GameServerError::NotFound, "No such run");
    ArenaSeatRecord& seat = *player.seat;
    const auto run =
        std::ranges::find(seat.runs, asked.run_id, [](const ArenaRunRecord& each) { return each.row.run_id; });
    if (run == seat.runs.end()) Refused(GameServerError::NotFound, "No such run");
    if (run->row.status != "open") Refused(GameServerError::FailedPrecondition, "The run is spent");
    // A loss, a forfeit among them, is taken as it is told. A win is the referee's to give: the fight plays again from
    // the seed and the sides that the start issued, so a client that claims more than its fight gave gains nothing.
    const bool claimedWin = asked.outcome == "win";
    const bool won = claimedWin && run->issued && _referee->AttackerWins(*run->issued);
    run->row.status = "consumed";
    run->row.outcome = won ? "win" : "loss";
    run->row.consumed_at_ms = ArenaLeague::Millis(_league.Now());
    run->issued.reset();
    const auto bot = std::ranges::find(seat.bots, run->row.defender_id, &ArenaBotRecord::id);
    if (won) {
        // The loss booked at the start gives way to the win.
        run->row.score_delta = run->row.win_points;
        seat.score = ArenaScoreOf(std::int64_t{seat.score} - run->row.loss_points + run->row.win_points);
        if (bot != seat.bots.end()) bot->score = ArenaScoreOf(std::int64_t{bot->score} + run->defLoss);
    } else if (bot != seat.bots.end()) {
        bot->score = ArenaScoreOf(std::int64_t{bot->score} + run->defWin);
    }
    _league.DrawCandidates(seat);
    const ArenaAttackCompleteResponse answer{run->row.outcome, run->row.score_delta, seat.score,
                                             _league.RankOf(player)};
    _league.Store();
    if (claimedWin && !won) {
        GameLogger::LogWarning("CLOUD_SERVER",
                               "[PvpArenaServer] Run {0} of {1} claimed a win that its fight doesn't give: booked as "
                               "a loss",
                               asked.run_id, userId);
        Refused(GameServerError::FailedPrecondition, "The fight that the run issued is not a win");
    }
    return ToJsonText(answer);
}

std::string PvpArenaServer::History(const std::string& userId) {
    const ArenaHistoryResponse answer{_league.PlayerOf(userId).lastWeek};
    _league.Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::ProfileDetail(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaProfileDetailRequestDto>(request, "arena_profile_detail");
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    ArenaProfileDetailResponse answer;
    PvpSnapshotSideDto side;
    std::vector<std::string> lineup;
    std::int64_t power = 0;
    const bool ownDefence = _league.ReadDefence(userId, side, lineup, power);
    if (asked.user_id == userId) {
        answer = {ownDefence, 0, power, power, lineup, side};
    } else if (player.seat) {
        const auto& bots = player.seat->bots;
        if (const auto bot = std::ranges::find(bots, asked.user_id, &ArenaBotRecord::id); bot != bots.end()) {
            answer.found = true;
            answer.lineup_power = _league.BotPower(*bot, side, lineup);
            answer.combat_power = answer.lineup_power;
            answer.exp = static_cast<std::int64_t>(bot->strength * 4000);
            answer.lineup = bot->lineup;
            answer.side = BotSide(*bot, side, lineup);
        }
    }
    _league.Store();
    return ToJsonText(answer);
}

std::string PvpArenaServer::FightHistory(const std::string& userId, std::string_view request) {
    const auto asked = Read<ArenaFightHistoryRequestDto>(request, "arena_fight_history");
    ArenaPlayerRecord& player = _league.PlayerOf(userId);
    ArenaFightHistoryResponse answer;
    answer.week_ts = asked.week_ts != 0 ? asked.week_ts : _league.Calendar().week_ts;
    if (player.seat && player.seat->weekTs == answer.week_ts) {
        for (const ArenaRunRecord& run : player.seat->runs)
            if (run.row.status == "consumed") answer.attacks.push_back(run.row);
        answer.defenses = player.seat->defenses;
    }
    _league.Store();
    return ToJsonText(answer);
}

} // namespace vg
