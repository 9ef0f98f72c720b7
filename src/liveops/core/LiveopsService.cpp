/*
 * Drives each feature's state from the schedule and the clock. The configuration brings a new
 * scheduler and game ready fills the feature list; until both have happened, Tick does nothing.
 * Tick, TryStart and TryComplete all end in EvaluateFeature, which resolves the window once, asks
 * the handler of the current state for the next one and carries out each change. The last state of
 * each type is held here in memory, while the stored cycle lives in the data repository.
 */
#include "liveops/core/LiveopsService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "core/time/ITimestampProvider.h"
#include "data/events/ILiveopsFeature.h"
#include "data/events/ILiveopsStreamFactory.h"
#include "data/events/LiveopsDataRepo.h"
#include "liveops/core/InterleavingTimedEventsScheduler.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "LIVEOPS";

} // namespace

LiveopsService::LiveopsService(Deps deps) : _deps(std::move(deps)) {}

// Defined here because the header only declares the scheduler, and its unique_ptr needs the whole
// type to delete it.
LiveopsService::~LiveopsService() = default;

void LiveopsService::OnConfigCompleted(const SheetDatabase&, const RemoteConfig& remoteConfig) {
    _remoteConfig = &remoteConfig;
    _scheduler = std::make_unique<InterleavingTimedEventsScheduler>(remoteConfig);
    _schedules.clear();
}

void LiveopsService::OnGameReady() {
    _features.assign(_deps.features.begin(), _deps.features.end());
    if (_remoteConfig)
        for (ILiveopsStreamFactory* streams : _deps.streams)
            for (ILiveopsFeature* feature : streams->CreateFeatures(*_remoteConfig)) _features.push_back(feature);
    _isGameReady = true;
}

void LiveopsService::Tick() {
    if (!_isGameReady || !_scheduler) return;
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return;
    for (const ILiveopsFeature* feature : _features) {
        // Caught for each feature, so that one that throws doesn't keep those after it from being
        // evaluated in this frame.
        try {
            EvaluateFeature(feature->LiveOpsType(), *now);
        } catch (...) {
            GameLogger::LogException(Tag);
        }
    }
}

LiveOpState LiveopsService::GetState(std::string_view liveOpsType) const {
    const auto state = _lastState.find(liveOpsType);
    return state == _lastState.end() ? LiveOpState::None : state->second;
}

LiveopsCycleState LiveopsService::GetCycleState(std::string_view liveOpsType) const {
    return _deps.dataRepo.GetCycleState(liveOpsType);
}

EventContext LiveopsService::GetEventContext(std::string_view liveOpsType) {
    const auto now = _deps.clock.TryGetUtcNow();
    return now && _scheduler ? ResolveFor(liveOpsType, *now) : EventContext{};
}

bool LiveopsService::TryStart(std::string_view liveOpsType) { return TryLeave(liveOpsType, LiveOpState::PendingStart); }

bool LiveopsService::TryComplete(std::string_view liveOpsType) {
    return TryLeave(liveOpsType, LiveOpState::PendingComplete);
}

// Forces nothing: it evaluates at once instead of at the next tick, and the handler still decides.
// True means that the state was left, whichever came next.
bool LiveopsService::TryLeave(std::string_view liveOpsType, LiveOpState state) {
    if (GetState(liveOpsType) != state || !_scheduler) return false;
    const auto now = _deps.clock.TryGetUtcNow();
    if (!now) return false;
    EvaluateFeature(liveOpsType, *now);
    return GetState(liveOpsType) != state;
}

void LiveopsService::EvaluateFeature(std::string_view liveOpsType, DateTime utcNow) {
    ILiveopsFeature* feature = FindFeature(liveOpsType);
    if (!feature) return;
    const LiveOpEvalContext ctx{*feature, liveOpsType, ResolveFor(liveOpsType, utcNow), _deps.dataRepo,
                                utcNow.ToUnixSeconds()};
    LiveOpState state = GetState(liveOpsType);
    // One evaluation may pass through several states. When another anchor takes over a running
    // season, Active goes to None and, if the feature may start, back to Active; the third step
    // then changes nothing and ends the loop.
    for (int depth = 0; depth < MaxWaterfallDepth; ++depth) {
        const LiveOpState next = _handlers[static_cast<std::size_t>(state)]->Evaluate(ctx);
        if (next == state) break;
        HandleTransition(liveOpsType, state, next, ctx);
        state = next;
    }
    // Once for each type, after its first evaluation, so the feature finds its state already
    // worked out. The type is noted before the call, so a throw there doesn't bring a second one.
    if (!_sessionReadyFeatures.contains(liveOpsType)) {
        _sessionReadyFeatures.emplace(liveOpsType);
        feature->OnSessionReady(ctx.EventCtx, utcNow.ToUnixSeconds());
    }
}

ILiveopsFeature* LiveopsService::FindFeature(std::string_view liveOpsType) const {
    for (ILiveopsFeature* feature : _features)
        if (feature->LiveOpsType() == liveOpsType) return feature;
    return nullptr;
}

// The reference stays valid while other types are added, as a map doesn't move its entries. The
// next resolve of the same type overwrites it, and a new configuration clears it.
const EventContext& LiveopsService::ResolveFor(std::string_view liveOpsType, DateTime utcNow) {
    auto found = _schedules.find(liveOpsType);
    if (found == _schedules.end()) found = _schedules.emplace(std::string(liveOpsType), EventContext{}).first;
    _scheduler->Resolve(liveOpsType, utcNow, found->second);
    return found->second;
}

void LiveopsService::HandleTransition(std::string_view liveOpsType, LiveOpState from, LiveOpState to,
                                      const LiveOpEvalContext& ctx) {
    // The order matters: OnEnter stores the window before the feature is given the cycle state,
    // and GetState already answers with the new state inside OnStateChanged. If OnEnter throws,
    // the old state stays and the next tick tries again.
    _handlers[static_cast<std::size_t>(from)]->OnExit(ctx);
    _handlers[static_cast<std::size_t>(to)]->OnEnter(ctx);
    _lastState.insert_or_assign(std::string(liveOpsType), to);
    ctx.Feature.OnStateChanged(from, to, ctx.DataRepo.GetCycleState(liveOpsType));
    GameLogger::Log(Tag, "[Liveops] State transition for '{0}': {1} -> {2}", liveOpsType, EnumName(from), EnumName(to));
}

} // namespace vg
