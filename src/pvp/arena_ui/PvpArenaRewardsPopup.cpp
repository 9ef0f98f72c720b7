#include "pvp/arena_ui/PvpArenaRewardsPopup.h"

#include "core/text/Loc.h"
#include "core/time/ITimestampProvider.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "pvp/arena_ui/ArenaPopupKit.h"
#include "ui/widgets/EnumTabController.h"

#include <fmt/format.h>

namespace vg {
namespace {

constexpr int LeagueTabs = 5;

std::string RangeText(int from, int to) {
    return from == to ? fmt::format("{}", from) : fmt::format("{} - {}", from, to);
}

/// Fills the row's own reward cells in order and hides those left over; rewards beyond the last cell aren't shown.
void ShowRewardCells(Node& cells, const std::vector<RewardItemData>& rewards) {
    for (std::size_t index = 0; index < cells.Children().size(); ++index) {
        Node& cell = *cells.Children()[index];
        cell.SetActive(index < rewards.size());
        if (index < rewards.size()) cell.GetOrAdd<RewardItemView>().Setup(rewards[index]);
    }
}

} // namespace

PvpArenaRewardsPopup::PvpArenaRewardsPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("tierList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    auto& leagues = Find("leagueTabs").Add<EnumTabController<LeagueType>>();
    for (int league = 0; league < LeagueTabs; ++league)
        leagues.AddTab(static_cast<LeagueType>(league), fmt::format("leagueTab{}", league));
    Listen(leagues.OnTabSelected, [this](LeagueType league) {
        _league = league;
        ShowTiers();
    });
    auto& boards = Find("boardTabs").Add<EnumTabController<LeaderboardType>>();
    boards.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "weeklyTab");
    Listen(boards.OnTabSelected, [this](LeaderboardType board) {
        _board = board;
        ShowCountdown();
        ShowTiers();
    });
}

void PvpArenaRewardsPopup::OnShow(const PvpArenaRewardsData& data) {
    _league = data.currentLeague;
    Find("leagueTabs").Get<EnumTabController<LeagueType>>().Select(_league);
    // The leagues climbed so far, the player's own included.
    for (int league = 0; league < LeagueTabs; ++league)
        if (Node* fill = GetNode().TryFind(fmt::format("leagueFill{}", league)))
            fill->SetActive(static_cast<int>(data.currentLeague) >= league);
    _board = LeaderboardType::Daily;
    Find("boardTabs").Get<EnumTabController<LeaderboardType>>().Select(_board);
    const DateTime now = Service<ITimestampProvider>().GetUtcNow();
    _dailyEnds = now + data.dailyRemaining;
    _seasonEnds = now + data.seasonRemaining;
    ShowCountdown();
    ShowTiers();
}

const std::vector<PvpArenaRewardTierData>& PvpArenaRewardsPopup::Tiers() const {
    static const std::vector<PvpArenaRewardTierData> none;
    const auto league = Data().leagues.find(_league);
    if (league == Data().leagues.end()) return none;
    const auto board = league->second.boards.find(_board);
    return board == league->second.boards.end() ? none : board->second.tiers;
}

void PvpArenaRewardsPopup::ShowTiers() {
    _list.SetRows(static_cast<int>(Tiers().size()), [this](Node& row, int index) {
        const PvpArenaRewardTierData& tier = Tiers()[static_cast<std::size_t>(index)];
        row.Find<Label>("rankText").SetText(RangeText(tier.from, tier.to));
        row.Find("ownMark").SetActive(tier.own);
        ShowRewardCells(row.Find("rewardItems"), tier.rewards);
    });
    _list.ScrollToItem(0);
    // The player's own place, whichever league is looked at.
    Find("rankHeader").SetActive(Data().ownerRank > 0);
    Find<Label>("ownRankText").SetText(Loc::Format("PvpArena/Rank", Data().ownerRank));
}

void PvpArenaRewardsPopup::ShowCountdown() {
    const bool daily = _board == LeaderboardType::Daily;
    const TimeSpan left = (daily ? _dailyEnds : _seasonEnds) - Service<ITimestampProvider>().GetUtcNow();
    vg::ShowCountdown(Find("timerText"), left,
                      Loc::Get(daily ? "PvpArena/TodaySRewardsResetIn" : "Common/SeasonEndsIn"),
                      Loc::Get("Common/Finished"));
}

} // namespace vg
