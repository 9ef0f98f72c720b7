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

    struct Group {
        CollectableIconType icon;
        TargetType target;
        /// For each icon, the share of the amount that it lets through as it lands.
        std::vector<Guard> shares = {};
        std::vector<int> shareAmounts = {};
        int amount = 0;
        int icons = 0;
        /// What all the groups bound for this group's target bring together.
        int targetAmount = 0;
    };
    std::vector<Group> _groups;
    /// The collectables that fly, before those of one kind are flown together.
    int _records = 0;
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
    Task<> Play(QueuedRewards queued, RewardCallbacks callbacks);
    Task<> PlayGroup(QueuedRewards::Group group, RewardCallbacks callbacks);
    RewardCanvasController& Overlay();

    Deps _deps;
    Handle<RewardCanvasController> _overlay;
};

} // namespace vg
