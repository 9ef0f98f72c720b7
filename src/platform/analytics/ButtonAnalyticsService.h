#pragma once

#include "base/Subscription.h"

namespace vg {

class IAnalyticsService;
class Router;

/// Sends each button tap that reaches the router as the "ui" event, with its screen and its name. Taps that name no
/// screen or no button are dropped.
class ButtonAnalyticsService final {
public:
    struct Deps {
        IAnalyticsService& analytics;
        Router& router;
    };
    explicit ButtonAnalyticsService(Deps deps);

private:
    Deps _deps;
    Subscription _taps;
};

} // namespace vg
