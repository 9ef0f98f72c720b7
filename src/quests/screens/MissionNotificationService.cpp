/*
 * Answers each question about the missions by asking the rule services at the moment of the call,
 * so no claim state is stored here that could go stale. The one thing it remembers is whether
 * configuration has completed. The per-tab answers combine into one for the whole feature, and the
 * lobby action applies the stricter set of conditions under which the popup opens unasked.
 */
#include "quests/screens/MissionNotificationService.h"

#include "core/time/ITimestampProvider.h"
#include "meta/tutorial/FtueTriggerService.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/screens/MissionHandler.h"
#include "ui/lobby/LobbyAction.h"

namespace vg {

bool MissionNotificationService::IsTimeAvailable() const {
    // The flag is tested first, so the clock is not asked at all until configuration has
    // completed.
    return _isConfigured && _deps.clock.TryGetUtcNow().has_value();
}

bool MissionNotificationService::ShouldDisplayBadge() const {
    return _deps.unlocks.IsFeatureUnlocked(FtueTriggerId::QuestsUnlock);
}

bool MissionNotificationService::HasDailyRewardNotification() const {
    return _deps.dailyRewards.CanClaimDailyReward() || _deps.dailyRewards.HasAnyClaimableVisitedDays();
}

bool MissionNotificationService::HasClaimableDailyReward() const { return _deps.dailyRewards.CanClaimDailyReward(); }

bool MissionNotificationService::HasDailyQuestNotification() const {
    return _deps.dailyQuests.GetClaimableCount() > 0 || _deps.dailyQuests.GetClaimableMilestoneCount() > 0;
}

bool MissionNotificationService::HasWeeklyQuestNotification() const {
    return _deps.weeklyQuests.GetClaimableCount() > 0 || _deps.weeklyQuests.GetClaimableMilestoneCount() > 0;
}

bool MissionNotificationService::HasAchievementNotification() const {
    return _deps.achievements.GetClaimableCount() > 0;
}

bool MissionNotificationService::HasAnyMissionNotification() const {
    return HasDailyRewardNotification() || HasDailyQuestNotification() || HasWeeklyQuestNotification() ||
           HasAchievementNotification();
}

LobbyActions MissionNotificationService::GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) {
    // Only the day's own reward counts here. A claimable visited-days chest makes
    // HasDailyRewardNotification true but does not open the popup.
    if (source != ActionTriggerSource::LobbyOpen || !ShouldDisplayBadge() || !IsTimeAvailable() ||
        !_deps.dailyRewards.CanClaimDailyReward())
        return {};
    // The action captures this, so the service must outlive any action it has handed out.
    return OnlyLobbyAction(blocker, {"MissionLobbyAction", LobbyPriority::Progress, [this] { return OpenMissions(); }});
}

// MissionHandler::Execute completes when the popup has closed, so the lobby action lasts just as
// long.
Task<> MissionNotificationService::OpenMissions() { co_await _deps.popup.Execute(); }

} // namespace vg
