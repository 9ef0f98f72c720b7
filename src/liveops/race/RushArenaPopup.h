#pragma once

#include "liveops/race/RushArenaService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/widgets/EnumTabController.h"

#include <functional>
#include <map>

namespace vg {

class RecyclingList;

struct RushArenaPopupData {
    RushArenaCardState state = RushArenaCardState::NotAvailable;
    std::vector<RushArenaLeaderboardViewItemData> dailyRows;
    std::vector<RushArenaLeaderboardViewItemData> eventRows;
    std::optional<TimeSpan> dailyRemaining;
    std::optional<TimeSpan> eventRemaining;
    int tickets = 0;
    /// Of the next entry bought with gems; 0 when none can be.
    int gemCost = 0;
    /// The day's advert ticket is left.
    bool hasRewardedAd = false;
    std::function<void()> onPlayWithTicket;
    std::function<void()> onPlayWithGems;
    std::function<void()> onWatchAd;
    std::function<void()> onInfo;
    std::function<void()> onRewards;
    std::function<void(const RushArenaLeaderboardViewItemData& row)> onRowTapped;
};

/// The race: the day's board and the event's, the time left of each, and the ways in.
class RushArenaPopup final : public PopupBase<RushArenaPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RushArena";

    explicit RushArenaPopup(Node& node);

private:
    /// One entry costs one ticket.
    static constexpr int TicketsPerEntry = 1;

    void OnBeforeShow() override;
    void OnShow(const RushArenaPopupData& data) override;
    void ShowBoard();
    void ShowTimer();
    void BindRow(Node& row, const RushArenaLeaderboardViewItemData& item);
    const std::vector<RushArenaLeaderboardViewItemData>& Rows() const;

    RecyclingList& _list;
    EnumTabController<LeaderboardType>& _tabs;
    LeaderboardType _board = LeaderboardType::Daily;
    std::map<const Node*, int> _rowOfNode;
};

} // namespace vg
