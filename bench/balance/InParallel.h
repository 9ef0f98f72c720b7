#pragma once

#include <cstddef>
#include <cstring>
#include <functional>
#include <type_traits>
#include <vector>

namespace vg {

/// Calls `job(index, bytes)` in a process of its own for each index, `JOBS` of them at a time (by default one a core),
/// and returns the `size` bytes that each has written. Throws when a job threw or crashed.
std::vector<std::byte> RunInProcesses(int count, std::size_t size, const std::function<void(int, std::byte*)>& job);

/// The results of `job(0)` to `job(count - 1)`. Processes rather than threads, because a process holds only one game.
template <class Job> auto InParallel(int count, const Job& job) {
    using Result = std::invoke_result_t<Job, int>;
    static_assert(std::is_trivially_copyable_v<Result>);
    const std::vector<std::byte> bytes = RunInProcesses(count, sizeof(Result), [&job](int index, std::byte* out) {
        const Result result = job(index);
        std::memcpy(out, &result, sizeof result);
    });
    std::vector<Result> results(static_cast<std::size_t>(count));
    std::memcpy(results.data(), bytes.data(), bytes.size());
    return results;
}

} // namespace vg
