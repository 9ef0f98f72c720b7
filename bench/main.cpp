#include "Figures.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <limits>

namespace vg {

double BestSeconds(const std::function<void()>& work, int callsPerRound, int rounds) {
    using Clock = std::chrono::steady_clock;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < rounds; ++round) {
        const Clock::time_point start = Clock::now();
        for (int call = 0; call < callsPerRound; ++call) work();
        best = std::min(best, std::chrono::duration<double>(Clock::now() - start).count());
    }
    return best / callsPerRound;
}

} // namespace vg

int main() { fmt::print("ecs_vs_arrays: {:.2f}\n", vg::EcsVsArrays()); }
