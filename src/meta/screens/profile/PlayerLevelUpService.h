#pragma once

#include "base/tasks/Task.h"

namespace vg {

class EnergyService;
class IAnalyticsService;
class InventoryDataRepo;
class PlayerDataRepo;
class PopupLoader;
class RewardCollectionService;
class SheetDatabaseSo;
class TaskScope;

/// Pays the energy and gems of new account levels. They count as paid only when claimed, so a popup that the player
/// never answered comes again.
class PlayerLevelUpService final {
public:
    struct Deps {
        SheetDatabaseSo& tables;
        PlayerDataRepo& player;
        InventoryDataRepo& inventory;
        EnergyService& energy;
        RewardCollectionService& collection;
        PopupLoader& popups;
        IAnalyticsService& analytics;
        TaskScope& tasks;
    };
    explicit PlayerLevelUpService(Deps deps) : _deps(deps) {}

    int GetCurrentPlayerLevel() const;
    /// One popup for all unpaid levels. Completes at once when there are none.
    Task<> TryShowLevelUpPopup();

private:
    struct Payout {
        int level = 0;
        int energy = 0;
        int gems = 0;
    };

    Payout CalculateAccumulatedRewards(int fromLevel, int toLevel) const;
    void Claim(const Payout& payout);

    Deps _deps;
};

} // namespace vg
