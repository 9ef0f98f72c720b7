/*
 * Sends a defeat as a task in the given scope, and gives the result up when sending it fails or is
 * refused.
 */
#include "pvp/scene/PvpForfeits.h"

#include "base/log/GameLogger.h"
#include "base/tasks/TaskScope.h"
#include "pvp/sim/IPvpResultSubmitter.h"

namespace vg {

void PvpForfeits::Forfeit() { _deps.tasks.Spawn(ReportDefeat()); }

Task<> PvpForfeits::ReportDefeat() {
    bool accepted = false;
    try {
        accepted = co_await _deps.results.SubmitResultAsync(false);
    } catch (const std::exception& error) {
        GameLogger::LogWarning("PVP", "[PvpContext] The forfeit could not be sent: {0}", error.what());
    }
    // An exception leaves this false too.
    if (!accepted) _deps.results.AbandonResult();
}

} // namespace vg
