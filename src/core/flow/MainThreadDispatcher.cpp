#include "core/flow/MainThreadDispatcher.h"

namespace vg {

void MainThreadDispatcher::Enqueue(std::function<void()> callback) {
    if (!callback) return;
    const std::lock_guard lock(_mutex);
    _queue.push_back(std::move(callback));
}

void MainThreadDispatcher::Tick() {
    while (const auto callback = TakeNext()) callback();
}

std::function<void()> MainThreadDispatcher::TakeNext() {
    const std::lock_guard lock(_mutex);
    if (_queue.empty()) return nullptr;
    auto callback = std::move(_queue.front());
    _queue.pop_front();
    return callback;
}

} // namespace vg
