/*
 * Decides which bounty rewards the player may take, and grants them. The step table comes from the
 * configuration and the level from the player's experience, while owned tracks and claimed steps
 * live in the data repo, so nothing about progress is cached here. Single claims, claim-all and
 * the check for leftovers share the test in IsOpen, and both ways of claiming then go through
 * Claim. Until OnConfigCompleted has run the step list is empty, the level is 0 and purchases stay
 * pending.
 */
#include "liveops/bounty/VeilgateBountyService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/tables/SheetDatabase.h"
#include "config/tables/SheetDatabaseExtensions.h"
#include "data/events/VeilgateBountyDataRepo.h"
#include "data/player/InventoryDataRepo.h"
#include "meta/services/rewards/RewardFactory.h"
#include "meta/services/rewards/RewardGrantService.h"
#include "platform/analytics/IAnalyticsService.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "VEILGATE_BOUNTY";

// These names go into the claim event only. The return after the switch covers a value that is
// none of the enumerators.
std::string_view BountyType(VeilgateBountyTier tier) {
    switch (tier) {
    case VeilgateBountyTier::Free: return "free";
    case VeilgateBountyTier::Tier1: return "epic";
    case VeilgateBountyTier::Tier2: return "legendary";
    }
    return "free";
}

// Steps returns a reference, so the empty list must outlive the call; a local one would leave the
// caller with a dangling reference.
const std::vector<VeilgateBountyStepConfig> NoSteps;

} // namespace

void VeilgateBountyService::OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig&) {
    // Both pointers refer into the caller's database, which has to outlive this service.
    _sheets = &sheets;
    _config = &sheets.veilgateBountyConfig;
    GameLogger::Log(Tag, "[VeilgateBounty] Config loaded with {0} steps, unlock level {1}", _config->steps.size(),
                    _config->unlockLevel);
}

const std::vector<VeilgateBountyStepConfig>& VeilgateBountyService::Steps() const {
    return _config ? _config->steps : NoSteps;
}

int VeilgateBountyService::GetPlayerLevel() const {
    // Worked out from the stored experience on each call, so a gain in experience counts at once.
    return _sheets ? GetLevelFromXp(*_sheets, _deps.inventory.GetData().exp) : 0;
}

// The configuration is tested first, since without it there is no unlock level to compare with.
bool VeilgateBountyService::IsUnlocked() const { return _config && GetPlayerLevel() >= _config->unlockLevel; }

// Looks at the level only, not at ownership or claims. The range check comes before the cast, as a
// negative index would turn into a huge unsigned one.
bool VeilgateBountyService::IsStepUnlocked(int stepIndex) const {
    const auto& steps = Steps();
    return stepIndex >= 0 && stepIndex < static_cast<int>(steps.size()) &&
           GetPlayerLevel() >= steps[static_cast<std::size_t>(stepIndex)].levelRequired;
}

bool VeilgateBountyService::HasTier(VeilgateBountyTier tier) const { return _deps.data.HasTier(tier); }

bool VeilgateBountyService::IsClaimed(VeilgateBountyTier tier, int stepIndex) const {
    return _deps.data.GetClaimedList(_deps.data.GetData(), tier).contains(stepIndex);
}

const std::vector<RewardItem>& VeilgateBountyService::GetRewardsForTier(const VeilgateBountyStepConfig& step,
                                                                        VeilgateBountyTier tier) {
    switch (tier) {
    case VeilgateBountyTier::Free: return step.freeRewards;
    case VeilgateBountyTier::Tier1: return step.tier1Rewards;
    case VeilgateBountyTier::Tier2: return step.tier2Rewards;
    }
    return step.freeRewards;
}

// Joins the track's rewards in step order as copies. Equal rewards stay separate entries here: 50
// coins on two steps give two entries, not one of 100.
std::vector<RewardItem> VeilgateBountyService::GetAllRewardsForTier(VeilgateBountyTier tier) const {
    std::vector<RewardItem> all;
    for (const VeilgateBountyStepConfig& step : Steps()) {
        const auto& rewards = GetRewardsForTier(step, tier);
        all.insert(all.end(), rewards.begin(), rewards.end());
    }
    return all;
}

// Reached, owned, not yet claimed, and with something to claim.
bool VeilgateBountyService::IsOpen(VeilgateBountyTier tier, int stepIndex, int level) const {
    const auto& steps = Steps();
    if (stepIndex < 0 || stepIndex >= static_cast<int>(steps.size())) return false;
    const VeilgateBountyStepConfig& step = steps[static_cast<std::size_t>(stepIndex)];
    return level >= step.levelRequired && HasTier(tier) && !IsClaimed(tier, stepIndex) &&
           !GetRewardsForTier(step, tier).empty();
}

bool VeilgateBountyService::CanClaimTierReward(VeilgateBountyTier tier, int stepIndex) const {
    return IsOpen(tier, stepIndex, GetPlayerLevel());
}

bool VeilgateBountyService::HasUnclaimedEarnedRewards() const {
    const int level = GetPlayerLevel();
    for (int step = 0; step < static_cast<int>(Steps().size()); ++step)
        for (const VeilgateBountyTier tier : Tiers)
            if (IsOpen(tier, step, level)) return true;
    return false;
}

// Checks nothing itself: the index must be in range and the reward open, which both callers
// establish through IsOpen. The step is marked as claimed after the grant, and that mark is what
// makes IsOpen refuse it the next time.
std::vector<Reward> VeilgateBountyService::Claim(VeilgateBountyTier tier, int stepIndex) {
    const VeilgateBountyStepConfig& step = Steps()[static_cast<std::size_t>(stepIndex)];
    std::vector<Reward> granted =
        _deps.grants.Grant(_deps.factory.Create(GetRewardsForTier(step, tier)), "veilgate_bounty");
    _deps.data.ClaimTierStep(tier, stepIndex);
    // The event counts steps from 1, so index 0 is reported as step 1.
    _deps.analytics.LogEvent("veilgate_bounty", {{"bounty_id", "veilgate_bounty_1"},
                                                 {"type", "claim"},
                                                 {"reward_step", stepIndex + 1},
                                                 {"bounty_type", BountyType(tier)}});
    return granted;
}

std::vector<Reward> VeilgateBountyService::ClaimTierReward(VeilgateBountyTier tier, int stepIndex) {
    if (!CanClaimTierReward(tier, stepIndex)) return {};
    std::vector<Reward> granted = Claim(tier, stepIndex);
    GameLogger::Log(Tag, "[VeilgateBounty] Claimed {0} reward for step {1}", EnumName(tier), stepIndex);
    return granted;
}

std::vector<Reward> VeilgateBountyService::ClaimAllAccessible() {
    std::vector<Reward> all;
    // Before the tables are in there is nothing to go through, and nothing to report.
    if (!_config) return all;
    // Read once before the loop, so if a reward granted here raises the level, the steps this
    // opens wait for the next call.
    const int level = GetPlayerLevel();
    for (int step = 0; step < static_cast<int>(Steps().size()); ++step) {
        for (const VeilgateBountyTier tier : Tiers) {
            // Tested right before each claim, so tracks that aren't owned and rewards already
            // taken are passed over without ending the loop.
            if (!IsOpen(tier, step, level)) continue;
            std::vector<Reward> granted = Claim(tier, step);
            all.insert(all.end(), granted.begin(), granted.end());
        }
    }
    GameLogger::Log(Tag, "[VeilgateBounty] Claim-all completed. Granted {0} reward(s)", all.size());
    return all;
}

void VeilgateBountyService::PurchaseTier(VeilgateBountyTier tier) {
    // The free track is never bought, so asking for it changes nothing and logs nothing.
    if (tier == VeilgateBountyTier::Free) return;
    _deps.data.PurchaseTier(tier);
    GameLogger::Log(Tag, "[VeilgateBounty] {0} pass activated", EnumName(tier));
}

PurchaseGrant VeilgateBountyService::OnPurchaseCompleted(const std::string& productId) {
    // Asked before any product is looked at, so no track is activated until the configuration is
    // in.
    if (!_config) return PurchaseGrant::Pending();
    if (productId == "vg_bounty_1") PurchaseTier(VeilgateBountyTier::Tier1);
    if (productId == "vg_bounty_2") PurchaseTier(VeilgateBountyTier::Tier2);
    return {};
}

} // namespace vg
