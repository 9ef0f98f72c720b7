#include "core/diagnostics/PerformanceTracker.h"

#include "base/tasks/Scheduler.h"

#include <malloc.h>

namespace vg {

std::int64_t PerformanceTracker::HeapUsedBytes() {
    const auto heap = mallinfo2();
    return static_cast<std::int64_t>(heap.uordblks + heap.hblkhd);
}

void PerformanceTracker::Tick() {
    constexpr float shortestFrame = 0.0001f;
    const float deltaTime = _deps.scheduler.DeltaTime();
    if (!_isEnabled || !_recorder || deltaTime < shortestFrame) return;

    _recorder->RecordFrame(deltaTime);
    _timeSinceLastSample += deltaTime;
    if (_timeSinceLastSample >= SampleInterval) SampleMemory();
}

void PerformanceTracker::SampleMemory() {
    _timeSinceLastSample = 0;
    const std::int64_t used = _gauge();
    const std::int64_t before = std::exchange(_lastHeapUsed, used);
    _recorder->RecordMemorySample(used, before > 0 && used - before > SpikeThreshold);
}

} // namespace vg
