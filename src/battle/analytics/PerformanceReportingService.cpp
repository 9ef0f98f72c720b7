/*
 * Measures frame times and heap use over two stretches, the current wave group and the whole run,
 * and sends an event for each completed group and one at the end. Frames go into the group's
 * stretch alone and join the run's when the group completes, while heap samples go into both at
 * once. StartSession has to come first, because without an active session neither event is sent.
 */
#include "battle/analytics/PerformanceReportingService.h"

#include "base/tasks/Scheduler.h"
#include "battle/analytics/RunIdentity.h"
#include "platform/analytics/AnalyticsService.h"

#include <algorithm>

namespace vg {
namespace {

constexpr int SlowFrameMilliseconds = 33;

// Whole megabytes, rounded toward zero: 1.5 MB gives 1, and a shrinkage of 1.5 MB gives -1.
std::int64_t Megabytes(std::int64_t bytes) { return bytes / (1 << 20); }

} // namespace

void PerformanceReportingService::StartSession() {
    _isSessionActive = true;
    _run = _wave = {.startTime = _deps.scheduler.UnscaledTime()};
}

// Starts from the heap last sampled in the run, so growth is counted from where play stood; all
// other measurements return to zero.
void PerformanceReportingService::OnWaveStarted(int) { _wave = {_deps.scheduler.UnscaledTime(), _run.endHeap}; }

void PerformanceReportingService::RecordMemorySample(std::int64_t heapUsedBytes, bool hadSpike) {
    // The run's first sample sets both starting points, which are still zero then; otherwise the
    // whole heap would count as growth.
    if (_run.samples == 0) _run.startHeap = _wave.startHeap = heapUsedBytes;
    for (Stretch* stretch : {&_wave, &_run}) {
        stretch->totalHeap += heapUsedBytes;
        stretch->peakHeap = std::max(stretch->peakHeap, heapUsedBytes);
        stretch->endHeap = heapUsedBytes;
        stretch->spikes += hadSpike;
        ++stretch->samples;
    }
}

int PerformanceReportingService::SecondsSince(const Stretch& stretch) const {
    return RoundToInt(_deps.scheduler.UnscaledTime() - stretch.startTime);
}

void PerformanceReportingService::OnWaveCompleted(int waveNumber) {
    const FrameHistogram& frames = _wave.frames;
    // A group without frames sends nothing and isn't counted in the run's totals either.
    if (!_isSessionActive || frames.FrameCount() == 0) return;
    const int p95 = frames.CalculatePercentile(0.95f);
    const int p99 = frames.CalculatePercentile(0.99f);
    const int systemMemory = SystemMemoryMb();

    AnalyticsEventBuffer& event = _waveEvent;
    // Has to come before the other parameters, because it clears the buffer that the last group's
    // event left filled.
    WriteRunIdentity(event, _deps.session, _deps.mode);
    event.Add("wave", waveNumber);
    event.Add("duration_s", SecondsSince(_wave));
    event.Add("p90_ms", frames.CalculatePercentile(0.9f));
    event.Add("p95_ms", p95);
    event.Add("p99_ms", p99);
    event.Add("frame_count", frames.FrameCount());
    event.Add("slow_frames", frames.CountFramesAbove(SlowFrameMilliseconds));
    // Rounded to one decimal: 59.94 becomes 599.4, then 599, then 59.9.
    event.Add("avg_fps", std::nearbyint(static_cast<double>(frames.CalculateAverageFps()) * 10) / 10);
    event.Add("avg_heap_mb", Megabytes(_wave.totalHeap / std::max(_wave.samples, 1)));
    event.Add("peak_heap_mb", Megabytes(_wave.peakHeap));
    // Without samples the peak is 0 while the start may hold the last group's heap, and the
    // difference would be negative.
    event.Add("heap_growth_mb", _wave.samples > 0 ? Megabytes(_wave.peakHeap - _wave.startHeap) : 0);
    event.Add("gc_spikes", _wave.spikes);
    // Multiplied before the integer division, which would otherwise give 0 below full use: 300 of
    // 4096 MB gives 7.
    event.Add("memory_usage_pct", systemMemory > 0 ? Megabytes(_wave.peakHeap) * 100 / systemMemory : 0);
    _deps.analytics.LogBufferedEvent("perf_wave", event);

    ++_waveCount;
    _run.frames.Merge(frames);
    // Only a strictly higher value replaces the worst, so of equal groups the earliest is
    // reported.
    if (p95 > _worstP95.milliseconds) _worstP95 = {p95, waveNumber};
    if (p99 > _worstP99.milliseconds) _worstP99 = {p99, waveNumber};
}

void PerformanceReportingService::EndSession(std::string_view endType) {
    // Clears the flag as it reads it, so a second call sends nothing. Frames of a group that never
    // completed are missing from the percentiles below, though its heap samples count.
    if (!std::exchange(_isSessionActive, false)) return;
    AnalyticsParameters event = RunIdentity(_deps.session, _deps.mode);
    Append(event, {{"end_type", endType},
                   {"duration_s", SecondsSince(_run)},
                   {"wave_count", _waveCount},
                   {"session_p90_ms", _run.frames.CalculatePercentile(0.9f)},
                   {"session_p95_ms", _run.frames.CalculatePercentile(0.95f)},
                   {"session_p99_ms", _run.frames.CalculatePercentile(0.99f)},
                   {"worst_p95_ms", _worstP95.milliseconds},
                   {"worst_p95_wave", _worstP95.wave},
                   {"worst_p99_ms", _worstP99.milliseconds},
                   {"worst_p99_wave", _worstP99.wave},
                   {"start_heap_mb", Megabytes(_run.startHeap)},
                   {"end_heap_mb", Megabytes(_run.endHeap)},
                   {"peak_heap_mb", Megabytes(_run.peakHeap)},
                   {"heap_growth_mb", Megabytes(_run.endHeap - _run.startHeap)},
                   {"total_gc_spikes", _run.spikes},
                   {"system_memory_mb", SystemMemoryMb()}});
    _deps.analytics.LogEvent("perf_endgame", std::move(event));
}

} // namespace vg
