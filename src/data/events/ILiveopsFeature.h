#pragma once

#include "data/events/LiveOpState.h"

#include <cstdint>
#include <string_view>

namespace vg {

struct EventContext;
struct LiveopsCycleState;

/// A feature that runs in the windows of the timed-event schedule. The engine decides its state and tells it of every
/// change; the feature never reads the clock to decide whether it runs.
class ILiveopsFeature {
public:
    virtual ~ILiveopsFeature() = default;

    /// The event type it is scheduled under, which also keys its state and its stored cycle. Unique among features,
    /// and as long-lived as the feature.
    virtual std::string_view LiveOpsType() const = 0;
    /// True keeps it `Locked` while its window is open.
    virtual bool IsLocked(const EventContext& eventCtx) = 0;
    /// False holds an unlocked feature in `PendingStart`.
    virtual bool ShouldStart(const EventContext& eventCtx) = 0;
    /// False holds a finished feature in `PendingComplete`, for as long as the player has something to collect.
    virtual bool ShouldComplete() = 0;
    /// After every change, with the stored cycle as the entered state left it. After a start the feature goes
    /// `None` -> `Active` again inside a season that it already holds, and must recognise it by its season id.
    virtual void OnStateChanged(LiveOpState from, LiveOpState to, const LiveopsCycleState& cycleState) = 0;
    /// Once a run, after the changes of the feature's first evaluation.
    virtual void OnSessionReady(const EventContext& eventCtx, std::int64_t utcNowEpoch) = 0;
};

} // namespace vg
