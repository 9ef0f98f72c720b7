#pragma once

#include "base/container/EntryPoints.h"

#include <cstdint>
#include <functional>

namespace vg {

class Scheduler;

/// Receives the tracker's measurements.
class IPerformanceRecorder {
public:
    virtual ~IPerformanceRecorder() = default;
    virtual void RecordFrame(float deltaTime) = 0;
    virtual void RecordMemorySample(std::int64_t heapUsedBytes, bool hadSpike) = 0;
};

/// Measures a battle while it runs: every frame's length and, once a second, the heap. Paused frames don't count.
class PerformanceTracker final : public ITickable {
public:
    static constexpr float SampleInterval = 1;
    /// Growth between two samples beyond this many bytes is a spike.
    static constexpr std::int64_t SpikeThreshold = 1 << 20;

    using HeapGauge = std::function<std::int64_t()>;
    /// The memory that the process holds resident, in bytes; 0 where the system doesn't say.
    static std::int64_t HeapUsedBytes();

    struct Deps {
        Scheduler& scheduler;
    };
    explicit PerformanceTracker(Deps deps, HeapGauge gauge = HeapUsedBytes) : _deps(deps), _gauge(std::move(gauge)) {}

    /// Without a recorder, which must outlive the ticking, nothing is measured.
    void Initialize(IPerformanceRecorder& recorder) { _recorder = &recorder; }
    void Enable() { _isEnabled = true; }
    void Disable() { _isEnabled = false; }
    bool IsEnabled() const { return _isEnabled; }

    void Tick() override;

private:
    void SampleMemory();

    Deps _deps;
    HeapGauge _gauge;
    IPerformanceRecorder* _recorder = nullptr;
    bool _isEnabled = true;
    float _timeSinceLastSample = 0;
    std::int64_t _lastHeapUsed = 0;
};

} // namespace vg
