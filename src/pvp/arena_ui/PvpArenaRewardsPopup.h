#pragma once

#include "base/time/TimeSpan.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace vg {

class RecyclingList;

struct PvpArenaRewardTierData {
    std::string rankText;
    std::vector<RewardItemData> rewards;
    /// The player's place falls in it, in their own league.
    bool own = false;
};

struct PvpArenaRewardsData {
    /// 0 the day's, 1 the week's.
    int board = 0;
    std::string leagueName;
    std::string leagueIcon;
    std::optional<TimeSpan> remaining;
    std::vector<PvpArenaRewardTierData> tiers;
    /// The player's place in their own bracket, whichever league is shown; 0 or less when unranked.
    int ownerRank = 0;
    std::function<void(int)> onBoard;
    /// -1 or +1.
    std::function<void(int)> onLeagueStep;
};

/// What each band of ranks is paid, for the day and for the week, in every league.
class PvpArenaRewardsPopup final : public PopupBase<PvpArenaRewardsData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaRewards";

    explicit PvpArenaRewardsPopup(Node& node);

private:
    void OnShow(const PvpArenaRewardsData& data) override;

    RecyclingList& _list;
};

} // namespace vg
