#include "core/diagnostics/PerformanceTracker.h"

#include "base/tasks/Scheduler.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>

namespace vg {

// The allocator's own count of the bytes in use walks every free block of every arena: on a crowded battle that held
// the frame it was taken in for 10 to 16 ms. The pages that the process holds in memory are one short read away.
std::int64_t PerformanceTracker::HeapUsedBytes() {
    const int file = ::open("/proc/self/statm", O_RDONLY | O_CLOEXEC);
    if (file < 0) return 0;
    char text[128];
    const ssize_t length = ::read(file, text, sizeof text);
    ::close(file);
    if (length <= 0) return 0;
    // The program's size in pages, then the pages resident.
    const char* end = text + length;
    const char* resident = std::find(static_cast<const char*>(text), end, ' ');
    std::int64_t pages = 0;
    if (resident == end || std::from_chars(resident + 1, end, pages).ec != std::errc{}) return 0;
    return pages * ::sysconf(_SC_PAGESIZE);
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
