#pragma once

#include "base/Subscription.h"

#include <functional>
#include <vector>

namespace vg {

class PopupLoader;
class Router;
class RuneMergePolicy;
struct MergeAnimationPopupData;

/// The merge machine, for gear and runes: it plays the runes' merges as the rune side announces them, and any merge
/// that it is given. A merge that arrives while the machine still plays another starts it over with the new one.
class MergeAnimationHandler final {
public:
    struct Deps {
        Router& router;
        PopupLoader& popups;
        const RuneMergePolicy& runes;
    };
    explicit MergeAnimationHandler(Deps deps);

    void Play(MergeAnimationPopupData data) const;

private:
    Deps _deps;
    std::vector<Subscription> _subscriptions;
};

} // namespace vg
