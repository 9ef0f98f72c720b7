#pragma once

#include "base/tasks/Task.h"
#include "liveops/wheel/ItemWheelFeatureConfig.h"
#include "meta/model/rewards/Reward.h"

#include <optional>
#include <span>
#include <vector>

namespace vg {

class IAdmonService;
class IAnalyticsService;
class ItemWheelDataRepo;
class ItemWheelLiveopsService;
class RewardFactory;
class RewardGrantService;

/// What a batch of spins landed on and paid.
struct ItemWheelSpinResult {
    std::vector<Reward> granted;  ///< What the grant credited, which may differ in length from the slots.
    std::vector<int> slotIndices; ///< One a spin, in spin order.
};

/// The rules of a spin: it pays the chips, rolls the slots with the season's generator, records the spins and then
/// grants what they landed on. The n-th spin of a season always takes the n-th number of the season's sequence,
/// whether spun alone or ten at a time, across restarts.
class ItemWheelService final {
public:
    struct Deps {
        ItemWheelLiveopsService& feature;
        ItemWheelDataRepo& data;
        const RewardFactory& rewards;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
        IAdmonService& ads;
    };
    explicit ItemWheelService(Deps deps) : _deps(deps) {}

    int GetChips() const;
    /// The season's advert chip is still to be had.
    bool HasAdSpinAvailable() const;
    int GetChipCostX1() const;
    int GetChipCostX10() const;
    int GetGemCostX1() const;
    int GetGemCostX10() const;

    /// Pays `chipCost` chips for `spinCount` spins and rolls them; nothing when refused, which changes nothing. A
    /// batch that can't be rolled is refused before any chip is taken.
    std::optional<ItemWheelSpinResult> TrySpinWithChip(int spinCount, int chipCost);
    /// Rolls, records and grants; empty when the season has no wheel to roll.
    ItemWheelSpinResult RollAndGrant(int count);

    /// The tasks' advert, which pays one chip once a season. Run it in the root scope.
    Task<bool> WatchAdForChip();

    /// The slot that a pick in [0, total weight) falls into.
    static int SelectSlot(std::span<const ItemWheelSlotConfig> slots, int pick);
    static int TotalWeight(std::span<const ItemWheelSlotConfig> slots);

private:
    bool CanRoll() const;

    Deps _deps;
};

} // namespace vg
