#pragma once

#include "base/container/Handler.h"
#include "core/actions/ILobbyActionProvider.h"
#include "core/boot/BootListeners.h"

namespace vg {

class AchievementsService;
class DailyQuestService;
class DailyRewardsService;
class FtueTriggerService;
class ITimestampProvider;
class MissionHandler;
class WeeklyQuestService;

/// Whether the missions deserve the player's attention: unlocked, something to claim in a tab, and whether the
/// popup should open by itself when the lobby opens, which it does for an unclaimed login reward.
class MissionNotificationService final : public ILobbyActionProvider, public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        DailyRewardsService& dailyRewards;
        DailyQuestService& dailyQuests;
        WeeklyQuestService& weeklyQuests;
        AchievementsService& achievements;
        ITimestampProvider& clock;
        FtueTriggerService& unlocks;
        Factory<MissionHandler> popup;
    };
    explicit MissionNotificationService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) override { _isConfigured = true; }

    bool IsTimeAvailable() const;
    bool ShouldDisplayBadge() const;
    bool HasDailyRewardNotification() const;
    bool HasClaimableDailyReward() const;
    bool HasDailyQuestNotification() const;
    bool HasWeeklyQuestNotification() const;
    bool HasAchievementNotification() const;
    bool HasAnyMissionNotification() const;

    LobbyActions GetLobbyActions(PanelGroup& blocker, ActionTriggerSource source) override;

private:
    Task<> OpenMissions();

    Deps _deps;
    bool _isConfigured = false;
};

} // namespace vg
