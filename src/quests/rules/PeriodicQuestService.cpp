/*
 * Runs a list of quests that starts over each period. Tick looks for a new period and, when one is
 * due, snapshots the lifetime counters and starts it; progress is then the counter less its
 * snapshot. Quest claims add ribbons, and the ribbon total alone decides which chests are open.
 * TakeTables has to come before any reset, because the quests name the counters to snapshot. The
 * daily and weekly services share all of this and differ here only in the tables they pass in.
 */
#include "quests/rules/PeriodicQuestService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/tables/QuestRows.h"
#include "config/tables/RewardItem.h"
#include "config/tables/SheetDatabase.h"
#include "core/time/GameCalendar.h"
#include "core/time/ITimestampProvider.h"
#include "core/time/PaidPeriods.h"
#include "data/quests/QuestsDataRepo.h"
#include "quests/rules/SeasonPassService.h"
#include "quests/tracking/QuestsAnalytics.h"

#include <algorithm>
#include <set>

namespace vg {
namespace {

// The pointers lead into the table's own rows, so the tables must outlive the service and their
// vectors must not grow or move. Row has to be the element type itself: a converted row would be a
// temporary, and its pointer would dangle.
template <class Row> std::vector<const Row*> Pointers(const auto& rows) {
    std::vector<const Row*> pointers;
    for (const Row& row : rows) pointers.push_back(&row);
    return pointers;
}

} // namespace

std::int64_t PeriodicQuestService::GetProgress(ChallengeType type) const {
    // No snapshot is involved, so a login quest with a target of 1 can be claimed as soon as the
    // period has started.
    if (type == ChallengeType::Login) return 1;
    // With a counter of 130 and a snapshot of 120, progress is 10.
    return _setup.counters.GetValue(type) - _setup.repo.GetSnapshot(type);
}

ClaimState PeriodicQuestService::GetState(const PeriodicQuestConfig& config) const {
    if (_setup.repo.IsQuestClaimed(config.id)) return ClaimState::Claimed;
    // Progress counts from the start of a period begun on a trusted time. Before one has begun, a claim would be made
    // again once it did, since a new period clears the claims.
    const auto now = _setup.clock.TryGetUtcNow();
    if (!now || _setup.repo.IsDue(PeriodOf(*now))) return ClaimState::Locked;
    return GetProgress(config.type) >= config.target ? ClaimState::Claimable : ClaimState::Locked;
}

bool PeriodicQuestService::TryClaim(const PeriodicQuestConfig& config) {
    if (GetState(config) != ClaimState::Claimable) return false;
    _setup.repo.AddRibbons(config.rewardAmount);
    _setup.seasonPass.AddXp(config.rewardAmount);
    // From here GetState answers Claimed, so a second call for the same quest pays nothing.
    _setup.repo.ClaimQuest(config.id);
    _setup.analytics.LogClaim(_setup.questType, config.id, config.target);
    GameLogger::Log(_setup.tag, "[{0}] Claimed {1}: ribbon x{2}. Total ribbons: {3}", _setup.name, config.id,
                    config.rewardAmount, _setup.repo.GetRibbons());
    return true;
}

// Null when no quest has the id.
const PeriodicQuestConfig* PeriodicQuestService::FindQuest(std::string_view id) const {
    const PeriodicQuestConfig* found = nullptr;
    for (const PeriodicQuestConfig* quest : _quests)
        if (quest->id == id) found = quest; // a later duplicate replaces the earlier
    return found;
}

int PeriodicQuestService::GetClaimableCount() const {
    return static_cast<int>(std::ranges::count_if(
        _quests, [this](const PeriodicQuestConfig* quest) { return GetState(*quest) == ClaimState::Claimable; }));
}

int PeriodicQuestService::GetCurrentRibbons() const { return _setup.repo.GetRibbons(); }

float PeriodicQuestService::GetMilestoneProgress() const {
    // The steps ascend, so the last is the largest and stands for a full bar. With steps 20, 40
    // and 100, 50 ribbons give 0.5 and 130 are clamped to 1. The check also keeps the division
    // from a zero.
    if (_milestoneSteps.empty() || _milestoneSteps.back() <= 0) return 0;
    return std::clamp(static_cast<float>(GetCurrentRibbons()) / static_cast<float>(_milestoneSteps.back()), 0.f, 1.f);
}

// Compares ribbons only and doesn't ask whether a chest exists at this step; TryClaimMilestone
// does that.
MilestoneChestState PeriodicQuestService::GetMilestoneState(int ribbonStep) const {
    if (_setup.repo.IsMilestoneClaimed(ribbonStep)) return ClaimState::Claimed;
    return GetCurrentRibbons() >= ribbonStep ? ClaimState::Claimable : ClaimState::Locked;
}

// Several rows may share a step, and each adds one reward, in table order.
std::vector<RewardItem> PeriodicQuestService::GetMilestoneRewards(int ribbonStep) const {
    std::vector<RewardItem> rewards;
    for (const RibbonMilestoneConfig* chest : _milestoneConfigs)
        if (chest->ribbonStep == ribbonStep) rewards.push_back({chest->rewardType, chest->rewardAmount});
    return rewards;
}

std::optional<std::vector<RewardItem>> PeriodicQuestService::TryClaimMilestone(int ribbonStep) {
    const ClaimState state = GetMilestoneState(ribbonStep);
    // A step without a chest can still come out as Claimable, so it is looked up as well; the
    // warning then shows that state. The binary search relies on the sorted order made in
    // TakeTables.
    if (state != ClaimState::Claimable || !std::ranges::binary_search(_milestoneSteps, ribbonStep)) {
        GameLogger::LogWarning(_setup.tag, "[{0}] Cannot claim milestone {1}: state is {2}", _setup.name, ribbonStep,
                               EnumName(state));
        return std::nullopt;
    }
    _setup.repo.ClaimMilestone(ribbonStep);
    std::vector<RewardItem> rewards = GetMilestoneRewards(ribbonStep);
    GameLogger::Log(_setup.tag, "[{0}] Claimed milestone {1}: {2} rewards", _setup.name, ribbonStep, rewards.size());
    return rewards;
}

int PeriodicQuestService::GetClaimableMilestoneCount() const {
    return static_cast<int>(std::ranges::count_if(
        _milestoneSteps, [this](int step) { return GetMilestoneState(step) == ClaimState::Claimable; }));
}

std::optional<TimeSpan> PeriodicQuestService::GetTimeUntilNextClaim() const {
    const auto now = _setup.clock.TryGetUtcNow();
    if (!now) return std::nullopt;
    const int days = _setup.period == Period::Day ? 1 : 7;
    // For a daily list at 15:00 UTC the period began at 16:00 the day before, so adding one day
    // leaves one hour.
    return PeriodStart(*now).AddDays(days) - *now;
}

void PeriodicQuestService::Tick() {
    // Before the tables arrive there are no quests, so a reset would start the period without a
    // single snapshot, and progress would be measured from the old ones.
    if (_isConfigured) ResetIfNewPeriod();
}

void PeriodicQuestService::TakeTables(std::vector<const PeriodicQuestConfig*> quests,
                                      std::vector<const RibbonMilestoneConfig*> chests) {
    _quests = std::move(quests);
    _milestoneConfigs = std::move(chests);
    // The set sorts the steps and drops repeats: chests at 50, 20 and 20 give 20, 50.
    std::set<int> steps;
    for (const RibbonMilestoneConfig* chest : _milestoneConfigs) steps.insert(chest->ribbonStep);
    _milestoneSteps.assign(steps.begin(), steps.end());
    _isConfigured = true;
}

DateTime PeriodicQuestService::PeriodStart(DateTime utcNow) const {
    return _setup.period == Period::Day ? GetGameDayStart(utcNow) : GetGameWeekStart(utcNow);
}

PaidSpan PeriodicQuestService::PeriodOf(DateTime utcNow) const {
    return _setup.period == Period::Day ? GameDayOf(utcNow) : GameWeekOf(utcNow);
}

void PeriodicQuestService::ResetIfNewPeriod() {
    const auto now = _setup.clock.TryGetUtcNow();
    if (!now) return;
    const PaidSpan period = PeriodOf(*now);
    // Without this return each tick would move the snapshots up to the counters and hold progress
    // at zero.
    if (!_setup.repo.IsDue(period)) return;
    // Quests of one type share a counter and its snapshot, so each type is taken once.
    std::set<ChallengeType> types;
    for (const PeriodicQuestConfig* quest : _quests) types.insert(quest->type);
    for (const ChallengeType type : types) _setup.repo.SetSnapshot(type, _setup.counters.GetValue(type));
    _setup.repo.StartPeriod(period, *now);
    GameLogger::Log(_setup.tag, "[{0}] Reset complete. Snapshotted {1} types, cleared milestones", _setup.name,
                    types.size());
}

void DailyQuestService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    TakeTables(Pointers<PeriodicQuestConfig>(tables.dailyQuests),
               Pointers<RibbonMilestoneConfig>(tables.dailyQuestMilestones));
}

void WeeklyQuestService::OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig&) {
    TakeTables(Pointers<PeriodicQuestConfig>(tables.weeklyQuests),
               Pointers<RibbonMilestoneConfig>(tables.weeklyQuestMilestones));
}

} // namespace vg
