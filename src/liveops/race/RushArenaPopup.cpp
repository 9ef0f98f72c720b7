/*
 * Draws the race's two boards, the ways in and a countdown from one record, and hands taps to that
 * record's callbacks. An opening, a change of tab and a fresh record all end in Draw, which reads
 * the record and the chosen board, while the frame update touches the timer alone. The time left
 * is the record's value less the real time since the opening, so the record itself doesn't change
 * as time passes.
 */
#include "liveops/race/RushArenaPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "liveops/race/RushArenaLeaderboardViewItem.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {

RushArenaPopup::RushArenaPopup(Node& node)
    : PopupBase(node),
      _leaderboardAdapter(Find("boardList").Add<RushArenaLeaderboardAdapter>()),
      _boardTabs(Find("boardTabs").Add<LeaderboardTabController>()),
      _ownerRow(Find("ownerRow").Add<RushArenaLeaderboardViewItem>()),
      _timerText(Find<Label>("eventTimerText")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("startButton", [this] {
        if (Data().onStart) Data().onStart();
    });
    OnTap("watchAdButton", [this] {
        if (Data().onWatchAd) Data().onWatchAd();
    });
    OnTap("infoButton", [this] {
        if (Data().onInfo) Data().onInfo();
    });
    OnTap("rewardsButton", [this] {
        if (Data().onRewards) Data().onRewards();
    });
    Listen(_leaderboardAdapter.OnRowClicked, this, &RushArenaPopup::ShowPlayer);
    _boardTabs.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "eventTab");
    Listen(_boardTabs.OnTabSelected, this, &RushArenaPopup::OnBoardChanged);
}

void RushArenaPopup::OnBoardChanged(LeaderboardType board) {
    UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::TabLeaderboard);
    _board = board;
    // The other board has its own words around the time, so the text must be drawn again even if
    // both have the same number of seconds left.
    _shownTimerSeconds = -1;
    Draw();
}

void RushArenaPopup::ShowPlayer(const RushArenaLeaderboardViewItemData& row) {
    if (Data().onRowTapped) Data().onRowTapped(row);
}

Task<bool> RushArenaPopup::ShowAgainUntilClosed(RushArenaPopupData data) {
    // Must be set before showing: OnBeforeShow then leaves the chosen board alone, and OnShow
    // keeps the countdown's origin and lowers the flag, so that the next plain opening starts
    // afresh.
    _isShownAgain = true;
    return ShowUntilClosed(std::move(data));
}

void RushArenaPopup::OnBeforeShow() {
    if (_isShownAgain) return;
    // Each opening starts on the day's board.
    _board = LeaderboardType::Daily;
    _boardTabs.Select(_board);
}

void RushArenaPopup::OnShow(const RushArenaPopupData&) {
    _shownTimerSeconds = -1;
    if (!std::exchange(_isShownAgain, false)) _openUnscaledTime = GetScheduler().UnscaledTime();
    Draw();
}

void RushArenaPopup::UpdateUI(RushArenaPopupData data) {
    if (!IsShowing()) return;
    Data() = std::move(data);
    Draw();
}

void RushArenaPopup::Draw() {
    // Without a ticket the day's advert comes first, and only once it is used does an entry cost gems.
    const bool hasTickets = Data().tickets >= TicketsPerEntry;
    // One way in shows at a time. With a ticket it is the start button with the ticket count; with
    // 0 tickets and the advert left, the advert's panel in place of the start button; with
    // neither, the start button with the price in gems.
    const bool adMode = !hasTickets && Data().hasRewardedAd;
    Find("startButton").SetActive(!adMode);
    Find("watchAdPanel").SetActive(adMode);
    Find("ticketEntryPanel").SetActive(hasTickets);
    Find<Label>("ticketCountText").SetText(fmt::format("{0}/{1}", TicketsPerEntry, Data().tickets));
    Find("buyPanel").SetActive(!hasTickets && !adMode);
    Find<Label>("buyCostText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> {0}", Data().gemCost));
    RenderLeaderboard(GetLeaderboard(_board));
    ShowTimer();
}

void RushArenaPopup::OnUpdate() {
    if (IsShowing()) ShowTimer();
}

void RushArenaPopup::ShowTimer() {
    const bool daily = _board == LeaderboardType::Daily;
    const TimeSpan remaining = daily ? Data().dailyRemaining : Data().eventRemaining;
    // With 90 s left in the record and 30.4 s gone, 59.6 rounds up to 60. Rounding up keeps the
    // last second at 1 until it has fully passed, so the words for a finished board come only at 0
    // or below.
    const auto elapsed = static_cast<float>(GetScheduler().UnscaledTime() - _openUnscaledTime);
    const auto left = static_cast<int>(std::ceil(static_cast<float>(remaining.TotalSeconds() - elapsed)));
    const int shown = std::max(left, 0);
    // This runs every frame, but the text changes once a second at most; the check spares the
    // lookup and the formatting in between.
    if (shown == _shownTimerSeconds) return;
    _shownTimerSeconds = shown;
    if (left < 1)
        _timerText.SetText(Loc::Get("Common/Finished"));
    else
        _timerText.SetText(
            FormatCooldown(TimeSpan::FromSeconds(shown),
                           Loc::Get(daily ? "Common/DailyLeaderboardEndsIn" : "Common/EventLeaderboardEndsIn")));
}

const std::vector<RushArenaLeaderboardViewItemData>* RushArenaPopup::GetLeaderboard(LeaderboardType board) const {
    return board == LeaderboardType::Daily ? &Data().dailyRows : &Data().eventRows;
}

void RushArenaPopup::RenderLeaderboard(const std::vector<RushArenaLeaderboardViewItemData>* rows) {
    if (!rows) {
        _leaderboardAdapter.SetItems({});
        _ownerRow.GetNode().SetActive(false);
        return;
    }
    _leaderboardAdapter.SetItems(*rows);
    // The player's own row stays in sight below the list.
    const auto own = std::ranges::find_if(*rows, &RushArenaLeaderboardViewItemData::isLocal);
    _ownerRow.GetNode().SetActive(own != rows->end());
    // The handler keeps its own copy of the row, because UpdateUI can replace the record, and with
    // it the rows that `own` points into, before a tap comes.
    if (own != rows->end()) _ownerRow.Bind(*own, [this, row = *own] { ShowPlayer(row); });
}

} // namespace vg
