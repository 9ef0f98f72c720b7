#pragma once

#include "base/signals/Signal.h"
#include "core/boot/BootListeners.h"
#include "core/enums/PassTiers.h"
#include "data/events/ILiveopsFeature.h"
#include "meta/model/rewards/Reward.h"
#include "quests/rules/SeasonPassFeatureConfig.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vg {

class IAnalyticsService;
class InventoryDataRepo;
class PlayerDataRepo;
class RewardFactory;
class RewardGrantService;
class SeasonPassAnalytics;
class SeasonPassDataRepo;
struct Reward;

/// The overflow chest that follows the last step: how far the one being filled is, and how many are full.
struct OverflowState {
    bool IsActive = false;
    int CurrentXp = 0;
    int RequiredXp = 0;
    bool CanClaim = false;
    int CompletedCycles = 0;
    int CurrentStepIndex = 0; ///< The overflow step that pays next.
};

struct SeasonPassBadgeDisplayData {
    int DisplayIndex = 0;
    int CurrentLevel = 0; ///< The level being worked on, from 1.
    int CurrentXp = 0;
    int StepStartXp = 0;
    int StepEndXp = 0;
    bool IsPendingComplete = false;

    /// How far into its step, and how long the step is: apart in a wider type, as a step's ends come from settings and
    /// a save.
    [[nodiscard]] std::int64_t EarnedInStep() const { return std::int64_t{CurrentXp} - StepStartXp; }
    [[nodiscard]] std::int64_t StepLength() const { return std::int64_t{StepEndXp} - StepStartXp; }
};

/// A season's track of rewards, filled by experience from quests or bought with gems: a free track, and two that are
/// opened by buying their pass for the season. The live-ops engine says when a season runs; the saved record says
/// how far the player got.
class SeasonPassService final : public ILiveopsFeature, public IBootstrapConfigurationCompleted {
public:
    static constexpr std::string_view Tag = "SEASON_PASS";
    static constexpr std::string_view Type = "season_pass";
    static constexpr int GEMS_PER_XP = 2;

    struct Deps {
        SeasonPassDataRepo& repo;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        RewardFactory& rewards;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
        SeasonPassAnalytics& passAnalytics;
        const SeasonPassRemoteConfig& settings;
    };
    explicit SeasonPassService(Deps deps) : _deps(deps) {}

    std::string_view LiveOpsType() const override { return Type; }
    bool IsLocked(const EventContext& eventCtx) override;
    bool ShouldStart(const EventContext&) override { return true; }
    bool ShouldComplete() override { return !HasUnclaimedEarnedRewards(); }
    void OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycleState) override;
    void OnSessionReady(const EventContext&, std::int64_t) override {}
    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

    LiveOpState GetState() const { return _state; }
    int GetDisplayIndex() const { return _displayIndex; }
    /// Counts only while a season is running.
    void AddXp(int amount);

    int GetXpToNextMilestone() const;
    int GetUnlockNowCost() const { return GEMS_PER_XP * GetXpToNextMilestone(); }
    /// Buys the experience missing to the next step. False, with nothing taken, unless a season is running and the
    /// shown price still holds and the gems are there.
    bool ExecuteUnlockNow(int expectedGemCost);

    bool CanClaimTierReward(SeasonPassTier tier, int stepIndex) const;
    bool CanClaimFreeReward(int stepIndex) const { return CanClaimTierReward(SeasonPassTier::Free, stepIndex); }
    std::vector<Reward> ClaimTierReward(SeasonPassTier tier, int stepIndex);
    std::vector<Reward> ClaimFreeReward(int stepIndex) { return ClaimTierReward(SeasonPassTier::Free, stepIndex); }
    std::vector<Reward> ClaimAllAccessible() { return ClaimAll("[SeasonPass] Claim-all-accessible completed"); }
    std::vector<Reward> ClaimAllAndRotate() { return ClaimAll("[SeasonPass] Claim-all completed"); }

    OverflowState GetOverflowState() const;
    bool CanClaimOverflow() const { return GetOverflowState().CanClaim; }
    std::vector<Reward> ClaimOverflow();
    std::vector<RewardItem> GetCurrentOverflowRewards() const;

    bool HasUnclaimedEarnedRewards() const;
    bool ShouldShowBadge() const { return _state == LiveOpState::Active || _state == LiveOpState::PendingComplete; }
    SeasonPassBadgeDisplayData GetBadgeDisplayData() const;
    std::vector<RewardItem> GetAllRewardsForTier(SeasonPassTier tier) const;
    /// The steps of the variant in force; empty without one.
    const std::vector<SeasonPassStepConfig>& GetStepsForActiveCycle() const;
    const SeasonPassFeatureConfig* GetActiveFeatureConfig() const;
    int GetMaxStepXp() const;
    /// Opens a track for the running season; nothing without one.
    void PurchaseTier(SeasonPassTier tier);

    static int ComputeHighestReachedStep(const std::vector<SeasonPassStepConfig>& steps, int xp);
    static std::int64_t ComputeOverflowAnchor(const std::vector<SeasonPassOverflowStepConfig>& overflowSteps,
                                              int maxStepXp, int claimedCount);
    static const SeasonPassStepConfig* FindStep(const std::vector<SeasonPassStepConfig>& steps, int stepIndex);
    static const std::vector<RewardItem>& GetRewardsForTier(const SeasonPassStepConfig& step, SeasonPassTier tier);

    /// With each change of state, after the season's record has caught up.
    Signal<LiveOpState> OnSeasonStateChanged;

private:
    bool HasSeason() const;
    int Xp() const;
    std::vector<Reward> Grant(const std::vector<RewardItem>& items);
    std::vector<Reward> ClaimAll(std::string_view logLine);
    std::string_view PassState() const;

    Deps _deps;
    std::map<std::string, SeasonPassFeatureConfig, std::less<>> _featureConfigs;
    std::string _activeAttachmentName;
    bool _hasAttachment = false;
    LiveOpState _state = LiveOpState::None;
    int _displayIndex = 0;
};

} // namespace vg
