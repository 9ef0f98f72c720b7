#pragma once

#include "data/events/EventContext.h"
#include "data/events/LiveOpState.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

namespace vg {

class ILiveopsFeature;
class LiveopsDataRepo;

/// What one evaluation of one feature knows; the same for every step of it.
struct LiveOpEvalContext {
    ILiveopsFeature& Feature;
    std::string_view LiveOpsType;
    const EventContext& EventCtx;
    LiveopsDataRepo& DataRepo;
    std::int64_t UtcNow; ///< Unix seconds.
};

/// The rules of one state: which state comes next, and what entering or leaving it does. Holds nothing.
class ILiveOpStateHandler {
public:
    virtual ~ILiveOpStateHandler() = default;

    virtual LiveOpState State() const = 0;
    virtual LiveOpState Evaluate(const LiveOpEvalContext& ctx) const = 0;
    virtual void OnEnter(const LiveOpEvalContext&) const {}
    virtual void OnExit(const LiveOpEvalContext&) const {}
};

class NoneStateHandler final : public ILiveOpStateHandler {
public:
    LiveOpState State() const override { return LiveOpState::None; }
    LiveOpState Evaluate(const LiveOpEvalContext& ctx) const override;
};

class LockedStateHandler final : public ILiveOpStateHandler {
public:
    LiveOpState State() const override { return LiveOpState::Locked; }
    LiveOpState Evaluate(const LiveOpEvalContext& ctx) const override;
};

class PendingStartStateHandler final : public ILiveOpStateHandler {
public:
    LiveOpState State() const override { return LiveOpState::PendingStart; }
    LiveOpState Evaluate(const LiveOpEvalContext& ctx) const override;
};

/// Entering it stores the window: the feature's first, a new season, another anchor of the same season, or the window
/// that takes over a season begun on a time that the clock has gone back from.
class ActiveStateHandler final : public ILiveOpStateHandler {
public:
    LiveOpState State() const override { return LiveOpState::Active; }
    LiveOpState Evaluate(const LiveOpEvalContext& ctx) const override;
    void OnEnter(const LiveOpEvalContext& ctx) const override;
};

/// Waits for the player alone: the schedule is not looked at.
class PendingCompleteStateHandler final : public ILiveOpStateHandler {
public:
    LiveOpState State() const override { return LiveOpState::PendingComplete; }
    LiveOpState Evaluate(const LiveOpEvalContext& ctx) const override;
};

/// One handler for each state, indexed by its value.
using LiveOpStateHandlers = std::array<std::unique_ptr<ILiveOpStateHandler>, 5>;
LiveOpStateHandlers MakeLiveOpStateHandlers();

} // namespace vg
