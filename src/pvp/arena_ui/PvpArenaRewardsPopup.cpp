/*
 * Shows what each band of ranks is paid in one league on one board, with a countdown for that
 * board. The two tab bars write the chosen league and board into fields, and a redraw looks that
 * pair up in the popup's record and hands the bands to the list adapter. Opening sets both fields
 * and the reference time before the first draw. Each update then recomputes the time left from
 * that reference, touching the label only when the whole second changes.
 */
#include "pvp/arena_ui/PvpArenaRewardsPopup.h"

#include "base/tasks/Scheduler.h"
#include "core/text/Loc.h"
#include "core/text/TimeSpanExtensions.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/EnumTabController.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace vg {
namespace {

constexpr int LeagueTabs = 5;
constexpr std::string_view DailyTimerFormat = "PvpArena/TodaySRewardsResetIn";
constexpr std::string_view SeasonTimerFormat = "Common/SeasonEndsIn";
constexpr std::string_view FinishedLabel = "Common/Finished";

// A band of one rank reads as a single number: 4 to 4 gives "4", while 4 to 10 gives "4 - 10".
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

PvpArenaRewardViewItem::PvpArenaRewardViewItem(Node& node) : Behaviour(node) {}

void PvpArenaRewardViewItem::Bind(const PvpArenaRewardViewItemData& data) {
    Find<Label>("rangeLabel").SetText(RangeText(data.From, data.To));
    Find("ownMark").SetActive(data.IsOwnerTier);
    ShowRewardCells(Find("rewardItems"), data.Rewards);
}

PvpArenaRewardAdapter::PvpArenaRewardAdapter(RecyclingList& list) : _list(list) {}

void PvpArenaRewardAdapter::SetItems(std::vector<PvpArenaRewardViewItemData> tiers) {
    _items = std::move(tiers);
    // The binder reads `_items` by index, so the new bands must be stored before the row count is
    // set. It captures `this`, so the adapter must stay at the same address while the list can
    // bind rows.
    _list.SetRows(static_cast<int>(_items.size()), [this](Node& row, int index) {
        row.GetOrAdd<PvpArenaRewardViewItem>().Bind(_items[static_cast<std::size_t>(index)]);
    });
    ScrollToTop();
}

void PvpArenaRewardAdapter::ScrollToTop() { _list.ScrollToItem(0); }

PvpArenaRewardsPopup::PvpArenaRewardsPopup(Node& node)
    : PopupBase(node),
      _rewardAdapter(Find<RecyclingList>("rewardAdapter")),
      _eventTimerText(Find<Label>("eventTimerText")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    auto& leagues = Find("leagueTabs").Add<PvpLeagueTabController>();
    // Indices 0 to 4 serve both as the enum value and as the suffix of the tab's node name, so the
    // two have to stay aligned.
    for (int league = 0; league < LeagueTabs; ++league)
        leagues.AddTab(static_cast<LeagueType>(league), fmt::format("leagueTab{}", league));
    Listen(leagues.OnTabSelected, [this](LeagueType league) { OnLeagueChanged(league); });
    auto& boards = Find("boardTabs").Add<EnumTabController<LeaderboardType>>();
    boards.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "weeklyTab");
    Listen(boards.OnTabSelected, [this](LeaderboardType board) { OnBoardChanged(board); });
}

void PvpArenaRewardsPopup::OnLeagueChanged(LeagueType league) {
    _league = league;
    UpdateUI();
}

void PvpArenaRewardsPopup::OnBoardChanged(LeaderboardType board) {
    _board = board;
    // A clamped count is never -1, so the label is rewritten even when both boards have the same
    // seconds left; their wording differs.
    _shownTimerSeconds = -1;
    UpdateUI();
    ShowCountdown();
}

void PvpArenaRewardsPopup::OnShow(const PvpArenaRewardsPopupData& data) {
    _league = data.CurrentLeague;
    Find("leagueTabs").Get<PvpLeagueTabController>().Select(_league);
    // The leagues climbed so far, the player's own included.
    for (int league = 0; league < LeagueTabs; ++league)
        if (Node* fill = GetNode().TryFind(fmt::format("leagueFill{}", league)))
            fill->SetActive(static_cast<int>(data.CurrentLeague) >= league);
    _board = LeaderboardType::Daily;
    Find("boardTabs").Get<EnumTabController<LeaderboardType>>().Select(_board);
    _shownTimerSeconds = -1;
    // Taken once per opening and before the first countdown. Switching boards leaves it alone,
    // since both time spans count from the same moment.
    _openUnscaledTime = GetScheduler().UnscaledTime();
    UpdateUI();
    ShowCountdown();
}

void PvpArenaRewardsPopup::OnUpdate() { ShowCountdown(); }

// Finds the bands for the chosen league and board without adding entries to the maps. A missing
// league or board gives the empty list, which is static so that the returned reference stays valid
// after the call.
const std::vector<PvpArenaRewardViewItemData>& PvpArenaRewardsPopup::Tiers() const {
    static const std::vector<PvpArenaRewardViewItemData> none;
    const auto league = Data().Leagues.find(_league);
    if (league == Data().Leagues.end()) return none;
    const auto board = league->second.Boards.find(_board);
    return board == league->second.Boards.end() ? none : board->second.Tiers;
}

void PvpArenaRewardsPopup::UpdateUI() {
    _rewardAdapter.SetItems(Tiers());
    // The player's own place, whichever league is looked at.
    Find("rankHeader").SetActive(Data().OwnerRank > 0);
    Find<Label>("rankText").SetText(Loc::Format("PvpArena/Rank", Data().OwnerRank));
}

void PvpArenaRewardsPopup::ShowCountdown() {
    const bool daily = _board == LeaderboardType::Daily;
    const TimeSpan period = daily ? Data().DailyTimeRemaining : Data().SeasonTimeRemaining;
    const double elapsed = GetScheduler().UnscaledTime() - _openUnscaledTime;
    // Rounded up, so a started second still counts: 90 seconds with 30.4 elapsed leaves 59.6 and
    // shows 60. Zero is reached only once the whole period has passed.
    const int left = static_cast<int>(std::ceil(period.TotalSeconds() - elapsed));
    const int shown = std::max(left, 0);
    if (shown == _shownTimerSeconds) return;
    _shownTimerSeconds = shown;
    // `left` below 1 is the same case as `shown` being 0, so the finished text stays put however
    // long the popup remains open.
    _eventTimerText.SetText(left < 1 ? Loc::Get(FinishedLabel)
                                     : FormatCooldown(TimeSpan::FromSeconds(shown),
                                                      Loc::Get(daily ? DailyTimerFormat : SeasonTimerFormat)));
}

} // namespace vg
