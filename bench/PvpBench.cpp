#include "Figures.h"
#include "base/files/AssetFiles.h"
#include "base/records/Records.h"
#include "pvp/sim/PvpReplay.h"
#include "tests/pvp/support/RecordedFights.h"

#include <vector>

namespace vg {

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
    const double seconds = BestSeconds(
        [&] {
            ticks = 0;
            for (const PvpMatchSetup& setup : setups) ticks += ReplayMatch(rules, setup).ticks;
        },
        1, 5);
    return static_cast<double>(ticks) / seconds;
}

} // namespace vg
