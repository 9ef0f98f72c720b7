#pragma once

#include "battle/analytics/FrameHistogram.h"
#include "battle/context/IGameplayAnalytics.h"
#include "core/diagnostics/PerformanceTracker.h"
#include "platform/analytics/AnalyticsParameter.h"

namespace vg {

class BaseWaveGameMode;
class IAnalyticsService;
struct WaveGameModeSessionData;

/// Reports how smoothly a run plays on this device: frame times and heap, for each wave group and for the whole.
class PerformanceReportingService final : public IPerformanceReporter, public IPerformanceRecorder {
public:
    struct Deps {
        const WaveGameModeSessionData& session;
        const BaseWaveGameMode& mode;
        IAnalyticsService& analytics;
        PerformanceTracker& tracker;
        Scheduler& scheduler;
    };
    explicit PerformanceReportingService(Deps deps) : _deps(deps) { deps.tracker.Initialize(*this); }

    void StartSession() override;
    void OnWaveCompleted(int waveNumber) override;
    void OnWaveStarted(int waveNumber) override;
    void EndSession(std::string_view endType) override;

    void RecordFrame(float deltaTime) override { _wave.frames.Record(deltaTime); }
    void RecordMemorySample(std::int64_t heapUsedBytes, bool hadSpike) override;

private:
    /// What is measured over one stretch of play. Heap sizes are in bytes.
    struct Stretch {
        float startTime = 0;
        std::int64_t startHeap = 0;
        FrameHistogram frames;
        std::int64_t totalHeap = 0;
        std::int64_t peakHeap = 0;
        std::int64_t endHeap = 0;
        int samples = 0;
        int spikes = 0;
    };
    struct Worst {
        int milliseconds = 0;
        int wave = 0;
    };

    int SecondsSince(const Stretch& stretch) const;

    Deps _deps;
    bool _isSessionActive = false;
    Stretch _wave;
    /// Its frames are those of the completed wave groups.
    Stretch _run;
    int _waveCount = 0;
    Worst _worstP95;
    Worst _worstP99;
    /// The event of each wave group, kept from one to the next.
    AnalyticsEventBuffer _waveEvent{32, 128};
};

} // namespace vg
