#pragma once

#include "base/containers/SmallVector.h"
#include "base/tasks/Task.h"
#include "config/tables/ItemRows.h"
#include "platform/ads/IAdmonService.h"

#include <span>
#include <string_view>

namespace vg {

// What the run needs of level-ups and the item pool.

/// The hero's level within the run, for the checkpoint.
class IRunLevels {
public:
    virtual ~IRunLevels() = default;
    [[nodiscard]] virtual int CurrentLevel() const = 0;
    [[nodiscard]] virtual float CurrentXp() const = 0;
    virtual void RestoreFromSave(int level, float totalXp) = 0;
};

/// The items of a choice: rows of the table, or stand-ins that the pool keeps for the battle.
using ItemOffer = SmallVector<const Item*, 3>;

/// Rolls the items of a choice, given those that the hero has.
class IItemOffers {
public:
    virtual ~IItemOffers() = default;
    virtual ItemOffer SelectThreeItems(std::span<const std::string> currentPlayerItems) = 0;
    virtual ItemOffer SelectThreeItemsHighRarity(std::span<const std::string> currentPlayerItems) = 0;
};

/// Queues the choices that a run opens with on the battle's ActionManager.
class IStartingChoices {
public:
    virtual ~IStartingChoices() = default;
    /// One ordinary level-up choice for each that the player's evolution upgrades grant.
    virtual void CreateStartingItemActions() = 0;
    virtual void QueueCardSelection(std::string_view forcedQuality, bool rerollEnabled, int priority) = 0;
    virtual void QueueBargainSelection(int priority) = 0;
};

// What the run offers them in return.

class IReroll {
public:
    virtual ~IReroll() = default;
    [[nodiscard]] virtual int GetRerollCount() const = 0;
    /// `rerollIndex` counts the rerolls of one choice from 1. Empty when there is no hero to pay for it.
    virtual ItemOffer Reroll(int rerollIndex) = 0;
    [[nodiscard]] virtual bool CanAdReroll() const = 0;
    /// Uses the run's advert reroll up only when the reward was earned.
    virtual Task<RewardedAdResult> WatchAdForRerollAsync() = 0;
    virtual ItemOffer PerformAdReroll() = 0;
};

class ILevelUpHooks {
public:
    virtual ~ILevelUpHooks() = default;
    virtual void PublishHealByPercentage(float percentage) = 0;
    /// For as long as the hero's runes say, if at all.
    virtual void TriggerLevelUpInvulnerability() = 0;
};

// Router messages from a choice to the run, which gives the hero the item and tells the analytics.

/// The span holds only while the message is delivered.
struct ItemsSuggestedEventData {
    std::span<const Item* const> items;
};
struct ItemSelectedEventData {
    std::string itemId;
};

} // namespace vg
