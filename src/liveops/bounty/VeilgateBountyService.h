#pragma once

#include "config/tables/VeilgateBountyFeatureConfig.h"
#include "core/boot/BootListeners.h"
#include "core/enums/PassTiers.h"
#include "meta/model/rewards/Reward.h"
#include "shop/store/IapService.h"

#include <array>
#include <vector>

namespace vg {

class IAnalyticsService;
class InventoryDataRepo;
class RewardFactory;
class RewardGrantService;
class VeilgateBountyDataRepo;

/// The bounty pass: steps along the player's account level, each with a reward on the free track and on the two
/// tracks that are bought. A reward may be claimed once its step is reached and its track owned, also for steps
/// reached before the track was bought. The pass never resets.
class VeilgateBountyService final : public IBootstrapConfigurationCompleted, public IPurchaseListener {
public:
    static constexpr std::array<VeilgateBountyTier, 3> Tiers{VeilgateBountyTier::Free, VeilgateBountyTier::Tier1,
                                                             VeilgateBountyTier::Tier2};

    struct Deps {
        VeilgateBountyDataRepo& data;
        const InventoryDataRepo& inventory;
        const RewardFactory& factory;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
    };
    explicit VeilgateBountyService(Deps deps) : _deps(deps) {}

    void OnConfigCompleted(const SheetDatabase& sheets, const RemoteConfig& remote) override;

    /// The account level; 0 before the tables are in.
    int GetPlayerLevel() const;
    bool IsUnlocked() const;
    bool ShouldShowBadge() const { return IsUnlocked(); }
    bool IsStepUnlocked(int stepIndex) const;
    /// A reached step has something left on a track that is owned. A track without rewards at a step counts as
    /// claimed there, since there is nothing to take.
    bool HasUnclaimedEarnedRewards() const;

    bool CanClaimTierReward(VeilgateBountyTier tier, int stepIndex) const;
    /// What was granted; empty when the claim isn't allowed.
    std::vector<Reward> ClaimTierReward(VeilgateBountyTier tier, int stepIndex);
    /// Every reward that may be claimed now, step by step, the free track first.
    std::vector<Reward> ClaimAllAccessible();
    void PurchaseTier(VeilgateBountyTier tier);
    std::string_view PurchaseListenerName() const override { return "veilgate_bounty"; }
    /// Owns the track of "vg_bounty_1" or "vg_bounty_2" once the store has delivered it; before the configuration,
    /// keeps it owed.
    PurchaseGrant OnPurchaseCompleted(const std::string& productId) override;

    static const std::vector<RewardItem>& GetRewardsForTier(const VeilgateBountyStepConfig& step,
                                                            VeilgateBountyTier tier);
    std::vector<RewardItem> GetAllRewardsForTier(VeilgateBountyTier tier) const;
    /// Empty until the tables are in.
    const std::vector<VeilgateBountyStepConfig>& Steps() const;
    bool HasTier(VeilgateBountyTier tier) const;
    bool IsClaimed(VeilgateBountyTier tier, int stepIndex) const;

private:
    bool IsOpen(VeilgateBountyTier tier, int stepIndex, int level) const;
    std::vector<Reward> Claim(VeilgateBountyTier tier, int stepIndex);

    Deps _deps;
    const VeilgateBountyFeatureConfig* _config = nullptr;
    const SheetDatabase* _sheets = nullptr;
};

} // namespace vg
