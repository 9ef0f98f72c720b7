#pragma once

#include "liveops/race/RushArenaService.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"
#include "ui/widgets/EnumTabController.h"

#include <functional>
#include <map>

namespace vg {

class Label;
class RushArenaLeaderboardAdapter;
class RushArenaLeaderboardViewItem;

/// The tabs of the day's board and the event's.
using LeaderboardTabController = EnumTabController<LeaderboardType>;

struct RushArenaPopupData {
    std::vector<RushArenaLeaderboardViewItemData> dailyRows;
    std::vector<RushArenaLeaderboardViewItemData> eventRows;
    /// Left on each board when the record was first made; the popup counts down from there on real time.
    TimeSpan dailyRemaining{};
    TimeSpan eventRemaining{};
    int tickets = 0;
    /// Of the next entry bought with gems; 0 when none can be.
    int gemCost = 0;
    /// The day's advert ticket is left.
    bool hasRewardedAd = false;
    std::function<void()> onStart;
    std::function<void()> onWatchAd;
    std::function<void()> onInfo;
    std::function<void()> onRewards;
    std::function<void(const RushArenaLeaderboardViewItemData& row)> onRowTapped;
};

/// The race: the day's board and the event's, the time left of each, and the way in.
class RushArenaPopup final : public PopupBase<RushArenaPopupData> {
public:
    static constexpr PopupKey Key = "Popup_RushArena";

    explicit RushArenaPopup(Node& node);

    /// Draws the record again while the popup shows. The board shown and the countdown's origin stay as they were.
    void UpdateUI(RushArenaPopupData data);
    /// Shows the popup again after it stepped aside for a run, as if it had stayed open beneath it: on the board it
    /// showed, counting down from its first opening.
    Task<bool> ShowAgainUntilClosed(RushArenaPopupData data);

private:
    /// One entry costs one ticket.
    static constexpr int TicketsPerEntry = 1;

    void OnBeforeShow() override;
    void OnShow(const RushArenaPopupData& data) override;
    void OnUpdate() override;
    void OnBoardChanged(LeaderboardType board);
    void Draw();
    /// The rows of a board; null when the record holds none for it.
    const std::vector<RushArenaLeaderboardViewItemData>* GetLeaderboard(LeaderboardType board) const;
    void RenderLeaderboard(const std::vector<RushArenaLeaderboardViewItemData>* rows);
    void ShowTimer();
    void ShowPlayer(const RushArenaLeaderboardViewItemData& row);

    RushArenaLeaderboardAdapter& _leaderboardAdapter;
    LeaderboardTabController& _boardTabs;
    RushArenaLeaderboardViewItem& _ownerRow;
    Label& _timerText;
    LeaderboardType _board = LeaderboardType::Daily;
    /// The whole seconds on the timer; -1 redraws it.
    int _shownTimerSeconds = -1;
    /// The real-time clock when the popup was opened.
    double _openUnscaledTime = 0;
    bool _isShownAgain = false;
};

} // namespace vg
