/*
 * Registers the quest, achievement, daily reward, season pass and seven-day challenge services in
 * one scope, together with their analytics and lobby badges. It only registers and calls none of
 * the services. As names the interfaces under which a service is offered, so a listener left
 * without its interface here isn't offered as one.
 */
#include "quests/InstallQuests.h"

#include "base/container/Scope.h"
#include "config/loading/RemoteSection.h"
#include "quests/rules/AchievementsService.h"
#include "quests/rules/DailyRewardsService.h"
#include "quests/rules/PeriodicQuestService.h"
#include "quests/rules/QuestsSyncService.h"
#include "quests/rules/SeasonPassAnalytics.h"
#include "quests/rules/SeasonPassPurchaseService.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/rules/SevenDayChallengeAnalytics.h"
#include "quests/rules/SevenDayChallengeService.h"
#include "quests/rules/SevenDayChallengeSyncService.h"
#include "quests/screens/MissionHandler.h"
#include "quests/screens/MissionNotificationService.h"
#include "quests/screens/QuestBadges.h"
#include "quests/screens/SeasonPassHandler.h"
#include "quests/screens/SevenDayChallengeHandler.h"
#include "quests/tracking/QuestsAnalytics.h"
#include "quests/tracking/QuestsTrackingService.h"

namespace vg {

void InstallQuests(Scope& scope) {
    scope.Add<QuestsTrackingService>().As<IEnemyKillStatService>().Eager();
    scope.Add<QuestsAnalytics>();
    // The seven-day record keeps kills, chests and gear bests from the first start on, for the quests to copy.
    scope.Add<SevenDayChallengeAnalytics>();
    // The one registration here under IBootstrapGameReady; the other boot listeners wait for the
    // completed configuration.
    scope.Add<SevenDayChallengeService>().As<IBootstrapGameReady>().Eager();
    scope.Add<SevenDayChallengeSyncService>();
    scope.Add<QuestsSyncService>().As<IBootstrapConfigurationCompleted>();

    AddRemoteSection<SeasonPassRemoteConfig>(scope, "seasonPassConfig", CountFeatures);
    scope.Add<SeasonPassAnalytics>();
    scope.Add<SeasonPassService>().As<ILiveopsFeature, IBootstrapConfigurationCompleted>();
    scope.Add<SeasonPassPurchaseService>().Eager();
    scope.Add<DailyQuestService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<WeeklyQuestService>().As<IBootstrapConfigurationCompleted>();
    // AchievementsService and DailyRewardsService get their tables in OnConfigCompleted. Until
    // then the first lists nothing and the second refuses every claim, so both depend on this
    // interface.
    scope.Add<AchievementsService>().As<IBootstrapConfigurationCompleted>();
    scope.Add<DailyRewardsService>().As<IBootstrapConfigurationCompleted>();

    scope.Add<MissionNotificationService>().As<IBootstrapConfigurationCompleted>();
    // The badges share ILobbyBadge, so a further one needs the same interface to stand beside
    // them.
    scope.Add<MissionBadge>().As<ILobbyBadge>();
    scope.Add<SevenDayChallengeBadge>().As<ILobbyBadge>();
    scope.Add<SeasonPassBadge>().As<ILobbyBadge>();
}

} // namespace vg
