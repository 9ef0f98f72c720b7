/*
 * Replays the recorded matches on the calling thread for five rounds, and divides the ticks of one
 * round by the processor time of the quickest.
 */
#include "Figures.h"
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "pvp/sim/PvpReplay.h"
#include "tests/pvp/support/RecordedFights.h"

#include <algorithm>
#include <limits>
#include <vector>

namespace vg {
double PvpTicksPerSecond() {
    const AssetFiles files;
    const auto tuning = FromJsonText<PvpRulesTuning>(files.Read(RulesTuningFile), RulesTuningFile);
    const PvpReplayTuning rules{tuning.items,  tuning.mode,     tuning.arena,
                                tuning.player, tuning.gameplay, tuning.orbitals};
    // Read and parsed ahead of the clock, so that the figure holds the replays alone.
    std::vector<PvpMatchSetup> setups;
    for (const RecordedFight& fight : RecordedFights) {
        const std::string name = SetupFileOf(fight.record);
        setups.push_back(FromJsonText<PvpMatchSetup>(files.Read(name), name));
    }
    long ticks = 0;
    double best = std::numeric_limits<double>::max();
    for (int round = 0; round < 5; ++round) {
        // Starts again in each round, as the time does: a count over all five would give five
        // times the rate.
        ticks = 0;
        const double start = ThreadCpuSeconds();
        for (const PvpMatchSetup& setup : setups) ticks += ReplayMatch(rules, setup).ticks;
        best = std::min(best, ThreadCpuSeconds() - start);
    }
    return static_cast<double>(ticks) / best;
}

} // namespace vg
