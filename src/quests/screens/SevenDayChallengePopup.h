#pragma once

#include "base/time/DateTime.h"
#include "core/enums/ChallengeType.h"
#include "meta/model/rewards/RewardItemData.h"
#include "quests/rules/ClaimState.h"
#include "quests/screens/MilestoneChestView.h"
#include "quests/screens/QuestCardList.h"
#include "ui/popups/PopupBase.h"
#include "ui/popups/PopupKey.h"

#include <map>
#include <vector>

namespace vg {

class CountdownLabel;
class Router;

/// One reward step of the ribbon bar.
struct ChallengeChestData {
    int step = 0;
    int ribbonsRequired = 0;
    ChallengeRewardState state = ClaimState::Locked;
    std::vector<RewardItemData> rewards;
    /// Its first reward is a piece of gear, which the chest shows.
    bool showsEquipment = false;
};

struct SevenDayChallengePopupData {
    std::vector<QuestCardModel> Challenges;
    int CurrentRibbons = 0;
    int TotalRibbons = 0;
    TimeSpan TimeRemaining;
    int CurrentDay = 0;
    std::vector<ChallengeChestData> Chests;
    std::array<bool, 7> DayMarks{};
};

/// A new player's week: a tab for each day, locked until it comes, the day's challenges, and the chests along the
/// ribbon bar. Holds no rules.
class SevenDayChallengePopup final : public PopupBase<SevenDayChallengePopupData> {
public:
    static constexpr PopupKey Key = "Popup_SevenDayChallenge";

    struct Deps {
        Router& router;
    };
    SevenDayChallengePopup(Node& node, Deps deps);

    QuestCardList& Challenges() const { return _list; }
    int SelectedDay() const { return _selectedDay; }
    /// Redraws all but the day tabs' current day and the countdown.
    void RefreshPopup(std::vector<QuestCardModel> challenges, int currentRibbons, int totalRibbons,
                      std::vector<ChallengeChestData> chests, std::array<bool, 7> dayMarks);
    void ShowChallenges(std::vector<QuestCardModel> challenges) { _list.Refresh(std::move(challenges)); }

    void OnClosePressed() override;

    Signal<int> OnDaySelected;
    Signal<int> OnChestClaimRequested;

private:
    void OnShow(const SevenDayChallengePopupData& data) override;
    void DrawDays();
    void DrawChests();
    void HandleDayTap(int day);
    void HandleChestClaim(int step, bool gear);

    Deps _deps;
    QuestCardList& _list;
    ChestTooltipBackdrop& _backdrop;
    std::vector<MilestoneChestView*> _chests;
    CountdownLabel& _countdown;
    int _currentDay = 0;
    int _selectedDay = 0;
};

} // namespace vg
