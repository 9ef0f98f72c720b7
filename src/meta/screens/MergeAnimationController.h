#pragma once

#include "base/Subscription.h"

#include <vector>

namespace vg {

class EquipmentMergePolicy;
class MergeAnimationHandler;
class Router;

/// Plays the gear's merges in the merge machine: merging all, and the single and double merges by hand, as the gear's
/// merge screens announce them. It changes no data, and the machine ends when the player taps to claim or to go on.
class MergeAnimationController final {
public:
    struct Deps {
        Router& router;
        MergeAnimationHandler& machine;
        const EquipmentMergePolicy& gear;
    };
    /// Listens to the three commands from now on.
    explicit MergeAnimationController(Deps deps);

private:
    Deps _deps;
    std::vector<Subscription> _subscriptions;
};

} // namespace vg
