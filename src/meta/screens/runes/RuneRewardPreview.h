#pragma once

#include "base/Subscription.h"

namespace vg {

class ItemDescriber;
class PopupLoader;
class Router;

/// A tapped rune reward opens that rune in the runes' own detail popup, to look at only. An id that the tables don't
/// have opens nothing.
class RuneRewardPreview final {
public:
    struct Deps {
        const ItemDescriber& describer;
        PopupLoader& popups;
        Router& router;
    };
    explicit RuneRewardPreview(Deps deps);

private:
    Deps _deps;
    Subscription _tileTaps;
};

} // namespace vg
