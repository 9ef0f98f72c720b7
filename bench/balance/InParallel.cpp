/*
 * Runs a job once per index in forked children and collects their fixed-size results through one
 * shared block of memory. Each child fills its own slice and reports by its exit status. The
 * parent waits for them all, counts the failures, and either throws or copies the block out before
 * it is unmapped.
 */
#include "InParallel.h"

#include "base/Error.h"
#include "base/Guard.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace vg {
namespace {

// Text that isn't a number, or an unknown core count, reads as 0 and becomes 1.
int ProcessLimit() {
    const char* jobs = std::getenv("JOBS");
    return std::max(jobs ? std::atoi(jobs) : static_cast<int>(std::thread::hardware_concurrency()), 1);
}

[[noreturn]] void RunAndExit(int index, const std::function<void()>& job) {
    int status = EXIT_SUCCESS;
    try {
        job();
    } catch (const std::exception& error) {
        fmt::print(stderr, "run {}: {}\n", index + 1, error.what());
        status = EXIT_FAILURE;
    }
    // _exit skips the usual flushing, so it is done by hand.
    std::fflush(nullptr);
    _exit(status);
}

// A child killed by a signal counts as failed, as does a wait that finds none.
bool NextEndsWell() {
    int status = 0;
    return wait(&status) > 0 && WIFEXITED(status) && WEXITSTATUS(status) == EXIT_SUCCESS;
}

} // namespace

std::vector<std::byte> RunInProcesses(int count, std::size_t size, const std::function<void(int, std::byte*)>& job) {
    const std::size_t total = size * static_cast<std::size_t>(count);
    // Shared, or each child would write to a private copy.
    void* memory = mmap(nullptr, total, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (memory == MAP_FAILED) throw Error("there is no memory for the results");
    const Guard unmap([memory, total] { munmap(memory, total); });
    auto* results = static_cast<std::byte*>(memory);

    // Or each child would print what is still in the buffers.
    std::fflush(nullptr);
    int running = 0;
    int failures = 0;
    for (int index = 0; index < count; ++index) {
        for (; running >= ProcessLimit(); --running) failures += !NextEndsWell();
        const pid_t child = fork();
        if (child == 0) RunAndExit(index, [&] { job(index, results + size * static_cast<std::size_t>(index)); });
        ++(child > 0 ? running : failures);
    }
    for (; running > 0; --running) failures += !NextEndsWell();

    if (failures > 0) throw Error("{} of {} runs failed", failures, count);
    return {results, results + total};
}

} // namespace vg
