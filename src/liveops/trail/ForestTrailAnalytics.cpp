/*
 * Turns moments on the trail into analytics events: openings, closings and landings share one
 * event, while milestone claims and exchanges have their own. Each starts from Common, which names
 * the season, and takes the player's balances from AddCurrencies. Nothing is cached here, so an
 * event reports what the data repo holds during the call, and a caller that changes a balance
 * first reports the changed one.
 */
#include "liveops/trail/ForestTrailAnalytics.h"

#include "data/events/ILiveopsService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/TreasureHuntDataRepo.h"
#include "liveops/trail/TreasureHuntBoardService.h"
#include "liveops/trail/TreasureHuntCaveService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

std::string_view ForestTrailAnalytics::DirectionToString(MoveDirection direction) {
    switch (direction) {
    case MoveDirection::Up: return "up";
    case MoveDirection::Right: return "right";
    case MoveDirection::Down: return "down";
    }
    // Reached only by a value outside the three enumerators.
    return "up";
}

// Opening and closing have no move to tell, so they pass a null direction and use the saved
// position on the board that isCave selects.
void ForestTrailAnalytics::LogOpen(bool isCave) { LogEvent("open", isCave, nullptr, LastCell(isCave)); }
void ForestTrailAnalytics::LogClose(bool isCave) { LogEvent("close", isCave, nullptr, LastCell(isCave)); }

void ForestTrailAnalytics::LogLand(MoveDirection direction, CellPosition position, bool isCave) {
    LogEvent("land", isCave, &direction, position);
}

void ForestTrailAnalytics::LogMagicLand(MoveDirection direction, CellPosition position, bool isCave) {
    LogEvent("magic_land", isCave, &direction, position);
}

void ForestTrailAnalytics::LogMilestoneClaim(int pointsRequired, std::string_view rewardType, int rewardAmount) {
    AnalyticsParameters parameters = Common();
    parameters.emplace_back("type", "claim");
    AddCurrencies(parameters);
    parameters.emplace_back("milestone_point", pointsRequired);
    parameters.emplace_back("milestone_type", rewardType);
    parameters.emplace_back("milestone_amount", rewardAmount);
    _deps.analytics.LogEvent("forest_trail_milestone", std::move(parameters));
}

void ForestTrailAnalytics::LogExchange(std::string_view rewardId, int rewardAmount, int pointSpentOnExchange) {
    AnalyticsParameters parameters = Common();
    AddCurrencies(parameters);
    parameters.emplace_back("reward_id", rewardId);
    parameters.emplace_back("reward_amount", rewardAmount);
    parameters.emplace_back("point_spent_on_exchange", pointSpentOnExchange);
    _deps.analytics.LogEvent("forest_trail_exchange", std::move(parameters));
}

// The cell is described from the layout that the rules last built, so the landing that ends a lap still tells the
// finished lap's cell.
void ForestTrailAnalytics::LogEvent(std::string_view type, bool isCave, const MoveDirection* direction,
                                    CellPosition position) {
    AnalyticsParameters parameters = Common();
    parameters.emplace_back("type", type);
    parameters.emplace_back("board_type", isCave ? "reward" : "normal");
    // Without a move the field is left out altogether, not sent empty.
    if (direction) parameters.emplace_back("direction", DirectionToString(*direction));
    AddCurrencies(parameters);
    parameters.emplace_back("x_coordinate", position.x);
    parameters.emplace_back("y_coordinate", position.y);
    std::string tile;
    int amount = 0;
    // The first match wins, since the generator can put a berry or a seed on a cell that also
    // holds a reward. Such a main board cell is told as "berry" with amount 0, and its reward is
    // not mentioned. If no lookup finds anything, the type stays empty and the amount 0.
    if (const auto seed = isCave ? _deps.cave.TryGetCollectibleColor(position) : std::nullopt) {
        tile = "seed_" + *seed;
    } else if (!isCave && _deps.board.IsBerryPosition(position)) {
        tile = "berry";
    } else if (const auto reward =
                   isCave ? _deps.cave.TryGetCaveCellReward(position) : _deps.board.TryGetCellReward(position)) {
        tile = reward->type;
        amount = reward->amount;
    }
    parameters.emplace_back("tile_type", tile);
    parameters.emplace_back("tile_amount", amount);
    _deps.analytics.LogEvent("forest_trail_event", std::move(parameters));
}

AnalyticsParameters ForestTrailAnalytics::Common() const {
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(LiveOpsType);
    return {{"forest_trail_id", cycle.seasonId},
            {"forest_trail_index", cycle.displayIndex},
            {"forest_trail_unique_id", cycle.liveopsId},
            {"forest_trail_seed", _deps.data.GetData().seed}};
}

// Appends to the caller's list, so the fields land wherever the caller has got to. Event names and
// data names differ: playable_curr_used, for one, is filled from totalShearsSpent.
void ForestTrailAnalytics::AddCurrencies(AnalyticsParameters& parameters) const {
    const auto& data = _deps.data.GetData();
    parameters.emplace_back("playable_curr_count", data.bladeCount);
    parameters.emplace_back("magic_curr_count", data.magicBladeCount);
    parameters.emplace_back("playable_curr_used", data.totalShearsSpent);
    parameters.emplace_back("point_count", data.eventPoints);
    parameters.emplace_back("point_count_cum", data.cumulativeEventPoints);
}

// The two boards keep separate positions, so the flag must be the same one LogEvent uses to look
// up the tile.
CellPosition ForestTrailAnalytics::LastCell(bool isCave) const {
    return isCave ? _deps.data.GetCaveBoardPosition() : _deps.data.GetMainBoardPosition();
}

} // namespace vg
