#include "liveops/race/RushArenaPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "liveops/race/RushArenaLeaderboardRow.h"
#include "platform/analytics/UIAnalytics.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vg {

RushArenaPopup::RushArenaPopup(Node& node)
    : PopupBase(node),
      _list(Find<RecyclingList>("boardList")),
      _tabs(Find("boardTabs").Add<EnumTabController<LeaderboardType>>()),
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
    OnTap("ownerRow/rowButton", [this] {
        for (const RushArenaLeaderboardViewItemData& row : Rows())
            if (row.isLocal && Data().onRowTapped) return Data().onRowTapped(row);
    });
    _tabs.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "eventTab");
    Listen(_tabs.OnTabSelected, [this](LeaderboardType board) {
        UIAnalytics::Track(UIAnalytics::Screen::Battle, UIAnalytics::Button::TabLeaderboard);
        _board = board;
        _shownTimerSeconds = -1;
        Draw();
    });
}

Task<bool> RushArenaPopup::ShowAgainUntilClosed(RushArenaPopupData data) {
    _isShownAgain = true;
    return ShowUntilClosed(std::move(data));
}

void RushArenaPopup::OnBeforeShow() {
    if (_isShownAgain) return;
    // Each opening starts on the day's board.
    _board = LeaderboardType::Daily;
    _tabs.Select(_board);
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
    const bool adMode = !hasTickets && Data().hasRewardedAd;
    Find("startButton").SetActive(!adMode);
    Find("watchAdPanel").SetActive(adMode);
    Find("ticketEntryPanel").SetActive(hasTickets);
    Find<Label>("ticketCountText").SetText(fmt::format("{0}/{1}", TicketsPerEntry, Data().tickets));
    Find("buyPanel").SetActive(!hasTickets && !adMode);
    Find<Label>("buyCostText").SetText(fmt::format("<sprite name=\"gem_shop_icn\"> {0}", Data().gemCost));
    ShowBoard();
    ShowTimer();
}

void RushArenaPopup::OnUpdate() {
    if (IsShowing()) ShowTimer();
}

void RushArenaPopup::ShowTimer() {
    const bool daily = _board == LeaderboardType::Daily;
    const TimeSpan remaining = daily ? Data().dailyRemaining : Data().eventRemaining;
    const auto elapsed = static_cast<float>(GetScheduler().UnscaledTime() - _openUnscaledTime);
    const auto left = static_cast<int>(std::ceil(static_cast<float>(remaining.TotalSeconds() - elapsed)));
    const int shown = std::max(left, 0);
    if (shown == _shownTimerSeconds) return;
    _shownTimerSeconds = shown;
    if (left < 1)
        _timerText.SetText(Loc::Get("Common/Finished"));
    else
        _timerText.SetText(
            FormatCooldown(TimeSpan::FromSeconds(shown),
                           Loc::Get(daily ? "Common/DailyLeaderboardEndsIn" : "Common/EventLeaderboardEndsIn")));
}

const std::vector<RushArenaLeaderboardViewItemData>& RushArenaPopup::Rows() const {
    return _board == LeaderboardType::Daily ? Data().dailyRows : Data().eventRows;
}

void RushArenaPopup::ShowBoard() {
    _list.SetRows(static_cast<int>(Rows().size()), [this](Node& row, int index) {
        BindRushArenaRow(row, Rows()[static_cast<std::size_t>(index)]);
        if (_rowOfNode.insert_or_assign(&row, index).second)
            Listen(row.Find<Button>("rowButton").OnClick, [this, &row] {
                const int at = _rowOfNode.at(&row);
                if (at < 0 || at >= static_cast<int>(Rows().size())) return;
                if (Data().onRowTapped) Data().onRowTapped(Rows()[static_cast<std::size_t>(at)]);
            });
    });
    _list.ScrollToStart();
    // The player's own row stays in sight below the list.
    const auto own = std::ranges::find_if(Rows(), &RushArenaLeaderboardViewItemData::isLocal);
    Node& ownerRow = Find("ownerRow");
    ownerRow.SetActive(own != Rows().end());
    if (own != Rows().end()) BindRushArenaRow(ownerRow, *own);
}

} // namespace vg
