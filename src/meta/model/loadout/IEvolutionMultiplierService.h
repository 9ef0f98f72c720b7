#pragma once

#include "core/enums/StatType.h"

#include <string>
#include <vector>

namespace vg {

/// Rerolls that come from elsewhere, such as a subscription. All that are registered count.
class IFreeRerollProvider {
public:
    virtual ~IFreeRerollProvider() = default;
    virtual int GetExtraRerollCount() const = 0;
};

/// What the evolutions bought so far give in a battle.
class IEvolutionMultiplierService {
public:
    virtual ~IEvolutionMultiplierService() = default;
    // The three lists are the service's own: each call of one clears and refills it, so a caller reads or copies it
    // before it asks again.
    /// Of the minor steps.
    virtual const std::vector<ItemEffect>& GetEvolutionEffects() = 0;
    virtual const std::vector<ItemEffect>& GetMajorUpgradeEffects() = 0;
    /// How many item choices a run opens with.
    virtual int GetStartingItemCount() const = 0;
    virtual int GetRerollCount() const = 0;
    /// The items that join the pool, each once.
    virtual const std::vector<std::string>& GetUnlockedItems() = 0;
    // Fractions of the maximum health.
    virtual float GetMeatHealBonus() const = 0;
    virtual float GetLevelUpHealBonus() const = 0;
    virtual int GetUnlockedMajorEvoCount() const = 0;
};

} // namespace vg
