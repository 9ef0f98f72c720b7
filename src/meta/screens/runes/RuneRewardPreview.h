#pragma once

#include "base/Subscription.h"
#include "base/container/Handler.h"

namespace vg {

class Router;
class RuneItemDetailHandler;

/// A tapped rune reward opens that rune in the runes' own detail popup, to look at only. An id that the tables don't
/// have opens nothing.
class RuneRewardPreview final {
public:
    struct Deps {
        Router& router;
        Factory<RuneItemDetailHandler> details;
    };
    explicit RuneRewardPreview(Deps deps);

private:
    Deps _deps;
    Subscription _tileTaps;
};

} // namespace vg
