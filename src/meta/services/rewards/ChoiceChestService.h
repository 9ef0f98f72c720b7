#pragma once

#include "meta/model/rewards/Reward.h"

namespace vg {

class ChoiceChestDataRepo;
class IAnalyticsService;
class RewardGrantService;
class SheetDatabaseSo;

/// The rules of the five kinds of choice chest. A chest is named by a reward of its kind and rarity.
class ChoiceChestService final {
public:
    struct Deps {
        ChoiceChestDataRepo& chests;
        const SheetDatabaseSo& sheets;
        RewardGrantService& grants;
        IAnalyticsService& analytics;
    };
    explicit ChoiceChestService(Deps deps) : _deps(deps) {}

    [[nodiscard]] int CountOwned(const Reward& chest) const;
    /// One of each thing that the chest can give.
    [[nodiscard]] std::vector<Reward> BuildEligibleItems(const Reward& chest) const;
    /// Trades a chest for each unit of `picks`, for as long as there are chests, and returns what was granted.
    std::vector<Reward> Open(const Reward& chest, const std::vector<Reward>& picks);

private:
    bool RemoveOne(const Reward& chest);

    Deps _deps;
};

} // namespace vg
