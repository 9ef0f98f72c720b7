#pragma once

#include "config/remote/ArenaSettings.h"
#include "liveops/race/RushArenaService.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <array>
#include <map>

namespace vg {

class RecyclingList;

/// One band of ranks and what it pays.
struct RushArenaRewardViewItemData {
    int from = 0;
    int to = 0;
    std::vector<RewardItemData> rewards;
};

/// One board's bands, and what the player's place on it pays.
struct RushArenaRewardTabViewData {
    std::vector<RushArenaRewardViewItemData> tiers;
    std::vector<RewardItemData> ownerRewards;
    int ownerRank = 0;
};

struct RushArenaRewardsPopupData {
    std::array<RushArenaRewardTabViewData, 2> tabs;
    std::optional<TimeSpan> dailyRemaining;
    std::optional<TimeSpan> eventRemaining;
};

/// The bands of the daily and the event board, and what the player's place would pay.
class RushArenaRewardsPopup final : public PopupBase<RushArenaRewardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RushArenaRewards";

    explicit RushArenaRewardsPopup(Node& node);

private:
    void OnShow(const RushArenaRewardsPopupData& data) override;
    void ShowBoard();
    void BindTier(Node& row, int index);
    const RushArenaRewardTabViewData& Tab() const { return Data().tabs[static_cast<std::size_t>(_board)]; }

    RecyclingList& _list;
    LeaderboardType _board = LeaderboardType::Daily;
};

} // namespace vg
