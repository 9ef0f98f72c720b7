#pragma once

#include "base/Subscription.h"
#include "base/time/DateTime.h"
#include "core/boot/BootListeners.h"
#include "core/enums/ChallengeType.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class INotificationService;
class ITimestampProvider;
class IAnalyticsService;
class Router;
class SevenDayChallengeAnalytics;
class SevenDayChallengeDataRepo;
class SheetDatabaseSo;
struct ChallengeConfig;
struct ChallengeMilestoneConfig;
struct RewardItem;

/// A new player's week: seven days of challenges on lifetime values, counted from the moment the challenge opens.
/// Claims pay gems and ribbons; ribbons open numbered chests. Counts the kills and chests that nothing else keeps.
class SevenDayChallengeService final : public IBootstrapGameReady {
public:
    struct Deps {
        SevenDayChallengeDataRepo& repo;
        ITimestampProvider& clock;
        SheetDatabaseSo& tables;
        SevenDayChallengeAnalytics& challengeAnalytics;
        IAnalyticsService& analytics;
        INotificationService& notifications;
        Router& router;
    };
    explicit SevenDayChallengeService(Deps deps);

    /// A week begun again at this start has its reminders moved into it.
    void OnGameReady() override;

    std::int64_t GetCurrentValue(ChallengeType type) const;
    bool IsChallengeComplete(const ChallengeConfig& config) const;
    bool IsChallengeClaimed(std::string_view id) const;
    /// 1 to 7 from the start; 0 before it, or without a trusted time.
    int GetLoginDays() const;
    /// Zero before the start, after the end, or without a trusted time.
    TimeSpan GetTimeRemaining() const;

    /// The rows of one day. A copy, since callers keep it across others' calls.
    std::vector<ChallengeConfig> GetChallengesForDay(int day) const;
    const ChallengeConfig* GetChallengeById(std::string_view id) const;
    int GetTotalRibbonsForAllDays() const;
    int GetCurrentRibbons() const;
    std::vector<int> GetMilestoneSteps() const;
    std::vector<ChallengeMilestoneConfig> GetMilestoneRewardsByStep(int step) const;
    static std::vector<RewardItem> ConvertMilestonesToRewardItems(const std::vector<ChallengeMilestoneConfig>& rows);

    /// Checks and records; the ribbons are credited here, the gems by whoever grants what is returned.
    std::optional<std::vector<RewardItem>> TryClaimChallenge(const ChallengeConfig& config);
    /// A step is a threshold on the ribbons gathered: none are spent.
    std::optional<std::vector<RewardItem>> TryClaimMilestone(int step);

    void AddChestOpened();
    void RecordStartDate();
    /// The week's reminders, each at its time from the recorded start.
    void ScheduleNotifications();

private:
    Deps _deps;
    Subscription _kills;
};

} // namespace vg
