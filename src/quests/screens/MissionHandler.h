/*
 * Declares the object that connects the popup's views to the reward and quest services for a
 * single opening. The Build methods turn service state into the plain data structs that the login
 * calendar's views take, and the two claim methods are coroutines for a calendar day and a
 * visited-days chest. GetNotificationStates returns its flags in the order of MissionTab, the same
 * type the tab strip polls. The popup pointer and the three tab handlers start out empty.
 */
#pragma once

#include "base/container/Handler.h"
#include "quests/screens/DayContainerView.h"
#include "quests/screens/MilestoneRowView.h"
#include "quests/screens/MissionPopup.h"

#include <memory>
#include <optional>

namespace vg {

class AchievementHandler;
class BasicRewardHandler;
class DailyQuestDataRepo;
class DailyQuestService;
class DailyRewardsDataRepo;
class DailyRewardsService;
class IAnalyticsService;
class MissionNotificationService;
class PeriodicQuestHandler;
class PopupLoader;
class RewardDisplayService;
class RewardFactory;
class RewardGrantService;
class Router;
class WeeklyQuestDataRepo;
class WeeklyQuestService;

/// One opening of the missions popup: picks its first tab by what can be claimed, runs the login calendar itself
/// and a handler for each quest tab, and lets go of them all when the popup closes.
class MissionHandler final : public Handler {
public:
    struct Deps {
        PopupLoader& popups;
        DailyRewardsService& dailyRewards;
        DailyRewardsDataRepo& dailyRewardsRepo;
        RewardFactory& factory;
        RewardDisplayService& display;
        RewardGrantService& grants;
        Factory<BasicRewardHandler> rewardHandler;
        Factory<AchievementHandler> achievementTab;
        DailyQuestService& dailyQuests;
        DailyQuestDataRepo& dailyQuestsRepo;
        WeeklyQuestService& weeklyQuests;
        WeeklyQuestDataRepo& weeklyQuestsRepo;
        MissionNotificationService& notifications;
        IAnalyticsService& analytics;
        Router& router;
    };
    explicit MissionHandler(Deps deps);
    // Defined out of line because the unique_ptr members point to types that are only declared
    // here: destroying them needs the complete definitions.
    ~MissionHandler() override;

    /// Completes when the popup has closed.
    Task<> Execute();

    MissionNotifications GetNotificationStates() const;
    MissionTab DetermineDefaultTab() const;

    // Static, as is CalculateDayState: both depend on their arguments alone, so they can be
    // evaluated without a handler or an open popup.
    static int GetDisplayDay(int currentDay, bool canClaim, int totalVisitedDays);
    static DayState CalculateDayState(int dayNumber, int displayDay, bool canClaim);
    MilestoneChestState CalculateChestState(int milestoneDay, int totalVisited) const;

private:
    MissionPopupData BuildPopupData();
    DayContainerViewData BuildDayContainerData();
    MilestoneRowViewData BuildMilestoneRowData();
    void RefreshPopup();
    void HandleCanClaimChanged();
    Task<> HandleDayClaim(int dayNumber);
    Task<> HandleMilestoneClaim(int visitedDays);

    Deps _deps;
    // Null at construction, so code that may run before it is set has to check it.
    MissionPopup* _popup = nullptr;
    std::unique_ptr<AchievementHandler> _achievementHandler;
    std::unique_ptr<PeriodicQuestHandler> _dailyQuestHandler;
    std::unique_ptr<PeriodicQuestHandler> _weeklyQuestHandler;
};

} // namespace vg
