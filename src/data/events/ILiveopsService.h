#pragma once

#include "data/events/LiveOpState.h"

#include <string_view>

namespace vg {

struct EventContext;
struct LiveopsCycleState;

/// What the features and their screens may ask of the timed-event engine.
class ILiveopsService {
public:
    virtual ~ILiveopsService() = default;

    /// `None` for a type that has not been evaluated in this run.
    virtual LiveOpState GetState(std::string_view liveOpsType) const = 0;
    /// A copy of the feature's stored cycle; an empty one when none is stored.
    virtual LiveopsCycleState GetCycleState(std::string_view liveOpsType) const = 0;
    /// The schedule for now, evaluating nothing. No event without a trusted time.
    virtual EventContext GetEventContext(std::string_view liveOpsType) = 0;
    /// For a feature in `PendingStart`: evaluates it now, and tells whether it left that state.
    virtual bool TryStart(std::string_view liveOpsType) = 0;
    /// For a feature in `PendingComplete`, once its screen has paid what was left: evaluates it now, and tells whether
    /// it left that state. The feature may be `Active` again on return.
    virtual bool TryComplete(std::string_view liveOpsType) = 0;
};

} // namespace vg
