#include "liveops/core/LiveOpStateHandlers.h"

#include "data/events/ILiveopsFeature.h"
#include "data/events/LiveopsDataRepo.h"

namespace vg {
namespace {

bool IsOpen(const LiveOpEvalContext& ctx) { return ctx.EventCtx.state == EventState::Active; }

/// The stored window began on a time that the game's clock has gone back from: pulled back when it went back, or, for
/// a step back too small to be told, still ahead. Its season isn't over, nor is it still to come: the window that is
/// open, or in a gap the next one to open, takes it over, so that it neither hides the running window nor begins
/// again when its own window comes. The player keeps the season's progress, claims and passes in the running window;
/// what they claimed in it was paid early. The season that ran before it ended when it began, as at any season's end.
bool WasLetGo(const LiveOpEvalContext& ctx, const LiveopsCycleState& stored) {
    return !stored.IsEmpty() && (stored.pulledBack || stored.eventStartTimestamp > ctx.UtcNow);
}

/// The open window began its season once already, on a time ahead that the clock went back from, and another season
/// has been stored since: the window paid its season then, as a day paid early, and takes over the one stored rather
/// than beginning its own again, with its start grants and its claims.
bool PaidEarly(const LiveOpEvalContext& ctx, const LiveopsCycleState& stored) {
    return stored.seasonId != ctx.EventCtx.seasonKey &&
           stored.seasonsBegun.Covers(DateTime::FromUnixSeconds(ctx.EventCtx.cycleStart));
}

/// The stored cycle is the window that is open now, through its own anchor or another of the same season, or it was
/// let go of and the open window takes it over.
bool Continues(const LiveOpEvalContext& ctx, const LiveopsCycleState& stored) {
    return IsOpen(ctx) && (stored.liveopsId == ctx.EventCtx.eventId || WasLetGo(ctx, stored) ||
                           (!stored.seasonId.empty() && stored.seasonId == ctx.EventCtx.seasonKey));
}

LiveOpState StartOrWait(const LiveOpEvalContext& ctx) {
    return ctx.Feature.ShouldStart(ctx.EventCtx) ? LiveOpState::Active : LiveOpState::PendingStart;
}

LiveOpState CompleteOrWait(const LiveOpEvalContext& ctx) {
    return ctx.Feature.ShouldComplete() ? LiveOpState::None : LiveOpState::PendingComplete;
}

} // namespace

LiveOpState NoneStateHandler::Evaluate(const LiveOpEvalContext& ctx) const {
    const LiveopsCycleState& stored = ctx.DataRepo.FindCycleState(ctx.LiveOpsType);
    const bool isStale = !stored.IsEmpty() && !Continues(ctx, stored) && !WasLetGo(ctx, stored);
    if (isStale && !ctx.Feature.ShouldComplete()) return LiveOpState::PendingComplete;
    if (!IsOpen(ctx)) return LiveOpState::None;
    if (ctx.Feature.IsLocked(ctx.EventCtx)) return LiveOpState::Locked;
    return StartOrWait(ctx);
}

LiveOpState LockedStateHandler::Evaluate(const LiveOpEvalContext& ctx) const {
    if (!IsOpen(ctx)) return LiveOpState::None;
    if (ctx.Feature.IsLocked(ctx.EventCtx)) return LiveOpState::Locked;
    return StartOrWait(ctx);
}

LiveOpState PendingStartStateHandler::Evaluate(const LiveOpEvalContext& ctx) const {
    return IsOpen(ctx) ? StartOrWait(ctx) : LiveOpState::None;
}

LiveOpState ActiveStateHandler::Evaluate(const LiveOpEvalContext& ctx) const {
    const LiveopsCycleState& stored = ctx.DataRepo.FindCycleState(ctx.LiveOpsType);
    // The clock went back from the season: from None the open window, or the next to open, takes it over.
    if (WasLetGo(ctx, stored)) return LiveOpState::None;
    if (IsOpen(ctx) && stored.liveopsId == ctx.EventCtx.eventId) return LiveOpState::Active;
    // Another anchor has taken over the season: from None the same evaluation comes back here with its attachment.
    if (IsOpen(ctx) && !stored.seasonId.empty() && stored.seasonId == ctx.EventCtx.seasonKey) return LiveOpState::None;
    return CompleteOrWait(ctx);
}

void ActiveStateHandler::OnEnter(const LiveOpEvalContext& ctx) const {
    const LiveopsCycleState stored = ctx.DataRepo.GetCycleState(ctx.LiveOpsType);
    if (stored.IsEmpty())
        ctx.DataRepo.InitCycleState(ctx.LiveOpsType, ctx.EventCtx);
    else if (WasLetGo(ctx, stored))
        ctx.DataRepo.TakeOver(ctx.LiveOpsType, ctx.EventCtx);
    else if (stored.liveopsId == ctx.EventCtx.eventId)
        return;
    else if (PaidEarly(ctx, stored))
        ctx.DataRepo.TakeOver(ctx.LiveOpsType, ctx.EventCtx);
    else if (stored.seasonId.empty() || stored.seasonId != ctx.EventCtx.seasonKey)
        ctx.DataRepo.RotateCycle(ctx.LiveOpsType, ctx.EventCtx);
    else
        ctx.DataRepo.SwapConfig(ctx.LiveOpsType, ctx.EventCtx);
}

LiveOpState PendingCompleteStateHandler::Evaluate(const LiveOpEvalContext& ctx) const { return CompleteOrWait(ctx); }

LiveOpStateHandlers MakeLiveOpStateHandlers() {
    return {std::make_unique<NoneStateHandler>(), std::make_unique<LockedStateHandler>(),
            std::make_unique<PendingStartStateHandler>(), std::make_unique<ActiveStateHandler>(),
            std::make_unique<PendingCompleteStateHandler>()};
}

} // namespace vg
