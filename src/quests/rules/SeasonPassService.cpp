/*
 * Keeps a player's progress on a season's reward track and pays out what it has earned.
 * OnConfigCompleted indexes the feature configs by attachment name, and OnStateChanged picks the
 * one in force and resets or swaps the saved record. AddXp then raises the saved experience, from
 * which reached steps, badge and overflow chests are worked out afresh on each call. The claim
 * methods grant rewards first and then record the claim in the repository. Once past the highest
 * step, experience fills a repeating list of chests, of which only the number already paid is read
 * from the record.
 */
#include "quests/rules/SeasonPassService.h"

#include "base/log/GameLogger.h"
#include "base/math/Math.h"
#include "base/records/EnumNames.h"
#include "data/events/EventContext.h"
#include "data/events/LiveopsDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "data/player/PlayerDataRepo.h"
#include "data/quests/SeasonPassDataRepo.h"
#include "meta/model/rewards/Reward.h"
#include "meta/model/rewards/RewardSource.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"
#include "quests/rules/SeasonPassAnalytics.h"

namespace vg {
namespace {

// Also the order in which ClaimAll pays the tracks within one step.
constexpr SeasonPassTier Tiers[] = {SeasonPassTier::Free, SeasonPassTier::Epic, SeasonPassTier::Legendary};
// Lets GetStepsForActiveCycle return a reference even when no config is in force.
const std::vector<SeasonPassStepConfig> NoSteps;

/// What a chest beyond the last step asks for. One that asks for nothing would be filled without end.
std::int64_t CostOf(const SeasonPassOverflowStepConfig& step) { return std::max(step.xpRequired, 1); }

/// How many chests of the repeating list `xp` fills from chest `next` on, and what it puts into the one it fills then.
struct OverflowWalk {
    std::int64_t filled = 0;
    std::int64_t rest = 0;
    std::size_t next = 0;
};

// The list must not be empty, since the total cost of a round is a divisor, and next must be an
// index into it. With costs 100 and 200, xp 750 and next 1, two rounds of 300 fill 4 chests and
// leave 150; chest 1 costs 200, so the walk ends with filled 4, rest 150, next 1.
OverflowWalk WalkOverflow(const std::vector<SeasonPassOverflowStepConfig>& overflow, std::int64_t xp,
                          std::size_t next) {
    // Experience short of the starting point fills nothing, and the negative rest is passed
    // through.
    if (xp < 0) return {0, xp, next};
    // Whole rounds of the list at once: a stored xp may lie far beyond the last step.
    std::int64_t round = 0;
    for (const SeasonPassOverflowStepConfig& step : overflow) round += CostOf(step);
    // A whole round costs the same from whichever chest it begins and ends on that chest again, so
    // next stays as it was. The rest is less than one round, which keeps the loop below within a
    // single lap.
    OverflowWalk walk{xp / round * static_cast<std::int64_t>(overflow.size()), xp % round, next};
    while (walk.rest >= CostOf(overflow[walk.next])) {
        walk.rest -= CostOf(overflow[walk.next]);
        ++walk.filled;
        walk.next = (walk.next + 1) % overflow.size();
    }
    return walk;
}

/// A step's list on a track that holds nothing has nothing to claim, and so counts as claimed.
bool IsUnclaimed(const SeasonPassDataRepo& repo, const SeasonPassStepConfig& step, SeasonPassTier tier, int index) {
    return repo.HasTier(tier) && !repo.GetClaimedList(repo.GetData(), tier).contains(index) &&
           !SeasonPassService::GetRewardsForTier(step, tier).empty();
}

} // namespace

// An attachment with no loaded config counts as locked. An unlockLevel below 1 sets no level
// condition; with 5, a player of level 4 is locked out and one of level 5 is let in.
bool SeasonPassService::IsLocked(const EventContext& eventCtx) {
    const auto config = _featureConfigs.find(eventCtx.attachmentName);
    if (config == _featureConfigs.end()) return true;
    return config->second.unlockLevel >= 1 && _deps.player.GetData().level < config->second.unlockLevel;
}

void SeasonPassService::OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycleState) {
    _state = to;
    _displayIndex = cycleState.displayIndex;
    _deps.passAnalytics.UpdateContext(cycleState.seasonId, cycleState.liveopsId, cycleState.displayIndex);
    // Only entering Active touches the saved record. A repeated Active state leaves it alone and
    // merely refreshes the fields here.
    if (to == LiveOpState::Active && from != LiveOpState::Active) {
        const std::string& saved = _deps.repo.GetData().activeSeasonId;
        // The saved season id decides between a new season and a resumed one, so coming back to
        // the same season with another attachment takes the swap path and not the reset.
        if (saved.empty() || saved != cycleState.seasonId) {
            _deps.repo.ResetForNewCycle(cycleState.seasonId, cycleState.attachmentName);
            GameLogger::Log(Tag, "[SeasonPass] New season activated: {0} (attachment: {1})", cycleState.seasonId,
                            cycleState.attachmentName);
        } else {
            _deps.repo.SwapAttachment(cycleState.attachmentName);
            GameLogger::Log(Tag, "[SeasonPass] Config swapped for season: {0} (new attachment: {1})",
                            cycleState.seasonId, cycleState.attachmentName);
        }
        _activeAttachmentName = cycleState.attachmentName;
        _hasAttachment = true;
    } else if (to == LiveOpState::PendingComplete) {
        GameLogger::Log(Tag, "[SeasonPass] Entering pending completion for season: {0}", cycleState.seasonId);
    }
    // Other states carry the attachment too, so a game started while the season is pending
    // completion still finds its config by the name just delivered.
    if (!cycleState.attachmentName.empty()) {
        _activeAttachmentName = cycleState.attachmentName;
        _hasAttachment = true;
    }
    // Comes last, so that listeners who call back into this service see the new state, attachment
    // and record.
    OnSeasonStateChanged.Emit(to);
}

// Rebuilds the map from nothing, so pointers and references obtained earlier from
// GetActiveFeatureConfig or GetStepsForActiveCycle must not be kept across this call. Where two
// features share an attachment name, the later one wins.
void SeasonPassService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig&) {
    _featureConfigs.clear();
    // Taken by copy, because the overflow list is trimmed below while the settings are const.
    for (SeasonPassFeatureConfig feature : _deps.settings.features) {
        if (feature.attachmentName.empty()) continue;
        // A step that fills with no experience would pay for ever.
        const auto dropped = std::erase_if(
            feature.overflowSteps, [](const SeasonPassOverflowStepConfig& step) { return step.xpRequired <= 0; });
        if (dropped > 0)
            GameLogger::LogWarning(Tag, "[SeasonPass] Dropped {0} overflow step(s) of '{1}' that need no experience",
                                   dropped, feature.attachmentName);
        _featureConfigs.insert_or_assign(feature.attachmentName, std::move(feature));
    }
    GameLogger::Log(Tag, "[SeasonPass] Loaded {0} feature config(s)", _featureConfigs.size());
}

// Reports at most one reach event per call, for the highest step. With steps at 100, 200 and 300,
// going from 50 to 250 moves the count from 0 to 2 and logs step 2 only.
void SeasonPassService::AddXp(int amount) {
    if (_state != LiveOpState::Active || !HasSeason()) return;
    const int before = ComputeHighestReachedStep(GetStepsForActiveCycle(), Xp());
    _deps.repo.AddXp(amount);
    // Read back from the repository rather than added up here, so the comparison uses what was
    // actually stored.
    const int after = ComputeHighestReachedStep(GetStepsForActiveCycle(), Xp());
    if (after > before) _deps.passAnalytics.LogReach(after, PassState());
    GameLogger::Log(Tag, "[SeasonPass] Added {0} XP. Total: {1}", amount, Xp());
}

// Returns the gap to the first step in list order that is still out of reach. Zero means no season
// or no step left, and ExecuteUnlockNow takes it as nothing to buy, so overflow chests cannot be
// bought with gems.
int SeasonPassService::GetXpToNextMilestone() const {
    if (!HasSeason()) return 0;
    for (const SeasonPassStepConfig& step : GetStepsForActiveCycle())
        if (Xp() < step.xpRequired) return step.xpRequired - Xp();
    return 0;
}

bool SeasonPassService::ExecuteUnlockNow(int expectedGemCost) {
    // Experience only counts in a running season, so gems are taken only then.
    if (_state != LiveOpState::Active) return false;
    const int need = GetXpToNextMilestone();
    // RemoveGems has to be the last condition, as it is the one that changes something. If the
    // player was shown 60 gems for 30 missing experience and has since earned 10, the price is now
    // 40, the comparison fails and no gems are taken.
    if (need < 1 || expectedGemCost != GEMS_PER_XP * need || !_deps.inventory.RemoveGems(expectedGemCost)) return false;
    _deps.analytics.LogSpendEvent("gem", "season_pass_unlock", expectedGemCost);
    AddXp(need);
    GameLogger::Log(Tag, "[SeasonPass] UnlockNow: spent {0} gems, gained {1} XP", expectedGemCost, need);
    return true;
}

// The live-ops state plays no part, so earned steps can still be claimed while the season is
// pending completion. A step whose list is empty on this track passes here, although IsUnclaimed
// leaves it out.
bool SeasonPassService::CanClaimTierReward(SeasonPassTier tier, int stepIndex) const {
    const SeasonPassStepConfig* step = FindStep(GetStepsForActiveCycle(), stepIndex);
    // FindStep gives null for an index outside the list, so step has to be tested before its
    // requirement is read.
    return HasSeason() && _deps.repo.HasTier(tier) && step && Xp() >= step->xpRequired &&
           !_deps.repo.GetClaimedList(_deps.repo.GetData(), tier).contains(stepIndex);
}

// An empty result means either a refused claim or a step with nothing on this track; callers who
// must tell them apart ask CanClaimTierReward first.
std::vector<Reward> SeasonPassService::ClaimTierReward(SeasonPassTier tier, int stepIndex) {
    if (!CanClaimTierReward(tier, stepIndex)) return {};
    // FindStep cannot be null here, because CanClaimTierReward has just found the same step.
    std::vector<Reward> granted = Grant(GetRewardsForTier(*FindStep(GetStepsForActiveCycle(), stepIndex), tier));
    _deps.repo.ClaimTierStep(tier, stepIndex);
    GameLogger::Log(Tag, "[SeasonPass] Claimed {0} reward for step {1}", EnumName(tier), stepIndex);
    return granted;
}

// Visits the same steps and tracks as HasUnclaimedEarnedRewards, and the two must stay alike:
// ShouldComplete relies on that method to tell whether anything is left for this one to pay.
std::vector<Reward> SeasonPassService::ClaimAll(std::string_view logLine) {
    const std::vector<SeasonPassStepConfig>& steps = GetStepsForActiveCycle();
    if (!HasSeason() || steps.empty()) return {};
    std::vector<Reward> granted;
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        // Skips rather than stops, so a reachable step listed after a dearer one is still paid.
        if (Xp() < steps[index].xpRequired) continue;
        for (const SeasonPassTier tier : Tiers) {
            if (!IsUnclaimed(_deps.repo, steps[index], tier, index)) continue;
            std::ranges::move(Grant(GetRewardsForTier(steps[index], tier)), std::back_inserter(granted));
            _deps.repo.ClaimTierStep(tier, index);
        }
    }
    std::ranges::move(ClaimOverflow(), std::back_inserter(granted));
    GameLogger::Log(Tag, "{0}. Granted {1} reward(s)", logLine, granted.size());
    return granted;
}

// Walks the chest list twice: from the first unpaid chest to count what can be claimed, and from
// the highest step to show the chest being filled. With costs 100 and 200, highest step 1000,
// experience 1450 and one chest paid, the anchor is 1100; the remaining 350 fills 2 chests, while
// the display walk over 450 shows 50 of 200.
OverflowState SeasonPassService::GetOverflowState() const {
    const SeasonPassFeatureConfig* config = GetActiveFeatureConfig();
    const int maxXp = GetMaxStepXp();
    if (!HasSeason() || !config || config->overflowSteps.empty() || maxXp < 1) return {};
    const std::vector<SeasonPassOverflowStepConfig>& overflow = config->overflowSteps;
    const int length = static_cast<int>(overflow.size());
    // Before the highest step is reached the state stays inactive, but already tells what the
    // first chest will cost.
    if (Xp() < maxXp) return {.RequiredXp = overflow[0].xpRequired};

    // A negative saved count would make the remainder below a negative index.
    const int claimed = std::max(_deps.repo.GetData().claimedOverflowCount, 0);
    // Can start below zero when the paid chests cost more than the experience held, for instance
    // under a dearer config; then nothing is claimable until experience catches up.
    const OverflowWalk unpaid = WalkOverflow(
        overflow, static_cast<std::int64_t>(Xp()) - ComputeOverflowAnchor(overflow, maxXp, claimed), claimed % length);
    const OverflowWalk shown = WalkOverflow(overflow, static_cast<std::int64_t>(Xp()) - maxXp, 0);
    const int completed = SaturatingCast(unpaid.filled);
    return {.IsActive = true,
            .CurrentXp = SaturatingCast(shown.rest),
            .RequiredXp = overflow[shown.next].xpRequired,
            .CanClaim = completed > 0,
            .CompletedCycles = completed,
            .CurrentStepIndex = claimed % length};
}

// Pays every full chest in one go, starting at the one due next and wrapping round the list. The
// number is taken once up front and recorded once at the end.
std::vector<Reward> SeasonPassService::ClaimOverflow() {
    const OverflowState state = GetOverflowState();
    if (!state.CanClaim) return {};
    const std::vector<SeasonPassOverflowStepConfig>& overflow = GetActiveFeatureConfig()->overflowSteps;
    std::vector<Reward> granted;
    int step = state.CurrentStepIndex;
    for (int paid = 0; paid < state.CompletedCycles; ++paid) {
        // A chest without rewards grants nothing but still counts as paid, which keeps the record
        // in step with the experience used.
        if (!overflow[step].rewards.empty())
            std::ranges::move(Grant(overflow[step].rewards), std::back_inserter(granted));
        step = (step + 1) % static_cast<int>(overflow.size());
    }
    _deps.repo.ClaimOverflow(state.CompletedCycles);
    GameLogger::Log(Tag, "[SeasonPass] Claimed {0} overflow step(s). Granted {1} reward(s)", state.CompletedCycles,
                    granted.size());
    return granted;
}

// Shows the chest due next whether or not it is full, and even before the last step is reached.
std::vector<RewardItem> SeasonPassService::GetCurrentOverflowRewards() const {
    const SeasonPassFeatureConfig* config = GetActiveFeatureConfig();
    if (!config || config->overflowSteps.empty()) return {};
    const int claimed = std::max(_deps.repo.GetData().claimedOverflowCount, 0);
    return config->overflowSteps[static_cast<std::size_t>(claimed) % config->overflowSteps.size()].rewards;
}

bool SeasonPassService::HasUnclaimedEarnedRewards() const {
    const std::vector<SeasonPassStepConfig>& steps = GetStepsForActiveCycle();
    if (!HasSeason() || steps.empty()) return false;
    for (int index = 0; index < static_cast<int>(steps.size()); ++index) {
        if (Xp() < steps[index].xpRequired) continue;
        for (const SeasonPassTier tier : Tiers)
            if (IsUnclaimed(_deps.repo, steps[index], tier, index)) return true;
    }
    return CanClaimOverflow();
}

// Gives the bounds of the level in progress. With steps at 100, 250 and 450, experience 120 has
// reached one step, so the bar runs from 100 to 250 at level 2.
SeasonPassBadgeDisplayData SeasonPassService::GetBadgeDisplayData() const {
    SeasonPassBadgeDisplayData data{
        .DisplayIndex = _displayIndex, .CurrentXp = Xp(), .IsPendingComplete = _state == LiveOpState::PendingComplete};
    const std::vector<SeasonPassStepConfig>& steps = GetStepsForActiveCycle();
    const int count = static_cast<int>(steps.size());
    if (count == 0) return data;
    const int reached = ComputeHighestReachedStep(steps, Xp());
    if (reached < count) {
        data.StepStartXp = reached == 0 ? 0 : steps[reached - 1].xpRequired;
        data.StepEndXp = steps[reached].xpRequired;
        data.CurrentLevel = reached + 1;
        return data;
    }
    // The chests after the steps count from the highest step, as the chests themselves do, wherever it stands.
    const int highest = GetMaxStepXp();
    const SeasonPassFeatureConfig* config = GetActiveFeatureConfig();
    if (config && !config->overflowSteps.empty() && Xp() >= highest) {
        // With the highest of three steps at 450, chests of 100 and 200 and experience 600, one
        // chest is full and 50 lies in the next: the bar runs from 550 to 750 at level 5.
        const OverflowWalk walk = WalkOverflow(config->overflowSteps, static_cast<std::int64_t>(Xp()) - highest, 0);
        const std::int64_t start = Xp() - walk.rest;
        data.StepStartXp = SaturatingCast(start);
        data.StepEndXp = SaturatingCast(start + CostOf(config->overflowSteps[walk.next]));
        data.CurrentLevel = SaturatingCast(count + 1 + walk.filled);
    } else {
        // Without overflow the badge stays on the last step, with its bounds unchanged however far
        // experience goes beyond it.
        data.StepStartXp = count >= 2 ? steps[count - 2].xpRequired : 0;
        data.StepEndXp = steps.back().xpRequired;
        data.CurrentLevel = count;
    }
    return data;
}

std::vector<RewardItem> SeasonPassService::GetAllRewardsForTier(SeasonPassTier tier) const {
    std::vector<RewardItem> rewards;
    for (const SeasonPassStepConfig& step : GetStepsForActiveCycle())
        std::ranges::copy(GetRewardsForTier(step, tier), std::back_inserter(rewards));
    return rewards;
}

const std::vector<SeasonPassStepConfig>& SeasonPassService::GetStepsForActiveCycle() const {
    const SeasonPassFeatureConfig* config = GetActiveFeatureConfig();
    return config ? config->steps : NoSteps;
}

// Until a state change has delivered an attachment, the name in the saved record is used. The
// pointer leads into the config map; null means that no loaded config bears the name.
const SeasonPassFeatureConfig* SeasonPassService::GetActiveFeatureConfig() const {
    const std::string_view name = _hasAttachment ? _activeAttachmentName : _deps.repo.GetData().activeAttachmentName;
    const auto config = _featureConfigs.find(name);
    return config == _featureConfigs.end() ? nullptr : &config->second;
}

// Looks at all steps instead of taking the last, since the list need not rise. Overflow is
// measured from this value.
int SeasonPassService::GetMaxStepXp() const {
    int most = 0;
    for (const SeasonPassStepConfig& step : GetStepsForActiveCycle()) most = std::max(most, step.xpRequired);
    return most;
}

void SeasonPassService::PurchaseTier(SeasonPassTier tier) {
    if (!HasSeason()) return;
    _deps.repo.PurchaseTier(tier);
    GameLogger::Log(Tag, "[SeasonPass] {0} pass activated for cycle {1}", EnumName(tier),
                    _deps.repo.GetData().activeSeasonId);
}

// Returns a count, not an index: steps at 100, 250 and 450 with experience 300 give 2. The search
// runs from the end, so meeting a later step counts the ones before it as reached.
int SeasonPassService::ComputeHighestReachedStep(const std::vector<SeasonPassStepConfig>& steps, int xp) {
    for (int index = static_cast<int>(steps.size()) - 1; index >= 0; --index)
        if (xp >= steps[index].xpRequired) return index + 1;
    return 0;
}

// The experience at which the next unpaid chest begins to fill. With costs 100 and 200, highest
// step 1000 and 3 chests paid, that is 1000 plus one round of 300 plus 100, or 1400. The count
// must not be negative; GetOverflowState clamps it beforehand.
std::int64_t SeasonPassService::ComputeOverflowAnchor(const std::vector<SeasonPassOverflowStepConfig>& overflowSteps,
                                                      int maxStepXp, int claimedCount) {
    if (overflowSteps.empty()) return maxStepXp;
    const int length = static_cast<int>(overflowSteps.size());
    std::int64_t cycle = 0;
    std::int64_t partial = 0;
    for (int index = 0; index < length; ++index) {
        cycle += overflowSteps[index].xpRequired;
        if (index < claimedCount % length) partial += overflowSteps[index].xpRequired;
    }
    return maxStepXp + static_cast<std::int64_t>(claimedCount / length) * cycle + partial;
}

const SeasonPassStepConfig* SeasonPassService::FindStep(const std::vector<SeasonPassStepConfig>& steps, int stepIndex) {
    return stepIndex >= 0 && stepIndex < static_cast<int>(steps.size()) ? &steps[stepIndex] : nullptr;
}

// Returns a reference into the step, valid only as long as the step itself. A tier outside the
// named cases gets the free list.
const std::vector<RewardItem>& SeasonPassService::GetRewardsForTier(const SeasonPassStepConfig& step,
                                                                    SeasonPassTier tier) {
    switch (tier) {
    case SeasonPassTier::Epic: return step.epicRewards;
    case SeasonPassTier::Legendary: return step.legendaryRewards;
    case SeasonPassTier::Free: break;
    }
    return step.freeRewards;
}

bool SeasonPassService::HasSeason() const { return !_deps.repo.GetData().activeSeasonId.empty(); }

int SeasonPassService::Xp() const { return _deps.repo.GetData().currentXp; }

std::vector<Reward> SeasonPassService::Grant(const std::vector<RewardItem>& items) {
    if (items.empty()) return {};
    return _deps.grants.Grant(_deps.rewards.Create(items), RewardSource::SeasonPass);
}

std::string_view SeasonPassService::PassState() const {
    const SeasonPassData& data = _deps.repo.GetData();
    return SeasonPassAnalytics::GetPassState(data.hasEpicPass, data.hasLegendaryPass);
}

} // namespace vg
