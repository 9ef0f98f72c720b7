#include "Figures.h"
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "pvp/sim/PvpReplay.h"
#include "tests/pvp/support/RecordedFights.h"

#include <time.h>

#include <algorithm>
#include <limits>
#include <vector>

namespace vg {
namespace {

/// Processor time, which a busy machine doesn't stretch as it does the clock on the wall.
double ThreadSeconds() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
}

} // namespace

double PvpTicksPerSecond() {
    const AssetFiles files;
    const auto tuning = FromJsonText<PvpRulesTuning>(files.Read(RulesTuningFile), RulesTuningFile);
    const PvpReplayTuning rules{tuning.items,  tuning.mode,     tuning.arena,
                                tuning.player, tuning.gameplay, tuning.orbitals};
    std::vector<PvpMatchSetup> setups;
    for (const RecordedFight& fight : RecordedFights) {
        const std::string name = SetupFileOf(fight.record);
        setups.push_back(FromJsonText<PvpMatchSetup>(files.Read(name), name));
    }
    long ticks = 0;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        ticks = 0;
        const double start = ThreadSeconds();
        for (const PvpMatchSetup& setup : setups) ticks += ReplayMatch(rules, setup).ticks;
        best = std::min(best, ThreadSeconds() - start);
    }
    return static_cast<double>(ticks) / best;
}

} // namespace vg
