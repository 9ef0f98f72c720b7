/*
 * Indexes the achievement rows in table order and by counter type, and works out a tier's state on
 * demand from the claimed ids and the counters. No state is cached, so a claim or a counter change
 * shows at the next query. The lists point into the tables, which must therefore stay in place
 * until the next OnConfigCompleted.
 */
#include "quests/rules/AchievementsService.h"

#include "base/log/GameLogger.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardItem.h"
#include "config/tables/SheetDatabase.h"
#include "data/quests/AchievementsDataRepo.h"
#include "data/quests/QuestsDataRepo.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "quests/tracking/QuestsAnalytics.h"

#include <algorithm>

namespace vg {

void AchievementsService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    // Clearing first lets a repeated configuration replace the old rows instead of doubling them.
    _achievements.clear();
    _achievementsByType.clear();
    for (const AchievementConfig& row : tables.achievements) {
        _achievements.push_back(&row);
        _achievementsByType[row.type].push_back(&row);
    }
    // Puts the lowest tier in front, which GetSortedCategories relies on; the target breaks ties
    // between equal tiers.
    for (auto& [type, tiers] : _achievementsByType)
        std::ranges::stable_sort(tiers, [](const AchievementConfig* a, const AchievementConfig* b) {
            return std::tie(a->tier, a->target) < std::tie(b->tier, b->target);
        });
}

AchievementState AchievementsService::GetState(const AchievementConfig& config) const {
    // The claim is tested before the progress, so a claimed tier stays claimed even if its target
    // is later raised above the counter.
    if (_deps.repo.IsAchievementClaimed(config.id)) return ClaimState::Claimed;
    return GetProgress(config.type) >= config.target ? ClaimState::Claimable : ClaimState::Locked;
}

std::int64_t AchievementsService::GetProgress(ChallengeType type) const { return _deps.counters.GetValue(type); }

bool AchievementsService::TryClaim(const AchievementConfig& config) {
    // Once the id is recorded below, a second call for the same tier stops here.
    if (GetState(config) != ClaimState::Claimable) return false;
    _deps.grants.Grant({_deps.rewards.Create(RewardItem{config.rewardType, config.rewardAmount})},
                       RewardSource::Achievement);
    _deps.repo.ClaimAchievement(config.id);
    _deps.analytics.LogClaim("achievement", config.id, config.target);
    GameLogger::Log("ACHIEVEMENTS", "[Achievements] Claimed {0}: {1} x{2}", config.id, config.rewardType,
                    config.rewardAmount);
    return true;
}

std::vector<const AchievementConfig*> AchievementsService::GetAchievementsForType(ChallengeType type) const {
    const auto tiers = _achievementsByType.find(type);
    return tiers == _achievementsByType.end() ? std::vector<const AchievementConfig*>() : tiers->second;
}

const AchievementConfig* AchievementsService::FindAchievement(std::string_view id) const {
    const AchievementConfig* found = nullptr;
    // The search runs to the end, so among rows with the same id the last one wins.
    for (const AchievementConfig* achievement : _achievements)
        if (achievement->id == id) found = achievement;
    return found;
}

std::vector<ChallengeType> AchievementsService::GetSortedCategories() const {
    std::vector<ChallengeType> types;
    for (const auto& [type, tiers] : _achievementsByType) types.push_back(type);
    // Each list was created together with its first row, so front() is valid. Types of equal
    // priority keep the map's order.
    std::ranges::stable_sort(
        types, {}, [this](ChallengeType type) { return _achievementsByType.at(type).front()->categoryPriority; });
    return types;
}

int AchievementsService::GetClaimableCount() const {
    // Tiers count singly: a counter at 120 with unclaimed tiers at 50 and 100 adds 2.
    return static_cast<int>(std::ranges::count_if(_achievements, [this](const AchievementConfig* achievement) {
        return GetState(*achievement) == ClaimState::Claimable;
    }));
}

} // namespace vg
