#pragma once

#include "base/container/EntryPoints.h"
#include "base/time/DateTime.h"
#include "core/boot/BootListeners.h"
#include "core/enums/ChallengeType.h"
#include "data/quests/PeriodicQuestRepo.h"
#include "quests/rules/ClaimState.h"

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class ITimestampProvider;
class QuestsAnalytics;
class QuestsDataRepo;
class SeasonPassService;
struct PeriodicQuestConfig;
struct RewardItem;
struct RibbonMilestoneConfig;

/// A list of quests that starts again every game day or game week, each a target on a lifetime counter measured from
/// the period's start. A claim pays ribbons, and as much season-pass experience; ribbons open a track of chests.
class PeriodicQuestService : public ITickable, public IBootstrapConfigurationCompleted {
public:
    enum class Period { Day, Week };

    /// Counter minus its snapshot; a login counts as done.
    std::int64_t GetProgress(ChallengeType type) const;
    ClaimState GetState(const PeriodicQuestConfig& config) const;
    /// Checks, records and pays: false when the quest can't be claimed, and nothing changes.
    bool TryClaim(const PeriodicQuestConfig& config);

    const std::vector<const PeriodicQuestConfig*>& GetAllQuests() const { return _quests; }
    const PeriodicQuestConfig* FindQuest(std::string_view id) const;
    int GetClaimableCount() const;

    const std::vector<int>& GetMilestoneSteps() const { return _milestoneSteps; }
    int GetCurrentRibbons() const;
    float GetMilestoneProgress() const;
    MilestoneChestState GetMilestoneState(int ribbonStep) const;
    std::vector<RewardItem> GetMilestoneRewards(int ribbonStep) const;
    /// The chest's rewards for the caller to grant, or none when it can't be claimed; marked claimed first.
    std::optional<std::vector<RewardItem>> TryClaimMilestone(int ribbonStep);
    int GetClaimableMilestoneCount() const;
    /// None without a trusted time.
    std::optional<TimeSpan> GetTimeUntilNextClaim() const;

    void Tick() override;

protected:
    struct Setup {
        PeriodicQuestRepo& repo;
        QuestsDataRepo& counters;
        ITimestampProvider& clock;
        SeasonPassService& seasonPass;
        QuestsAnalytics& analytics;
        Period period;
        std::string_view tag;       ///< Of the log.
        std::string_view name;      ///< In log lines, such as "DailyQuest".
        std::string_view questType; ///< For analytics.
    };
    explicit PeriodicQuestService(Setup setup) : _setup(setup) {}

    void TakeTables(std::vector<const PeriodicQuestConfig*> quests, std::vector<const RibbonMilestoneConfig*> chests);

private:
    DateTime PeriodStart(DateTime utcNow) const;
    PaidSpan PeriodOf(DateTime utcNow) const;
    void ResetIfNewPeriod();

    Setup _setup;
    bool _isConfigured = false;
    std::vector<const PeriodicQuestConfig*> _quests;
    std::vector<const RibbonMilestoneConfig*> _milestoneConfigs;
    std::vector<int> _milestoneSteps;
};

/// The quests of the game day, which starts at 16:00 UTC.
class DailyQuestService final : public PeriodicQuestService {
public:
    struct Deps {
        DailyQuestDataRepo& repo;
        QuestsDataRepo& counters;
        ITimestampProvider& clock;
        SeasonPassService& seasonPass;
        QuestsAnalytics& analytics;
    };
    explicit DailyQuestService(Deps deps)
        : PeriodicQuestService({deps.repo, deps.counters, deps.clock, deps.seasonPass, deps.analytics, Period::Day,
                                "DAILYQUEST", "DailyQuest", "daily"}) {}

    std::int64_t GetDailyProgress(ChallengeType type) const { return GetProgress(type); }
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;
};

/// The quests of the game week, which starts on Monday at 16:00 UTC.
class WeeklyQuestService final : public PeriodicQuestService {
public:
    struct Deps {
        WeeklyQuestDataRepo& repo;
        QuestsDataRepo& counters;
        ITimestampProvider& clock;
        SeasonPassService& seasonPass;
        QuestsAnalytics& analytics;
    };
    explicit WeeklyQuestService(Deps deps)
        : PeriodicQuestService({deps.repo, deps.counters, deps.clock, deps.seasonPass, deps.analytics, Period::Week,
                                "WEEKLYQUEST", "WeeklyQuest", "weekly"}) {}

    std::int64_t GetWeeklyProgress(ChallengeType type) const { return GetProgress(type); }
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;
};

} // namespace vg
