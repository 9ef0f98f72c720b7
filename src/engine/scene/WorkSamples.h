#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string_view>
#include <vector>

namespace vg {

/// Time spent in named pieces of work, for a developer to read. While recording is off, which is the game's own
/// state, a `WorkSample` reads one flag and keeps nothing; while it is on, each one adds its time to its name's total.
class WorkSamples final {
public:
    struct Total {
        std::string_view name;
        std::int64_t count = 0;
        std::chrono::nanoseconds time{};
    };

    /// Turning recording on starts every total afresh.
    static void SetRecording(bool on);
    [[nodiscard]] static bool IsRecording() { return recording.load(std::memory_order_relaxed); }
    /// What was recorded since recording began, by name.
    [[nodiscard]] static std::vector<Total> Totals();
    /// Adds one run of `name`; `name` must outlive the recording, as a literal does.
    static void Add(std::string_view name, std::chrono::nanoseconds time);

private:
    static inline std::atomic<bool> recording = false;
};

/// Times the work of its own scope under `name`: it closes also when an exception leaves the scope.
class WorkSample final {
public:
    explicit WorkSample(std::string_view name) noexcept {
        if (!WorkSamples::IsRecording()) return;
        _name = name;
        _start = Clock::now();
    }
    ~WorkSample() {
        if (!_name.empty()) WorkSamples::Add(_name, Clock::now() - _start);
    }
    WorkSample(const WorkSample&) = delete;
    WorkSample& operator=(const WorkSample&) = delete;

private:
    using Clock = std::chrono::steady_clock;
    std::string_view _name;
    Clock::time_point _start;
};

} // namespace vg
