/*
 * Decides which chapter milestones can be claimed and pays each out once. A milestone's state is
 * not stored but worked out on demand from the player's level, the wave 10 flag and the record of
 * claims. Only the answer to "is anything claimable" is cached, and it is refreshed at start, on a
 * change in either repo and after a claim. OnGameReady must run first, since it subscribes to
 * those changes and fills the cache.
 */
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
namespace {

constexpr std::string_view Tag = "CHAPTER_REWARDS";

} // namespace

void ChapterRewardsService::OnGameReady() {
    _changes.push_back(_deps.player.OnDataChanged.Subscribe(this, &ChapterRewardsService::OnProgressChanged));
    _changes.push_back(_deps.claims.OnDataChanged.Subscribe(this, &ChapterRewardsService::OnProgressChanged));
    // Remembers the starting progress, so that the first signal is logged only if something has
    // moved since.
    _lastKnownPlayerLevel = _deps.player.GetData().level;
    _lastKnownWave10Reached = _deps.claims.IsCurrentChapterWave10Reached();
    RefreshClaimableState();
    GameLogger::Log(Tag, "[ChapterRewardsService] Initialized. HasClaimable: {0}, Level: {1}, Wave10: {2}",
                    _hasClaimable, _lastKnownPlayerLevel, _lastKnownWave10Reached);
}

void ChapterRewardsService::OnProgressChanged() {
    // Comes before the early return below, because a claim can change the flag while level and
    // wave stay the same.
    RefreshClaimableState();
    const int level = _deps.player.GetData().level;
    const bool wave10Reached = _deps.claims.IsCurrentChapterWave10Reached();
    if (level == _lastKnownPlayerLevel && wave10Reached == _lastKnownWave10Reached) return;
    _lastKnownPlayerLevel = level;
    _lastKnownWave10Reached = wave10Reached;
    GameLogger::Log(Tag, "[ChapterRewardsService] Data changed. Level: {0}, Wave10: {1}, HasClaimable: {2}", level,
                    wave10Reached, _hasClaimable);
}

std::optional<MilestoneWindow> ChapterRewardsService::BuildWindow() const {
    if (Rows().empty()) return std::nullopt;
    const Row* center = FirstIn(MilestoneState::Cleared);
    if (!center) center = FirstIn(MilestoneState::Available);
    // With nothing cleared or available, every milestone is claimed, and the window rests on the
    // last.
    if (!center) center = &Rows().back();

    MilestoneWindow window{std::nullopt, ModelOf(*center), std::nullopt};
    // FirstIn points into the table's own vector, so the neighbours are one step away. The checks
    // against front and back keep those steps inside it.
    if (center != &Rows().front()) window.left = ModelOf(center[-1]);
    if (center != &Rows().back()) window.right = ModelOf(center[1]);
    return window;
}

std::vector<Reward> ChapterRewardsService::Claim(std::string_view milestoneId) {
    const Row* row = FindRow(Rows(), &Row::milestoneId, milestoneId);
    if (!row) {
        GameLogger::LogWarning(Tag, "[ChapterRewardsHandler] Milestone not found: {0}", milestoneId);
        return {};
    }
    if (const MilestoneState state = GetMilestoneState(*row); state != MilestoneState::Cleared) {
        GameLogger::LogWarning(Tag, "[ChapterRewardsHandler] Milestone not claimable: {0}, state: {1}", milestoneId,
                               EnumName(state));
        return {};
    }
    GameLogger::Log(Tag, "[ChapterRewardsHandler] Claiming milestone: {0} with {1} rewards", milestoneId,
                    row->rewards.size());
    // Marked before the grant, so that a second claim made while the rewards are being handed out
    // finds the milestone claimed and pays nothing.
    _deps.claims.ClaimMilestone(row->milestoneId);
    // Refreshed here as well, so that the cached flag does not depend on the repo's signal.
    RefreshClaimableState();
    GameLogger::Log(Tag, "[ChapterRewardsService] Milestone claimed: {0}", milestoneId);
    return _deps.grants.Grant(_deps.factory.Create(row->rewards), "chapter_rewards");
}

const std::vector<ChapterMilestoneRewardConfig>& ChapterRewardsService::Rows() const {
    return _deps.sheets.database.chapterMilestoneRewards;
}

MilestoneType ChapterRewardsService::TypeOf(const Row& row) const {
    const auto isSecondOfChapter = [&](const Row& other) {
        return other.chapterIndex == row.chapterIndex && other.milestoneIndex == 1;
    };
    // A chapter with rows 0 and 1 has its wave threshold in row 0 and its completion in row 1. A
    // chapter with row 0 alone has only a completion, which reaching wave 10 does not clear.
    const bool isFirstOfTwo = row.milestoneIndex == 0 && std::ranges::any_of(Rows(), isSecondOfChapter);
    return isFirstOfTwo ? MilestoneType::WaveThreshold : MilestoneType::ChapterComplete;
}

MilestoneState ChapterRewardsService::GetMilestoneState(const Row& row) const {
    if (_deps.claims.IsClaimed(row.milestoneId)) return MilestoneState::Claimed;

    // At level 5 this is 4. Rows of chapterIndex 0 to 3 are cleared whatever their type, and in
    // chapter 4 only a wave threshold can be, once wave 10 is reached. Its completion has to wait
    // for level 6.
    const int newestChapter = _deps.player.GetData().level - 1;
    const bool isCleared = row.chapterIndex < newestChapter ||
                           (row.chapterIndex == newestChapter && _deps.claims.IsCurrentChapterWave10Reached() &&
                            TypeOf(row) == MilestoneType::WaveThreshold);
    return isCleared ? MilestoneState::Cleared : MilestoneState::Available;
}

const ChapterMilestoneRewardConfig* ChapterRewardsService::FirstIn(MilestoneState state) const {
    // Goes in table order, so the order of the rows decides which milestone counts as first.
    for (const Row& row : Rows())
        if (GetMilestoneState(row) == state) return &row;
    return nullptr;
}

MilestoneModel ChapterRewardsService::ModelOf(const Row& row) const {
    return {row.milestoneId, TypeOf(row), row.chapterIndex, GetMilestoneState(row), _deps.factory.Create(row.rewards)};
}

} // namespace vg
