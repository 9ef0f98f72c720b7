/*
 * Turns a retry into a logged, counted delay on the scheduler.
 */
#include "core/flow/RetryHandler.h"

#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"

namespace vg {

Future<> RetryHandler::WaitAsync() {
    const float delay = ComputeDelay();
    // The count goes up inside this call's arguments; CanRetry depends on it.
    GameLogger::Log("RETRY", "[Retry] Attempt {0}/{1}, waiting {2}s", ++_attemptCount, _config.maxAttempts, delay);
    return _scheduler.Delay(delay);
}

} // namespace vg
