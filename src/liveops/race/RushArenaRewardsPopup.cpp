#include "liveops/race/RushArenaRewardsPopup.h"

#include "core/text/Loc.h"
#include "engine/ui/Label.h"
#include "engine/ui/RecyclingList.h"
#include "meta/kit/rewards/RewardItemView.h"
#include "ui/widgets/CountdownLabel.h"
#include "ui/widgets/EnumTabController.h"
#include "ui/widgets/RankBadge.h"

#include <fmt/format.h>

namespace vg {
namespace {

/// A band that reaches this far pays every place from its first on, and reads "26+".
constexpr int OpenEndedRank = 1000;

std::string RangeText(int from, int to) {
    if (from == to) return fmt::format("{}", from);
    return to >= OpenEndedRank ? fmt::format("{}+", from) : fmt::format("{} - {}", from, to);
}

} // namespace

RushArenaRewardsPopup::RushArenaRewardsPopup(Node& node) : PopupBase(node), _list(Find<RecyclingList>("tierList")) {
    OnTap("backgroundButton", [this] { OnClosePressed(); });
    auto& tabs = Find("boardTabs").Add<EnumTabController<LeaderboardType>>();
    tabs.AddTab(LeaderboardType::Daily, "dailyTab").AddTab(LeaderboardType::Event, "eventTab");
    Listen(tabs.OnTabSelected, [this](LeaderboardType board) {
        _board = board;
        ShowBoard();
    });
}

void RushArenaRewardsPopup::OnShow(const RushArenaRewardsPopupData&) {
    // Always the day's board first, whichever the race's popup showed.
    _board = LeaderboardType::Daily;
    Find("boardTabs").Get<EnumTabController<LeaderboardType>>().Select(_board);
    ShowBoard();
}

void RushArenaRewardsPopup::ShowBoard() {
    const bool daily = _board == LeaderboardType::Daily;
    auto& timer = Find("boardTimerText").GetOrAdd<CountdownLabel>();
    if (const auto& remaining = daily ? Data().dailyRemaining : Data().eventRemaining)
        timer.CountFrom(*remaining,
                        {.format = Loc::Get(daily ? "Common/DailyLeaderboardEndsIn" : "Common/EventLeaderboardEndsIn"),
                         .finishedText = Loc::Get("Common/Finished")});
    else
        timer.Stop(), Find<Label>("boardTimerText").SetText(Loc::Get("Common/Finished"));
    _list.SetRows(static_cast<int>(Tab().tiers.size()), [this](Node& row, int index) { BindTier(row, index); });
    _list.ScrollToItem(0);
    Find<Label>("ownRankText").SetText(fmt::format("#{0}", Tab().ownerRank));
    const bool pays = !Tab().ownerRewards.empty();
    Find("ownRewards").SetActive(pays);
    Find("noRewardsText").SetActive(!pays);
    ShowRewardTiles(Find("ownRewards"), Tab().ownerRewards);
}

void RushArenaRewardsPopup::BindTier(Node& row, int index) {
    const RushArenaRewardViewItemData& tier = Tab().tiers[static_cast<std::size_t>(index)];
    // A band of one place that has a medal wears it; the others name their ends, so that a band of second and third
    // place never reads as third alone.
    const bool medal = tier.from == tier.to && !RankMedalSprite(tier.to).empty();
    row.Find("rank").SetActive(medal);
    if (medal) ShowRankBadge(row.Find("rank"), tier.to);
    row.Find("rangeText").SetActive(!medal);
    row.Find<Label>("rangeText").SetText(RangeText(tier.from, tier.to));
    ShowRewardTiles(row.Find("rewardItems"), tier.rewards);
}

} // namespace vg
