#include "liveops/race/RushArenaPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/screens/profile/AvatarUI.h"
#include "platform/analytics/UIAnalytics.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

#include <algorithm>

namespace vg {

RushArenaPopup::RushArenaPopup(Node& node)
    : PopupBase(node),
      _list(Find<RecyclingList>("boardList")),
      _tabs(Find("boardTabs").Add<EnumTabController<LeaderboardType>>()) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    OnTap("ticketButton", [this] {
        if (Data().onPlayWithTicket) Data().onPlayWithTicket();
    });
    OnTap("gemButton", [this] {
        if (Data().onPlayWithGems) Data().onPlayWithGems();
    });
    OnTap("adButton", [this] {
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
        ShowTimer();
        ShowBoard();
    });
}

void RushArenaPopup::OnBeforeShow() {
    // Each showing starts on the day's board.
    _board = LeaderboardType::Daily;
    _tabs.Select(_board);
}

void RushArenaPopup::OnShow(const RushArenaPopupData& data) {
    const bool active = data.state == RushArenaCardState::Active;
    const auto count = [](Node& node, const std::optional<TimeSpan>& remaining, std::string_view format) {
        auto& timer = node.GetOrAdd<CountdownLabel>();
        if (!remaining) {
            timer.Stop();
            node.Get<Label>().SetText("");
            return;
        }
        timer.CountFrom(*remaining, {.format = Loc::Get(format), .finishedText = Loc::Get("Common/Finished")});
    };
    count(Find("dailyTimerText"), data.dailyRemaining, "Common/DailyLeaderboardEndsIn");
    count(Find("eventTimerText"), data.eventRemaining, "Common/EventLeaderboardEndsIn");
    ShowTimer();
    // Without a ticket the day's advert comes first, and only once it is used does an entry cost gems.
    const bool hasTickets = data.tickets >= TicketsPerEntry;
    const bool adMode = !hasTickets && data.hasRewardedAd;
    Find("ticketButton").SetActive(active && hasTickets);
    Find<Label>("ticketCountText").SetText(fmt::format("{0}/{1}", TicketsPerEntry, data.tickets));
    Find("gemButton").SetActive(active && !hasTickets && !adMode && data.gemCost > 0);
    Find("adButton").SetActive(active && adMode);
    Find<Label>("gemButton/priceText").SetText(fmt::format("{}", data.gemCost));
    ShowBoard();
}

void RushArenaPopup::ShowTimer() {
    const bool daily = _board == LeaderboardType::Daily;
    const auto& remaining = daily ? Data().dailyRemaining : Data().eventRemaining;
    Find("dailyTimerText").SetActive(daily);
    Find("eventTimerText").SetActive(!daily);
    // Past the board's end, while the next is on its way, there is no time to show beside the clock.
    Find("clockIcon").SetActive(remaining.has_value());
}

const std::vector<RushArenaLeaderboardViewItemData>& RushArenaPopup::Rows() const {
    return _board == LeaderboardType::Daily ? Data().dailyRows : Data().eventRows;
}

void RushArenaPopup::ShowBoard() {
    _list.SetRows(static_cast<int>(Rows().size()), [this](Node& row, int index) {
        BindRow(row, Rows()[static_cast<std::size_t>(index)]);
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
    if (own != Rows().end()) BindRow(ownerRow, *own);
}

void RushArenaPopup::BindRow(Node& row, const RushArenaLeaderboardViewItemData& item) {
    ShowRankBadge(row.Find("rank"), item.rank);
    // Names are the players' own: shown as they are, never read as markup.
    row.Find<Label>("nameText").SetText(item.username);
    row.Find<Label>("scoreText").SetText(fmt::format("{}", item.score));
    if (Node* glow = row.TryFind("ownGlow")) glow->SetActive(item.isLocal);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(item.avatarKey);
}

} // namespace vg
