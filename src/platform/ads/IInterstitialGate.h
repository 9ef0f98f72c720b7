#pragma once

#include "base/tasks/Task.h"

#include <boost/describe/enum.hpp>

namespace vg {

/// The moments at which an interrupting advert may be shown.
enum class InterstitialPlacement { RunWin, RunLose, BossKill };
BOOST_DESCRIBE_ENUM(InterstitialPlacement, RunWin, RunLose, BossKill)

/// Decides whether an advert may interrupt the player now, and shows it if so.
class IInterstitialGate {
public:
    virtual ~IInterstitialGate() = default;

    /// True only when one was shown and closed.
    virtual Task<bool> TryShowInterstitialAsync(InterstitialPlacement placement) = 0;
};

} // namespace vg
