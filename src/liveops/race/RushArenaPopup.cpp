#include "liveops/race/RushArenaPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/screens/profile/AvatarUI.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/EnumTabController.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

namespace vg {

RushArenaPopup::RushArenaPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("boardList")) {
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
    auto& tabs = Find("boardTabs").Add<EnumTabController<LeaderboardType>>();
    tabs.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "eventTab");
    Listen(tabs.OnTabSelected, [this](LeaderboardType board) {
        _board = board;
        ShowBoard();
    });
}

void RushArenaPopup::OnShow(const RushArenaPopupData& data) {
    const bool active = data.state == RushArenaCardState::Active;
    auto& daily = Find("dailyTimerText").GetOrAdd<CountdownLabel>();
    auto& event = Find("eventTimerText").GetOrAdd<CountdownLabel>();
    if (data.dailyRemaining)
        daily.CountFrom(*data.dailyRemaining, {.format = Loc::Get("RushArena/DailyEndsIn")});
    else
        daily.Stop(), Find<Label>("dailyTimerText").SetText("");
    if (data.eventRemaining)
        event.CountFrom(*data.eventRemaining, {.format = Loc::Get("RushArena/EventEndsIn")});
    else
        event.Stop(), Find<Label>("eventTimerText").SetText("");
    // Past the day's and the event's end, while the next day is on its way, there is no time to show beside the clock.
    Find("clockIcon").SetActive(data.dailyRemaining || data.eventRemaining);
    Find("ticketButton").SetActive(active && data.tickets > 0);
    Find<Label>("ticketCountText").SetText(fmt::format("x{}", data.tickets));
    Find("gemButton").SetActive(active && data.tickets == 0 && data.gemCost > 0);
    Find("adButton").SetActive(active && data.tickets == 0 && data.hasRewardedAd);
    Find<Label>("gemButton/priceText").SetText(fmt::format("{}", data.gemCost));
    ShowBoard();
}

const std::vector<RushArenaLeaderboardViewItemData>& RushArenaPopup::Rows() const {
    return _board == LeaderboardType::Daily ? Data().dailyRows : Data().eventRows;
}

void RushArenaPopup::ShowBoard() {
    const bool empty = Rows().empty();
    Find("unavailableText").SetActive(empty);
    _list.SetRows(static_cast<int>(Rows().size()), [this](Node& row, int index) { BindRow(row, index); });
    // The player's own row in sight.
    for (std::size_t index = 0; index < Rows().size(); ++index)
        if (Rows()[index].isLocal) _list.ScrollToItem(static_cast<int>(index), 0.5f, 0.5f);
}

void RushArenaPopup::BindRow(Node& row, int index) {
    const RushArenaLeaderboardViewItemData& item = Rows()[static_cast<std::size_t>(index)];
    ShowRankBadge(row.Find("rank"), item.rank);
    // Names are the players' own: shown as they are, never read as markup.
    row.Find<Label>("nameText").SetText(item.username);
    row.Find<Label>("scoreText").SetText(fmt::format("{}", item.score));
    row.Find("ownGlow").SetActive(item.isLocal);
    row.Find("avatar").GetOrAdd<AvatarUI>().Show(item.avatarKey);
    if (_rowOfNode.insert_or_assign(&row, index).second)
        Listen(row.Find<Button>("rowButton").OnClick, [this, &row] {
            const int at = _rowOfNode.at(&row);
            if (at < 0 || at >= static_cast<int>(Rows().size())) return;
            const auto& tapped = Rows()[static_cast<std::size_t>(at)];
            if (Data().onRowTapped) Data().onRowTapped(tapped);
        });
}

} // namespace vg
