/*
 * Builds each analytics event from a fresh snapshot of the cycle and the stored counters, then
 * adds what is particular to the event. Opening, closing and landing share one path that looks up
 * the tile at a position; milestone claims have their own. As the snapshot is taken at the call,
 * the moment of logging decides which counters are reported.
 */
#include "liveops/diceboard/ZadireduBoardAnalytics.h"

#include "data/events/ILiveopsService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {

struct ZadireduBoardAnalytics::BoardState {
    std::string id;
    int index = 0;
    std::string uniqueId;
    int seed = 0;
    int diceCount = 0;
    int magicDiceCount = 0;
    int pointCount = 0;
    int fragmentCount = 0;
};

ZadireduBoardAnalytics::BoardState ZadireduBoardAnalytics::ReadState() const {
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(ZadireduLiveopsService::Type);
    const ZadireduBoardData& board = _deps.data.GetData();
    // Filled by position, so this order must match the fields of `BoardState`; two swapped
    // integers would still compile and be reported under each other's names.
    return {cycle.seasonId,  cycle.displayIndex,   cycle.liveopsId,   board.seed,
            board.diceCount, board.magicDiceCount, board.eventPoints, _deps.data.GetCollectedFragmentCount()};
}

void ZadireduBoardAnalytics::LogOpen() { Log("open", _deps.board.GetCurrentCellPosition()); }
void ZadireduBoardAnalytics::LogClose() { Log("close", _deps.board.GetCurrentCellPosition()); }

// The board handler logs a landing after the roll has been applied but before it is played, so the
// counters are those the roll left, not those still climbing on screen.
void ZadireduBoardAnalytics::Log(std::string_view type, CellPosition position) {
    const BoardState board = ReadState();
    const auto [tile, amount] = _deps.board.GetTileInfo(position);
    _deps.analytics.LogVeilgateBoardEvent(board.id, board.index, board.uniqueId, board.seed, type, board.diceCount,
                                          board.magicDiceCount, board.pointCount, board.fragmentCount, position.x,
                                          position.y, tile, amount);
}

void ZadireduBoardAnalytics::LogMilestoneClaim(int pointsRequired, const std::vector<Reward>& granted) {
    const BoardState board = ReadState();
    // Only the first reward is reported: a claim of 5 dice followed by 100 gems sends the dice's
    // kind and 5. An empty grant sends an empty kind and 0.
    const Reward* first = granted.empty() ? nullptr : &granted.front();
    const std::string kind = first ? RewardKindToString(first->kind, first->rarity) : std::string();
    _deps.analytics.LogVeilgateBoardMilestoneEvent(board.id, board.index, board.uniqueId, board.seed, board.diceCount,
                                                   board.magicDiceCount, board.pointCount, board.fragmentCount,
                                                   pointsRequired, kind, first ? first->amount : 0);
}

std::string ZadireduBoardAnalytics::RewardKindToString(RewardKind kind, EquipmentRarity rarity) {
    // Forwards to the board service so that both report a reward in the same words.
    return ZadireduBoardService::RewardKindToAnalyticsString(kind, rarity);
}

} // namespace vg
