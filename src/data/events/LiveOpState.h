#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// Where a timed feature stands. Held in memory only: after every start a feature comes back from `None`.
enum class LiveOpState {
    None,
    /// Its window is open, but the player can't take part yet.
    Locked,
    /// Unlocked, and holding its start back.
    PendingStart,
    Active,
    /// Its window has closed with something left to collect.
    PendingComplete,
};
BOOST_DESCRIBE_ENUM(LiveOpState, None, Locked, PendingStart, Active, PendingComplete)

} // namespace vg
