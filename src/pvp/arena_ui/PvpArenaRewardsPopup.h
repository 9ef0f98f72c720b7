#pragma once

#include "base/time/TimeSpan.h"
#include "core/enums/LeaderboardType.h"
#include "core/enums/LeagueType.h"
#include "engine/scene/Behaviour.h"
#include "meta/model/rewards/RewardItemData.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <map>
#include <string>
#include <vector>

namespace vg {

class Label;
class RecyclingList;
template <class T> class EnumTabController;

/// The rewards popup's tab bar over the leagues.
using PvpLeagueTabController = EnumTabController<LeagueType>;

/// One band of ranks, both ends included, and what it pays.
struct PvpArenaRewardViewItemData {
    int From = 0;
    int To = 0;
    std::vector<RewardItemData> Rewards;
    /// The player's place falls in it, in their own league.
    bool IsOwnerTier = false;
};

struct PvpArenaRewardTabViewData {
    std::vector<PvpArenaRewardViewItemData> Tiers;
    int OwnerRank = 0;
};

struct PvpArenaLeagueRewardsViewData {
    std::string LeagueName;
    std::map<LeaderboardType, PvpArenaRewardTabViewData> Boards;
};

struct PvpArenaRewardsPopupData {
    std::map<LeagueType, PvpArenaLeagueRewardsViewData> Leagues;
    /// The player's league: its tab is selected first, and the progress shows the leagues up to it.
    LeagueType CurrentLeague = LeagueType::League_0;
    /// The player's place in their own bracket, whichever league is shown; 0 or less when unranked.
    int OwnerRank = 0;
    /// As they were when the record was made.
    TimeSpan DailyTimeRemaining;
    TimeSpan SeasonTimeRemaining;
};

/// A band's row: its ranks, the player's mark when it holds their place, and its rewards in the row's own cells.
class PvpArenaRewardViewItem final : public Behaviour {
public:
    explicit PvpArenaRewardViewItem(Node& node);

    void Bind(const PvpArenaRewardViewItemData& data);
};

/// The bands of one board. A row is made from the list's template when its index first shows, and is bound to the
/// band at its index whenever it shows one.
class PvpArenaRewardAdapter final {
public:
    explicit PvpArenaRewardAdapter(RecyclingList& list);

    /// Replaces the bands and goes back to the first.
    void SetItems(std::vector<PvpArenaRewardViewItemData> tiers);
    void ScrollToTop();

private:
    RecyclingList& _list;
    std::vector<PvpArenaRewardViewItemData> _items;
};

/// What each band of ranks is paid, for the day and for the week, in every league.
class PvpArenaRewardsPopup final : public PopupBase<PvpArenaRewardsPopupData> {
public:
    static constexpr PopupKey Key = "Popup_PvpArenaRewards";

    explicit PvpArenaRewardsPopup(Node& node);

private:
    void OnShow(const PvpArenaRewardsPopupData& data) override;
    void OnUpdate() override;
    void OnLeagueChanged(LeagueType league);
    void OnBoardChanged(LeaderboardType board);
    void UpdateUI();
    void ShowCountdown();
    const std::vector<PvpArenaRewardViewItemData>& Tiers() const;

    PvpArenaRewardAdapter _rewardAdapter;
    Label& _eventTimerText;
    LeagueType _league = LeagueType::League_0;
    LeaderboardType _board = LeaderboardType::Daily;
    /// The whole seconds last shown; -1 has the countdown written anew.
    int _shownTimerSeconds = -1;
    /// The real time at opening: the record's time spans count down from it, whatever the calendar does meanwhile.
    float _openUnscaledTime = 0;
};

} // namespace vg
