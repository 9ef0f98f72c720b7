#pragma once

#include "base/Guard.h"
#include "base/Lifetime.h"
#include "base/tasks/Task.h"
#include "meta/kit/rewards/RewardCallbacks.h"

#include <vector>

namespace vg {

class EnergyRepo;
class InventoryDataRepo;
class MenuOverlayParent;
class RewardCanvasController;
class Stage;
class TaskScope;

/// Granted rewards that their counters don't show yet. Whatever becomes of the flight, dropping this lets them show.
class QueuedRewards final {
private:
    friend class RewardCollectionService;

    /// What all the collectables bound for one target bring, and what is still held back of it.
    struct Target {
        TargetType target;
        int amount = 0;
        int icons = 0;
        /// For each icon still to land, the share of the amount that it lets through.
        std::vector<Guard> shares = {};
        std::vector<int> shareAmounts = {};
        /// The groups that fly to this target and have not ended.
        int groups = 0;
    };
    /// One for each collectable that flies, its amount being its number of icons.
    std::vector<CollectableData> _records;
    std::vector<Target> _targets;
};

/// Flies granted coins, gems, energy, keys and scrolls to their counters, which rise as the icons land.
class RewardCollectionService final {
public:
    struct Deps {
        InventoryDataRepo& inventory;
        EnergyRepo& energy;
        const MenuOverlayParent& menu;
        Stage& stage;
        TaskScope& tasks;
    };
    explicit RewardCollectionService(Deps deps) : _deps(deps) {}

    /// Holds the amounts back from the counters. Call it in the frame of the grant.
    [[nodiscard]] QueuedRewards QueueRewards(const std::vector<CollectableData>& collectables);
    /// With nothing to fly, no callback is called.
    void PlayAnimation(QueuedRewards queued, RewardCallbacks callbacks = {});
    void CollectRewards(const std::vector<CollectableData>& collectables, RewardCallbacks callbacks = {}) {
        PlayAnimation(QueueRewards(collectables), std::move(callbacks));
    }

    static int GetIconCountForType(CollectableIconType type, int amount);

private:
    Guard HoldBack(TargetType target, int amount);
    RewardCanvasController& Overlay();

    Deps _deps;
    Handle<RewardCanvasController> _overlay;
};

} // namespace vg
