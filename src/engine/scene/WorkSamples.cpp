/*
 * Adds up the samples by name under one mutex, so that they may end on several threads at once.
 */
#include "engine/scene/WorkSamples.h"

#include <algorithm>
#include <mutex>

namespace vg {

namespace {

std::mutex totalsLock;
std::vector<WorkSamples::Total> totals;

} // namespace

void WorkSamples::SetRecording(bool on) {
    const std::scoped_lock lock(totalsLock);
    // Switching on what is already on keeps the totals.
    if (on && !IsRecording()) totals.clear();
    recording.store(on, std::memory_order_relaxed);
}

std::vector<WorkSamples::Total> WorkSamples::Totals() {
    std::vector<Total> copy;
    {
        const std::scoped_lock lock(totalsLock);
        copy = totals;
    }
    // Sorted outside the lock, so that Add waits for the copying alone.
    std::ranges::sort(copy, {}, &Total::name);
    return copy;
}

void WorkSamples::Add(std::string_view name, std::chrono::nanoseconds time) {
    const std::scoped_lock lock(totalsLock);
    // A sample that began before recording stopped still ends after it: it is not counted.
    if (!IsRecording()) return;
    // Runs of 2 ms and 3 ms under one name give a count of 2 and 5 ms.
    auto found = std::ranges::find(totals, name, &Total::name);
    if (found == totals.end()) found = totals.insert(totals.end(), Total{name});
    ++found->count;
    found->time += time;
}

} // namespace vg
