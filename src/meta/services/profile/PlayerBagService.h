#pragma once

#include "core/boot/BootListeners.h"
#include "meta/model/items/StoredSortMode.h"
#include "meta/model/rewards/Reward.h"

#include <boost/describe/enum.hpp>

#include <vector>

namespace vg {

class BagAcquisitionService;
class ChoiceChestService;
class RewardSortService;
struct RewardAccounts;

/// How the bag is ordered, which the player's choice keeps.
enum class BagSortMode { ByPriority, ByAcquisition };
BOOST_DESCRIBE_ENUM(BagSortMode, ByPriority, ByAcquisition)

class BagSortSettings final : public StoredSortMode<BagSortMode> {
public:
    explicit BagSortSettings(Deps deps) : StoredSortMode(deps, "BagSortMode", BagSortMode::ByPriority) {}
};

/// Lists the keys, scrolls, shards and unopened chests that the player holds, as far as the reward table marks them
/// as baggable.
class PlayerBagService final : public IBootstrapConfigurationCompleted {
public:
    struct Deps {
        RewardAccounts& accounts;
        ChoiceChestService& chests;
        RewardSortService& sorter;
        BagSortSettings& sortSettings;
        BagAcquisitionService& acquisitions;
    };
    explicit PlayerBagService(Deps deps) : _deps(deps) {}

    /// Each with the amount held.
    std::vector<Reward> GetSortedRewards() const;
    // These two are cheap enough for every frame.
    bool HasBagItems() const;
    /// Whether there is a chest to open.
    bool HasActionableItems() const;
    static bool IsChoiceChest(const Reward& reward);

    void OnConfigCompleted(const SheetDatabase& tables, const RemoteConfig& remoteConfig) override;

private:
    /// 0 for a kind that no bag holds.
    int CountHeld(const Reward& reward) const;

    Deps _deps;
    std::vector<Reward> _baggable;
};

} // namespace vg
