#include "liveops/diceboard/ZadireduBoardAnalytics.h"

#include "base/records/EnumNames.h"
#include "base/text/StringUtils.h"
#include "data/events/ILiveopsService.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/events/ZadireduBoardDataRepo.h"
#include "liveops/diceboard/ZadireduBoardService.h"
#include "liveops/diceboard/ZadireduBoardUtil.h"
#include "liveops/diceboard/ZadireduLiveopsService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

/// Where the dice board stands when one of its events is sent.
struct BoardAnalyticsState {
    std::string id;
    int index = 0;
    std::string uniqueId;
    int seed = 0;
    int diceCount = 0;
    int magicDiceCount = 0;
    int pointCount = 0;
    int fragmentCount = 0;
};

AnalyticsParameters WithBoard(const BoardAnalyticsState& board, std::string_view type, const AnalyticsParameters& own) {
    AnalyticsParameters parameters = {{"veilgate_board_id", board.id},
                                      {"veilgate_board_index", board.index},
                                      {"veilgate_board_unique_id", board.uniqueId},
                                      {"veilgate_board_seed", board.seed},
                                      {"type", type},
                                      {"dice_count", board.diceCount},
                                      {"magic_dice_count", board.magicDiceCount},
                                      {"point_count", board.pointCount},
                                      {"fragment_count", board.fragmentCount}};
    parameters.insert(parameters.end(), own.begin(), own.end());
    return parameters;
}

} // namespace

AnalyticsParameters ZadireduBoardAnalytics::Parameters(std::string_view type, const AnalyticsParameters& own) const {
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(ZadireduLiveopsService::Type);
    const ZadireduBoardData& board = _deps.data.GetData();
    const BoardAnalyticsState state{
        cycle.seasonId,  cycle.displayIndex,   cycle.liveopsId,   board.seed,
        board.diceCount, board.magicDiceCount, board.eventPoints, _deps.data.GetCollectedFragmentCount()};
    return WithBoard(state, type, own);
}

void ZadireduBoardAnalytics::LogOpen() { Log("open", _deps.board.GetCurrentCellPosition()); }
void ZadireduBoardAnalytics::LogClose() { Log("close", _deps.board.GetCurrentCellPosition()); }

void ZadireduBoardAnalytics::Log(std::string_view type, CellPosition position) {
    const auto [tile, amount] = TileInfo(position);
    _deps.analytics.LogEvent("veilgate_board_event", Parameters(type, {{"x_coordinate", position.x},
                                                                       {"y_coordinate", position.y},
                                                                       {"tile_type", tile},
                                                                       {"tile_amount", amount}}));
}

void ZadireduBoardAnalytics::LogMilestoneClaim(int pointsRequired, const std::vector<Reward>& granted) {
    const std::string kind = granted.empty() ? std::string() : RewardKindToString(granted.front());
    _deps.analytics.LogEvent("veilgate_board_milestone",
                             Parameters("claim", {{"milestone_point", pointsRequired},
                                                  {"milestone_type", kind},
                                                  {"milestone_amount", granted.empty() ? 0 : granted.front().amount}}));
}

std::pair<std::string, int> ZadireduBoardAnalytics::TileInfo(CellPosition position) const {
    // A cell is described only while the event runs; after its end the record of the last season still stands.
    if (!_deps.board.IsActive()) return {};
    const ZadireduEventConfig* config = _deps.board.Config();
    const int index = ZadireduBoardUtil::FindCellIndex(config->boardLayout, position);
    if (index < 0) return {};
    const std::string& type = config->boardLayout[static_cast<std::size_t>(index)].cellType;
    if (type == ZadireduBoardUtil::CellTypeStart) return {"start", _deps.data.GetStartTileAmount()};
    if (type == ZadireduBoardUtil::CellTypeSwitch || type == ZadireduBoardUtil::CellTypeJail ||
        type == ZadireduBoardUtil::CellTypeVeilgate || type == ZadireduBoardUtil::CellTypeFrag)
        return {StringUtils::ToLower(type), 0};
    if (const std::optional<Reward> reward = _deps.board.TryGetCellReward(position))
        return {RewardKindToString(*reward), reward->amount};
    return {};
}

std::string ZadireduBoardAnalytics::RewardKindToString(const Reward& reward) {
    switch (reward.kind) {
    case RewardKind::BasicKey: return "key_basic";
    case RewardKind::BetterKey: return "key_better";
    case RewardKind::SGradeKey: return "key_s_grade";
    case RewardKind::RevivalCoin: return "revival_coin";
    case RewardKind::ChoiceChest: return "choice_chest_" + StringUtils::ToLower(EnumName(reward.rarity));
    case RewardKind::SgradeChoiceChest: return "sgrade_choice_chest_" + StringUtils::ToLower(EnumName(reward.rarity));
    case RewardKind::EventDie: return "eventDie";
    case RewardKind::EventMagicDie: return "eventMagicDie";
    default: return StringUtils::ToLower(EnumName(reward.kind));
    }
}

} // namespace vg
