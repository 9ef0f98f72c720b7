#pragma once

#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "core/enums/ChallengeType.h"
#include "quests/rules/ClaimState.h"

#include <cstdint>
#include <map>
#include <string_view>
#include <vector>

namespace vg {

class AchievementsDataRepo;
class QuestsAnalytics;
class QuestsDataRepo;
class RewardFactory;
class RewardGrantService;
struct AchievementConfig;

/// One-time rewards for lifetime counters, in tiers: each tier of a counter is claimed on its own, as soon as the
/// counter reaches it.
class AchievementsService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        AchievementsDataRepo& repo;
        QuestsDataRepo& counters;
        RewardFactory& rewards;
        RewardGrantService& grants;
        QuestsAnalytics& analytics;
    };
    explicit AchievementsService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

    AchievementState GetState(const AchievementConfig& config) const;
    std::int64_t GetProgress(ChallengeType type) const;
    /// Checks, grants, records: false when the tier can't be claimed, and nothing changes.
    bool TryClaim(const AchievementConfig& config);

    /// Lowest tier first.
    std::vector<const AchievementConfig*> GetAchievementsForType(ChallengeType type) const;
    const std::vector<const AchievementConfig*>& GetAllAchievements() const { return _achievements; }
    const AchievementConfig* FindAchievement(std::string_view id) const;
    /// Every counter with a tier, by the priority of its lowest tier.
    std::vector<ChallengeType> GetSortedCategories() const;
    int GetClaimableCount() const;

private:
    Deps _deps;
    std::vector<const AchievementConfig*> _achievements;
    std::map<ChallengeType, std::vector<const AchievementConfig*>> _achievementsByType;
};

} // namespace vg
