#pragma once

#include "base/container/EntryPoints.h"
#include "base/container/Resolver.h"
#include "core/boot/BootListeners.h"
#include "data/events/ILiveopsService.h"
#include "liveops/core/LiveOpStateHandlers.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace vg {

class DateTime;
class ILiveopsFeature;
class ILiveopsStreamFactory;
class ITimestampProvider;
class InterleavingTimedEventsScheduler;
class LiveopsDataRepo;

/// The engine that every timed feature runs on. From game ready on, and only while the clock has a trusted time, it
/// finds each feature's window on the schedule every frame and moves the feature through its states, storing the
/// window that it enters. What a season means is the feature's business.
class LiveopsService final : public ILiveopsService,
                             public ITickable,
                             public IBootstrapConfigurationCompleted,
                             public IBootstrapGameReady {
public:
    /// Transitions of one feature in one evaluation, at most; the rest waits for the next frame.
    static constexpr int MaxWaterfallDepth = 5;

    struct Deps {
        LiveopsDataRepo& dataRepo;
        /// In the order of registration, which is the order of evaluation.
        List<ILiveopsFeature> features;
        /// Their features join the list at game ready.
        List<ILiveopsStreamFactory> streams;
        ITimestampProvider& clock;
    };
    explicit LiveopsService(Deps deps);
    ~LiveopsService() override;

    void OnConfigCompleted(const SheetDatabase& sheetDatabase, const RemoteConfig& remoteConfig) override;
    void OnGameReady() override;
    void Tick() override;

    LiveOpState GetState(std::string_view liveOpsType) const override;
    LiveopsCycleState GetCycleState(std::string_view liveOpsType) const override;
    EventContext GetEventContext(std::string_view liveOpsType) override;
    bool TryStart(std::string_view liveOpsType) override;
    bool TryComplete(std::string_view liveOpsType) override;

private:
    void EvaluateFeature(std::string_view liveOpsType, DateTime utcNow);
    ILiveopsFeature* FindFeature(std::string_view liveOpsType) const;
    const EventContext& ResolveFor(std::string_view liveOpsType, DateTime utcNow);
    void HandleTransition(std::string_view liveOpsType, LiveOpState from, LiveOpState to, const LiveOpEvalContext& ctx);
    bool TryLeave(std::string_view liveOpsType, LiveOpState state);

    Deps _deps;
    LiveOpStateHandlers _handlers = MakeLiveOpStateHandlers();
    std::vector<ILiveopsFeature*> _features;
    std::unique_ptr<InterleavingTimedEventsScheduler> _scheduler;
    const RemoteConfig* _remoteConfig = nullptr;
    /// The last schedule of each type, resolved again at every evaluation: its strings keep their room, so that a
    /// frame asks for no memory.
    std::map<std::string, EventContext, std::less<>> _schedules;
    std::map<std::string, LiveOpState, std::less<>> _lastState;
    std::set<std::string, std::less<>> _sessionReadyFeatures;
    bool _isGameReady = false;
};

} // namespace vg
