#pragma once

namespace vg {

/// Where a milestone step or a task of a timed event stands this season.
enum class EventMilestoneState {
    Locked,    ///< Still in progress.
    Claimable, ///< Reached and not yet paid.
    Claimed,
};

/// The tasks of a timed event move through the same states.
using EventTaskState = EventMilestoneState;

} // namespace vg
