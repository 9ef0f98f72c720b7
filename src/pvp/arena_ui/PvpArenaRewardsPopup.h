#pragma once

#include "base/time/DateTime.h"
#include "base/time/TimeSpan.h"
#include "core/enums/LeaderboardType.h"
#include "core/enums/LeagueType.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <map>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

/// One band of ranks, both ends included, and what it pays.
struct PvpArenaRewardTierData {
    int from = 0;
    int to = 0;
    std::vector<RewardItemData> rewards;
    /// The player's place falls in it, in their own league.
    bool own = false;
};

struct PvpArenaRewardBoardData {
    std::vector<PvpArenaRewardTierData> tiers;
    int ownerRank = 0;
};

struct PvpArenaLeagueRewardsData {
    std::string leagueName;
    std::map<LeaderboardType, PvpArenaRewardBoardData> boards;
};

struct PvpArenaRewardsData {
    std::map<LeagueType, PvpArenaLeagueRewardsData> leagues;
    /// The player's league: its tab is selected first, and the progress shows the leagues up to it.
    LeagueType currentLeague = LeagueType::League_0;
    /// The player's place in their own bracket, whichever league is shown; 0 or less when unranked.
    int ownerRank = 0;
    /// As they were when the record was made.
    TimeSpan dailyRemaining;
    TimeSpan seasonRemaining;
};

/// What each band of ranks is paid, for the day and for the week, in every league.
class PvpArenaRewardsPopup final : public PopupBase<PvpArenaRewardsData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaRewards";

    explicit PvpArenaRewardsPopup(Node& node);

private:
    void OnShow(const PvpArenaRewardsData& data) override;
    void ShowTiers();
    void ShowCountdown();
    const std::vector<PvpArenaRewardTierData>& Tiers() const;

    RecyclingList& _list;
    LeagueType _league = LeagueType::League_0;
    LeaderboardType _board = LeaderboardType::Daily;
    DateTime _dailyEnds;
    DateTime _seasonEnds;
};

} // namespace vg
