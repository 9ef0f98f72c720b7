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

BoardAnalyticsState ZadireduBoardAnalytics::State() const {
    const LiveopsCycleState cycle = _deps.liveops.GetCycleState(ZadireduLiveopsService::Type);
    const ZadireduBoardData& board = _deps.data.GetData();
    return {cycle.seasonId,  cycle.displayIndex,   cycle.liveopsId,   board.seed,
            board.diceCount, board.magicDiceCount, board.eventPoints, _deps.data.GetCollectedFragmentCount()};
}

void ZadireduBoardAnalytics::LogOpen() { Log("open", _deps.board.GetCurrentCellPosition()); }
void ZadireduBoardAnalytics::LogClose() { Log("close", _deps.board.GetCurrentCellPosition()); }

void ZadireduBoardAnalytics::Log(std::string_view type, CellPosition position) {
    const auto [tile, amount] = TileInfo(position);
    _deps.analytics.LogVeilgateBoardEvent(State(), type, position.x, position.y, tile, amount);
}

void ZadireduBoardAnalytics::LogMilestoneClaim(int pointsRequired, const std::vector<Reward>& granted) {
    const std::string kind = granted.empty() ? std::string() : RewardKindToString(granted.front());
    _deps.analytics.LogVeilgateBoardMilestoneEvent(State(), pointsRequired, kind,
                                                   granted.empty() ? 0 : granted.front().amount);
}

std::pair<std::string, int> ZadireduBoardAnalytics::TileInfo(CellPosition position) const {
    const ZadireduEventConfig* config = _deps.board.Config();
    if (!config) return {};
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
