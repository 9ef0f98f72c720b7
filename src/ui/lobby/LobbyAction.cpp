/*
 * Runs one lobby step as a task while its panel group blocks taps.
 */
#include "ui/lobby/LobbyAction.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "engine/ui/PanelGroup.h"

namespace vg {
namespace {

Task<> RunBlocked(Handle<PanelGroup> blocker, LobbyStep step) {
    blocker->SetBlocksTaps(true);
    // Tested first, since the panel group may be gone when the task ends.
    const Guard release([blocker] {
        if (blocker) blocker->SetBlocksTaps(false);
    });
    try {
        co_await step.body();
    } catch (const std::exception& error) {
        GameLogger::LogError(step.logTag, "[{0}] Unexpected error: {1}", step.name, error.what());
    }
    // The guard still holds here, so taps stay blocked through the pause, after a failed step too.
    co_await blocker->GetScheduler().Delay(step.pauseAfter);
}

} // namespace

void LobbyAction::Execute() { _run = _blocker.Spawn(RunBlocked(_blocker, std::move(_step))); }

} // namespace vg
