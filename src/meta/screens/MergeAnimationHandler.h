#pragma once

#include "base/Subscription.h"

#include <functional>
#include <vector>

namespace vg {

class EquipmentMergePolicy;
class PopupLoader;
class Router;
class RuneMergePolicy;
struct MergeAnimationPopupData;

/// Plays every merge of gear and runes in the merge machine, as the merge side announces it. A merge that arrives
/// while the machine still plays another starts it over with the new one.
class MergeAnimationHandler final {
public:
    struct Deps {
        Router& router;
        PopupLoader& popups;
        const EquipmentMergePolicy& gear;
        const RuneMergePolicy& runes;
    };
    explicit MergeAnimationHandler(Deps deps);

private:
    void Play(MergeAnimationPopupData data) const;

    Deps _deps;
    std::vector<Subscription> _subscriptions;
};

} // namespace vg
