/*
 * Reports the arena's events to analytics, each with the week, day, league and bracket read from
 * the league service when it is sent. A match is gathered over several calls: its start stores the
 * run's id and stakes and clears the round data, the rounds then fill in results and items, and
 * its end sends them all and clears the id. That id marks a match as open, so an end without a
 * start sends nothing. Other events are sent at once and leave this state alone.
 */
#include "pvp/arena/PvpArenaAnalyticsService.h"

#include "base/log/GameLogger.h"
#include "base/text/StringUtils.h"
#include "battle/analytics/LoadoutReport.h"
#include "config/remote/RemoteConfig.h"
#include "platform/analytics/IAnalyticsService.h"
#include "pvp/arena/ArenaBackendService.h"
#include "pvp/arena/ArenaLeagueService.h"
#include "pvp/setup/Pvp_PowerCalculator.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {
namespace {

// Joins with commas and no space: "a" and "b" give "a,b", and an empty list gives an empty text.
std::string Joined(const std::vector<std::string>& words) {
    std::string text;
    for (const std::string& word : words) text += (text.empty() ? "" : ",") + word;
    return text;
}

/// A bot's id always reads as one in the reports, whatever the server called it.
std::string OpponentId(const ArenaDefenderDto& defender) {
    // A bot called "7" is reported as "bot_7"; one already called "bot_7" is not prefixed twice.
    if (defender.bot && !defender.owner_id.starts_with("bot_")) return "bot_" + defender.owner_id;
    return defender.owner_id;
}

} // namespace

// The shared fields come first and the event's own after them, so an event needs to pass only what
// is special to it.
void PvpArenaAnalyticsService::Send(std::string_view event, AnalyticsParameters parameters) {
    AnalyticsParameters all{{"period_id", std::to_string(_deps.league.WeekTs())},
                            {"day_index", _deps.league.GetDayIndex()},
                            {"league", _deps.league.GetLeagueName()},
                            {"bracket_id", _deps.league.GetBracketId()}};
    all.insert(all.end(), std::make_move_iterator(parameters.begin()), std::make_move_iterator(parameters.end()));
    _deps.analytics.LogEvent(event, std::move(all));
}

// Counts come from the rows held now, so this belongs after a successful entry; with no rows both
// counts are 0.
void PvpArenaAnalyticsService::LogEnter() {
    const auto rows = _deps.league.GetStandings();
    Send("arena_enter", {{"bracket_size", rows.size()},
                         {"bot_number", std::ranges::count(rows, true, &ArenaStandingRow::bot)},
                         {"ranking", _deps.league.GetOwnRank()},
                         {"arena_points", _deps.league.GetOwnScore()}});
}

// Stores what the end of the match will need, since the completion's answer doesn't carry the
// defender's stakes. The results and items of an earlier match are cleared here, so this must run
// before any round is recorded.
void PvpArenaAnalyticsService::LogStartGame(const ArenaAttackStartResponse& run) {
    _gameId = run.run_id;
    _playerLossPoints = run.loss_points;
    _defWin = run.defender.def_win;
    _defLoss = run.defender.def_loss;
    _roundResults = {};
    _items = {};
    // The context above stays even when the report fails, so that the match's end is still reported.
    try {
        // The start's score already includes the applied change, so it is taken out again: a score
        // of 90 after a change of -10 is reported as 100.
        AnalyticsParameters parameters{{"game_id", run.run_id},
                                       {"player_start_points", run.my_score - run.applied_delta},
                                       {"opponent_start_points", run.defender.score},
                                       {"opponent_id", OpponentId(run.defender)},
                                       {"ranking", _deps.league.GetOwnRank()}};
        // Each side is taken by value because the elements of a braced list are const: moving from
        // them directly would only copy.
        for (AnalyticsParameters side :
             {DescribeSide("player", run.attacker.side, run.attacker.lineup, run.attacker.power),
              DescribeSide("opponent", run.defender.side, run.defender.lineup, run.defender.power)})
            parameters.insert(parameters.end(), std::make_move_iterator(side.begin()),
                              std::make_move_iterator(side.end()));
        Send("arena_startgame", std::move(parameters));
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP_ARENA", "[PvpArenaAnalytics] arena_startgame skipped: {0}", error.what());
    }
}

// Builds one side's fields, with the prefix keeping the two sides apart in one event. The lineup's
// total power is the caller's figure, not a sum of the hero powers worked out here.
AnalyticsParameters PvpArenaAnalyticsService::DescribeSide(std::string_view prefix, const PvpSnapshotSideDto& snapshot,
                                                           const std::vector<std::string>& lineup,
                                                           std::int64_t lineupPower) const {
    const PvpSideDto side = ToMatchSide(snapshot, lineup);
    std::vector<double> powers;
    Pvp_PowerCalculator::Calculate(side, _deps.stats, &_deps.remote.pvpArenaConfig, &powers);
    // Takes a pointer to a hero's member and joins that member's values over the side's heroes, in
    // the side's order.
    const auto joined = [&side](auto field) {
        std::vector<std::string> fields;
        for (const PvpHeroDto& hero : side.heroes) fields.push_back(fmt::format("{}", std::invoke(field, hero)));
        return StringUtils::Join(fields, ",");
    };
    std::vector<std::string> powerFields;
    // The fraction is cut, not rounded: 1234.9 is reported as 1234.
    for (const double power : powers) powerFields.push_back(std::to_string(static_cast<std::int64_t>(power)));
    const auto named = [prefix](std::string_view field) { return fmt::format("{}_{}", prefix, field); };
    AnalyticsParameters parameters{{named("combat_powers"), StringUtils::Join(powerFields, ",")},
                                   {named("lineup_power"), static_cast<double>(lineupPower)}};
    // A side with no loadout is described as one with an empty loadout, so its gear fields go
    // through the same path.
    AnalyticsParameters gear =
        DescribeLoadout(ReportedLoadout::OfMatchSide(side.loadout.value_or(PvpLoadoutDto{}), _deps.tables), prefix);
    parameters.insert(parameters.end(), std::make_move_iterator(gear.begin()), std::make_move_iterator(gear.end()));
    // The three lists follow the same hero order, so the second id, level and star belong to the
    // same hero.
    parameters.emplace_back(named("hero_ids"), joined(&PvpHeroDto::id));
    parameters.emplace_back(named("hero_levels"), joined(&PvpHeroDto::level));
    parameters.emplace_back(named("hero_star_levels"), joined(&PvpHeroDto::star));
    return parameters;
}

// Both ways a match can end come through here. Clearing the id at the close means a second call
// for the same match returns at once, so it is reported one time.
void PvpArenaAnalyticsService::SendEndGame(std::string_view result, int playerChange, int opponentChange, int rank,
                                           int score) {
    if (_gameId.empty()) return;
    AnalyticsParameters parameters{
        {"game_id", _gameId},
        {"result", result},
        {"rounds", fmt::format("{},{},{}", _roundResults[0], _roundResults[1], _roundResults[2])}};
    // One field for each hero slot in each round, numbered from 1 in the name and from 0 in the
    // array: the first is hero_1_round_1_items. A pair with no items still gets its field, with an
    // empty text.
    for (int slot = 0; slot < Slots; ++slot)
        for (int round = 0; round < Rounds; ++round)
            parameters.emplace_back(fmt::format("hero_{}_round_{}_items", slot + 1, round + 1),
                                    Joined(_items[slot][round]));
    parameters.emplace_back("player_point_change", playerChange);
    parameters.emplace_back("opponent_point_change", opponentChange);
    parameters.emplace_back("ranking", rank);
    parameters.emplace_back("arena_points", score);
    Send("arena_endgame", std::move(parameters));
    _gameId.clear();
}

// The defender's change is the opposite case of the player's result: a player's victory applies
// the defender's loss stake, a defeat their win stake. The player's own figures come from the
// server's answer.
void PvpArenaAnalyticsService::LogEndGame(bool victory, const ArenaAttackCompleteResponse& completed) {
    // A defeat is "lose" in the arena's reports, "loss" on the wire.
    SendEndGame(victory ? "win" : "lose", completed.score_delta, victory ? _defLoss : _defWin, completed.my_rank,
                completed.my_score);
}

// There is no completion answer here, so the player's change is the loss stake kept from the
// start, the opponent's is 0, and rank and score are those the league service holds now.
void PvpArenaAnalyticsService::LogEndGameAbandoned() {
    SendEndGame("lose", _playerLossPoints, 0, _deps.league.GetOwnRank(), _deps.league.GetOwnScore());
}

void PvpArenaAnalyticsService::LogInteraction(std::string_view type) {
    Send("arena_interaction",
         {{"ranking", _deps.league.GetOwnRank()}, {"arena_points", _deps.league.GetOwnScore()}, {"type", type}});
}

void PvpArenaAnalyticsService::LogLineupChange(std::string_view type, std::string_view heroId, int heroLevel,
                                               int heroStarLevel, int slot) {
    Send("arena_lineup", {{"ranking", _deps.league.GetOwnRank()},
                          {"arena_points", _deps.league.GetOwnScore()},
                          {"type", type},
                          {"hero_id", heroId},
                          {"hero_level", heroLevel},
                          {"hero_star_level", heroStarLevel},
                          {"hero_slot", slot}});
}

void PvpArenaAnalyticsService::LogShopExchange(std::int64_t currency, std::int64_t currencyEarned,
                                               std::string_view rewardId, int rewardAmount, std::int64_t spent) {
    Send("arena_shop_exchange", {{"currency_count", currency},
                                 {"currency_count_cum", currencyEarned},
                                 {"reward_id", rewardId},
                                 {"reward_amount", rewardAmount},
                                 {"currency_spent_on_exchange", spent},
                                 {"ranking", _deps.league.GetOwnRank()},
                                 {"arena_points", _deps.league.GetOwnScore()}});
}

// Rounds count from 1, so round 1 fills index 0. Numbers out of range are ignored, and a repeated
// round overwrites its result.
void PvpArenaAnalyticsService::RecordRoundResult(int roundNumber, bool playerWon) {
    if (roundNumber >= 1 && roundNumber <= Rounds) _roundResults[roundNumber - 1] = playerWon ? "win" : "lose";
}

void PvpArenaAnalyticsService::RecordRoundItems(int roundNumber, int heroSlot,
                                                const std::vector<std::string>& itemIds) {
    // Both numbers count from 1 and are checked before they index the arrays.
    if (roundNumber < 1 || roundNumber > Rounds || heroSlot < 1 || heroSlot > Slots) return;
    // Slot first, then round, as the end report reads them. Items are appended, so several calls
    // for the same hero and round add up.
    auto& items = _items[heroSlot - 1][roundNumber - 1];
    items.insert(items.end(), itemIds.begin(), itemIds.end());
}

} // namespace vg
