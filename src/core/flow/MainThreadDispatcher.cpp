/*
 * Callbacks pass through one locked queue, which Tick drains until it is empty.
 */
#include "core/flow/MainThreadDispatcher.h"

namespace vg {

void MainThreadDispatcher::Enqueue(std::function<void()> callback) {
    if (!callback) return;
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(callback));
}

void MainThreadDispatcher::Tick() {
    const std::lock_guard lock(_mutex);
    while (!_queue.empty()) {
        // Taken off the queue before it runs, so one that throws isn't run again.
        const auto callback = std::move(_queue.front());
        _queue.pop_front();
        callback();
    }
}

} // namespace vg
