/*
 * Runs the missions popup from loading to closing and supplies its daily rewards tab with data.
 * Execute creates the handlers of the three quest tabs, picks the opening tab and waits until the
 * popup closes, then lets go of them. In the meantime a change in the daily rewards repo rebuilds
 * the milestone row and calendar from the service's current values. Taps come back as
 * HandleDayClaim or HandleMilestoneClaim, which claim through the service, grant the rewards, log
 * them and pass them to the reward handler.
 */
#include "quests/screens/MissionHandler.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/tables/RewardItem.h"
#include "config/tables/RewardRows.h"
#include "core/text/LocKeys.h"
#include "data/quests/DailyRewardsDataRepo.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "meta/kit/rewards/RewardHandlers.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/screens/MissionNotificationService.h"
#include "quests/screens/QuestCommands.h"
#include "quests/screens/QuestTabHandlers.h"
#include "ui/popups/PopupLoader.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "DAILY_REWARDS";

} // namespace

MissionHandler::MissionHandler(Deps deps) : _deps(std::move(deps)) {}

MissionHandler::~MissionHandler() = default;

Task<> MissionHandler::Execute() {
    // _popup doubles as the mark that the popup is open: the refresh methods do nothing while it
    // is null.
    _popup = _deps.popups.GetOrLoad<MissionPopup>();
    if (!_popup) co_return;
    // Gives the tab handlers access to this object and the popup, which is why they are released
    // below before _popup is cleared.
    const QuestTabContext context{*this,       *_popup, _deps.factory, _deps.display, _deps.grants, _deps.rewardHandler,
                                  _deps.router};
    _achievementHandler = _deps.achievementTab.Create(context);
    _dailyQuestHandler = PeriodicQuestHandler::Create<ClaimDailyQuestCommand, GoNowFromDailyQuestCommand>(
        context, PeriodicQuestHandler::Setup{_deps.dailyQuests, _deps.dailyQuestsRepo, _popup->DailyQuestAdapter(),
                                             _popup->DailyQuestMilestoneRow(), LocKeys::DailyQuestDescription,
                                             "DailyQuestHandler", "DAILYQUEST", RewardSource::DailyQuest});
    _weeklyQuestHandler = PeriodicQuestHandler::Create<ClaimWeeklyQuestCommand, GoNowFromWeeklyQuestCommand>(
        context, PeriodicQuestHandler::Setup{_deps.weeklyQuests, _deps.weeklyQuestsRepo, _popup->WeeklyQuestAdapter(),
                                             _popup->WeeklyQuestMilestoneRow(), LocKeys::WeeklyQuestDescription,
                                             "WeeklyQuestHandler", "WEEKLYQUEST", RewardSource::WeeklyQuest});
    // Held in a local, so the subscription lasts exactly as long as this coroutine's run.
    const Subscription rewardsChanged =
        _deps.dailyRewardsRepo.OnDataChanged.Subscribe(Bind([this] { RefreshPopup(); }));

    MissionTabController& tabs = _popup->TabController();
    // The tab controller keeps this callback, so it checks that the handler is still alive before
    // touching it and otherwise answers with no badges. The weak pointer does not prolong the
    // handler's life.
    tabs.SetNotificationSource([handler = weak_from_this(), this] {
        return handler.expired() ? MissionNotifications{} : GetNotificationStates();
    });
    // Needs the source set just above, since the indicators are drawn from its answer.
    tabs.UpdateNotificationIndicators();
    tabs.Initialize(static_cast<int>(DetermineDefaultTab()));

    // Suspends here while the popup is open; the lines below run once it has closed.
    co_await _popup->ShowUntilClosed(BuildPopupData());

    _achievementHandler.reset();
    _dailyQuestHandler.reset();
    _weeklyQuestHandler.reset();
    _popup = nullptr;
}

MissionNotifications MissionHandler::GetNotificationStates() const {
    const MissionNotificationService& badges = _deps.notifications;
    // Without a known time no badge is shown at all.
    if (!badges.IsTimeAvailable()) return {};
    // DetermineDefaultTab casts a position in this list to MissionTab, so the order must match
    // that enum's values.
    return {badges.HasDailyRewardNotification(), badges.HasDailyQuestNotification(),
            badges.HasWeeklyQuestNotification(), badges.HasAchievementNotification()};
}

// Picks the first tab with a badge in tab order, with daily rewards ahead of the rest and also the
// fallback. Badges of false, false, true, true open tab 2.
MissionTab MissionHandler::DetermineDefaultTab() const {
    const MissionNotifications badges = GetNotificationStates();
    if (!_deps.notifications.IsTimeAvailable() || badges[0]) return MissionTab::DailyRewards;
    for (std::size_t tab = 1; tab < badges.size(); ++tab)
        if (badges[tab]) return static_cast<MissionTab>(tab);
    return MissionTab::DailyRewards;
}

// Moves the wrapped day past the end of the calendar. After day 7 is claimed the current day is 1
// again and nothing can be claimed, so the result is one more than CalendarDays and every day
// counts as past. With no visited days yet the result stays 1, so a new player's calendar does not
// look claimed.
int MissionHandler::GetDisplayDay(int currentDay, bool canClaim, int totalVisitedDays) {
    // After day 7 the whole week shows claimed until the next game day.
    return currentDay == 1 && !canClaim && totalVisitedDays >= 1 ? DailyRewardsService::CalendarDays + 1 : currentDay;
}

// With display day 3 and a claim open, days 1 and 2 are claimed, 3 is unlocked and the rest are
// locked. Without an open claim day 3 is locked too.
DayState MissionHandler::CalculateDayState(int dayNumber, int displayDay, bool canClaim) {
    if (dayNumber < displayDay) return DayState::Claimed;
    return dayNumber == displayDay && canClaim ? DayState::Unlocked : DayState::Locked;
}

MilestoneChestState MissionHandler::CalculateChestState(int milestoneDay, int totalVisited) const {
    // Tested first, because a claimed milestone also meets the count below and would otherwise
    // look claimable again. With 10 visited days, an unclaimed milestone at 7 is claimable and one
    // at 14 is locked.
    if (_deps.dailyRewards.IsVisitedDaysClaimed(milestoneDay)) return ClaimState::Claimed;
    return totalVisited >= milestoneDay ? ClaimState::Claimable : ClaimState::Locked;
}

MissionPopupData MissionHandler::BuildPopupData() {
    return {.MilestoneRowData = BuildMilestoneRowData(), .DayContainerData = BuildDayContainerData()};
}

DayContainerViewData MissionHandler::BuildDayContainerData() {
    // Read once, so that all days of one calendar are judged by the same answer.
    const bool canClaim = _deps.dailyRewards.CanClaimDailyReward();
    const int displayDay =
        GetDisplayDay(_deps.dailyRewards.GetCurrentRewardDay(), canClaim, _deps.dailyRewards.GetTotalVisitedDays());
    // Captures the service and not this handler, so the service must outlive the view that polls
    // it every frame.
    DayContainerViewData data{.GetCanClaim = [&rewards = _deps.dailyRewards] { return rewards.CanClaimDailyReward(); },
                              .OnCanClaimChanged = Bind([this] { HandleCanClaimChanged(); })};
    // Days count from 1 and the array from 0, so day 7 lands at index 6. The array has seven
    // places, which CalendarDays must not exceed.
    for (int day = 1; day <= DailyRewardsService::CalendarDays; ++day) {
        std::vector<RewardItem> items;
        for (const DailyRewardEntry& row : _deps.dailyRewards.GetRewardsForDay(day))
            items.push_back({row.type, row.amount});
        data.Days[static_cast<std::size_t>(day - 1)] = {
            .DayNumber = day,
            .State = CalculateDayState(day, displayDay, canClaim),
            .RewardDisplay = ToRewardTiles(_deps.factory, _deps.display, items),
            .OnClaimRequested = Bind([this, day] { return HandleDayClaim(day); })};
    }
    return data;
}

// Builds the row from the current decade's milestones, one chest for each. Slots left over stay
// empty, and the row view then leaves those chests as they were.
MilestoneRowViewData MissionHandler::BuildMilestoneRowData() {
    const int total = _deps.dailyRewards.GetTotalVisitedDays();
    MilestoneRowViewData row{
        .TotalVisitedDays = total,
        .Progress = _deps.dailyRewards.GetDecadeProgress(),
        .GetTimeUntilNextClaim = [&rewards = _deps.dailyRewards] { return rewards.GetTimeUntilNextClaim(); }};
    std::size_t slot = 0;
    for (const VisitedDayRewardEntry& milestone : _deps.dailyRewards.GetCurrentDecadeMilestones()) {
        // The row has five places; milestones beyond them are not shown.
        if (slot >= row.Chests.size()) break;
        std::vector<RewardItem> items;
        // A milestone can have several reward rows, so they are gathered by its day count into one
        // chest.
        for (const VisitedDayRewardEntry& entry : _deps.dailyRewards.GetVisitedDayRewardsFor(milestone.visitedDays))
            items.push_back({entry.type, entry.amount});
        row.Chests[slot++] =
            MilestoneChestViewData{.VisitedDaysRequired = milestone.visitedDays,
                                   .State = CalculateChestState(milestone.visitedDays, total),
                                   .RewardDisplay = ToRewardTiles(_deps.factory, _deps.display, items),
                                   .OnClaimRequested = Bind(this, &MissionHandler::HandleMilestoneClaim)};
    }
    return row;
}

// Rebuilds both halves, because a change in the repo can move the visited total, the chest states
// and the calendar together.
void MissionHandler::RefreshPopup() {
    if (!_popup) return;
    _popup->RefreshMilestoneRow(BuildMilestoneRowData());
    _popup->RefreshDayContainer(BuildDayContainerData());
}

void MissionHandler::HandleCanClaimChanged() {
    // Only the calendar is rebuilt: chest states depend on the visited total and earlier claims,
    // not on whether today's reward is open, and the row polls its own countdown.
    if (_popup) _popup->RefreshDayContainer(BuildDayContainerData());
}

// The claim call takes no day: the service decides which reward is due, and dayNumber serves only
// the log and analytics. The claim comes first, so a refusal ends the method before anything is
// granted.
Task<> MissionHandler::HandleDayClaim(int dayNumber) {
    const DailyRewardClaim claim = _deps.dailyRewards.ClaimDailyReward();
    if (!claim.success) {
        GameLogger::LogWarning(Tag, "[MissionHandler] Failed to claim day {0}: {1}", dayNumber, EnumName(claim.error));
        co_return;
    }
    // A claim can succeed without reward rows; then there is nothing to grant or report.
    if (claim.value.empty()) co_return;
    const std::vector<Reward> granted =
        _deps.grants.Grant(_deps.factory.Create(claim.value), RewardSource::DailyReward);
    if (granted.empty()) co_return;
    // One event for each claimed row, with the visited total read after the claim. Rows come from
    // the claim, not from the granted list.
    for (const RewardItem& row : claim.value)
        _deps.analytics.LogDailyRewardsEvent("daily_reward", dayNumber, _deps.dailyRewards.GetTotalVisitedDays(),
                                             row.type, row.amount);
    GameLogger::Log(Tag, "[MissionHandler] Claimed Day {0} reward", dayNumber);
    // Awaited last, so the grant, the events and the log line are all done before the reward
    // handler runs.
    co_await _deps.rewardHandler.Execute(granted);
}

// Follows the same order as the day claim, but here visitedDays selects the milestone, so the
// chest's own count must be passed in.
Task<> MissionHandler::HandleMilestoneClaim(int visitedDays) {
    const DailyRewardClaim claim = _deps.dailyRewards.ClaimVisitedDaysReward(visitedDays);
    if (!claim.success) {
        GameLogger::LogWarning(Tag, "[MissionHandler] Failed to claim milestone: {0}", EnumName(claim.error));
        co_return;
    }
    if (claim.value.empty()) co_return;
    const std::vector<Reward> granted =
        _deps.grants.Grant(_deps.factory.Create(claim.value), RewardSource::DailyRewardMilestone);
    if (granted.empty()) co_return;
    const int total = _deps.dailyRewards.GetTotalVisitedDays();
    for (const RewardItem& row : claim.value)
        _deps.analytics.LogDailyRewardsEvent("milestone", total, total, row.type, row.amount);
    GameLogger::Log(Tag, "[MissionHandler] Claimed milestone reward for {0} days", visitedDays);
    co_await _deps.rewardHandler.Execute(granted);
}

} // namespace vg
