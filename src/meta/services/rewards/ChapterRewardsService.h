#pragma once

#include "base/Subscription.h"
#include "core/boot/BootListeners.h"
#include "meta/model/rewards/MilestoneModel.h"

namespace vg {

class ChapterRewardsDataRepo;
class PlayerDataRepo;
class RewardFactory;
class RewardGrantService;
class SheetDatabaseSo;
struct ChapterMilestoneRewardConfig;

/// The one-time payouts for passing wave 10 of a chapter, and for winning it.
class ChapterRewardsService final : public IBootstrapGameReady {
public:
    struct Deps {
        const SheetDatabaseSo& sheets;
        PlayerDataRepo& player;
        ChapterRewardsDataRepo& claims;
        const RewardFactory& factory;
        RewardGrantService& grants;
    };
    explicit ChapterRewardsService(Deps deps) : _deps(deps) {}

    void OnGameReady() override;

    /// Cheap enough for a badge to ask every frame.
    [[nodiscard]] bool HasClaimableReward() const { return _hasClaimable; }
    /// Centred on the first milestone to claim, else the first to reach, else the last. None without any.
    [[nodiscard]] std::optional<MilestoneWindow> BuildWindow() const;
    /// Marks a cleared milestone as claimed and grants its rewards. Any other gives nothing.
    std::vector<Reward> Claim(std::string_view milestoneId);

private:
    using Row = ChapterMilestoneRewardConfig;

    const std::vector<Row>& Rows() const;
    MilestoneType TypeOf(const Row& row) const;
    MilestoneState GetMilestoneState(const Row& row) const;
    const Row* FirstIn(MilestoneState state) const;
    MilestoneModel ModelOf(const Row& row) const;
    void RefreshClaimableState() { _hasClaimable = FirstIn(MilestoneState::Cleared) != nullptr; }
    /// Logs the progress that the milestones follow when it has moved.
    void OnProgressChanged();

    Deps _deps;
    bool _hasClaimable = false;
    int _lastKnownPlayerLevel = 0;
    bool _lastKnownWave10Reached = false;
    Subscriptions _changes;
};

} // namespace vg
