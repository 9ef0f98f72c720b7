#include "meta/services/rewards/ChapterRewardsService.h"

#include "base/log/GameLogger.h"
#include "config/tables/FindRow.h"
#include "config/tables/RewardRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/player/ChapterRewardsDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"

#include <algorithm>

namespace vg {

void ChapterRewardsService::OnGameReady() {
    _changes.push_back(_deps.player.OnDataChanged.Subscribe([this] { RefreshClaimableState(); }));
    _changes.push_back(_deps.claims.OnDataChanged.Subscribe([this] { RefreshClaimableState(); }));
    RefreshClaimableState();
}

std::optional<MilestoneWindow> ChapterRewardsService::BuildWindow() const {
    if (Rows().empty()) return std::nullopt;
    const Row* center = FirstIn(MilestoneState::Cleared);
    if (!center) center = FirstIn(MilestoneState::Available);
    if (!center) center = &Rows().back();

    MilestoneWindow window{std::nullopt, ModelOf(*center), std::nullopt};
    if (center != &Rows().front()) window.left = ModelOf(center[-1]);
    if (center != &Rows().back()) window.right = ModelOf(center[1]);
    return window;
}

std::vector<Reward> ChapterRewardsService::Claim(std::string_view milestoneId) {
    const Row* row = FindRow(Rows(), &Row::milestoneId, milestoneId);
    if (!row || GetMilestoneState(*row) != MilestoneState::Cleared) {
        GameLogger::LogWarning("CHAPTER_REWARDS", "[ChapterRewardsService] Milestone not claimable: {0}", milestoneId);
        return {};
    }
    _deps.claims.ClaimMilestone(row->milestoneId);
    RefreshClaimableState();
    GameLogger::Log("CHAPTER_REWARDS", "[ChapterRewardsService] Milestone claimed: {0}", milestoneId);
    return _deps.grants.Grant(_deps.factory.Create(row->rewards), "chapter_rewards");
}

const std::vector<ChapterMilestoneRewardConfig>& ChapterRewardsService::Rows() const {
    return _deps.sheets.database.chapterMilestoneRewards;
}

MilestoneType ChapterRewardsService::TypeOf(const Row& row) const {
    const auto isSecondOfChapter = [&](const Row& other) {
        return other.chapterIndex == row.chapterIndex && other.milestoneIndex == 1;
    };
    const bool isFirstOfTwo = row.milestoneIndex == 0 && std::ranges::any_of(Rows(), isSecondOfChapter);
    return isFirstOfTwo ? MilestoneType::WaveThreshold : MilestoneType::ChapterComplete;
}

MilestoneState ChapterRewardsService::GetMilestoneState(const Row& row) const {
    if (_deps.claims.IsClaimed(row.milestoneId)) return MilestoneState::Claimed;

    const int newestChapter = _deps.player.GetData().level - 1;
    const bool isCleared = row.chapterIndex < newestChapter ||
                           (row.chapterIndex == newestChapter && _deps.claims.IsCurrentChapterWave10Reached() &&
                            TypeOf(row) == MilestoneType::WaveThreshold);
    return isCleared ? MilestoneState::Cleared : MilestoneState::Available;
}

const ChapterMilestoneRewardConfig* ChapterRewardsService::FirstIn(MilestoneState state) const {
    for (const Row& row : Rows())
        if (GetMilestoneState(row) == state) return &row;
    return nullptr;
}

MilestoneModel ChapterRewardsService::ModelOf(const Row& row) const {
    return {row.milestoneId, TypeOf(row), row.chapterIndex, GetMilestoneState(row), _deps.factory.Create(row.rewards)};
}

} // namespace vg
