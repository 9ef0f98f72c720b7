#pragma once

#include "base/container/EntryPoints.h"

#include <deque>
#include <functional>
#include <mutex>

namespace vg {

/// Runs callbacks from other threads on the main thread, once a frame, in the order they were queued.
class MainThreadDispatcher final : public ITickable {
public:
    /// May be called from any thread. While a frame's callbacks run, another thread waits here, and what it queues
    /// runs in the next frame; what the callbacks themselves queue runs in this one.
    void Enqueue(std::function<void()> callback);
    /// When a callback throws, the rest wait for the next frame.
    void Tick() override;

private:
    std::recursive_mutex _mutex;
    std::deque<std::function<void()>> _queue;
};

} // namespace vg
