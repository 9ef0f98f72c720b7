#pragma once

#include "base/tasks/Task.h"

namespace vg {

class Scheduler;

/// How often an operation may be tried again, and how long to pause before each try.
struct RetryConfig {
    int maxAttempts = 0;
    float baseDelaySeconds = 0;

    /// The same pause before every retry.
    static constexpr RetryConfig Linear(int maxAttempts, float delaySeconds) { return {maxAttempts, delaySeconds}; }
};

/// Counts the retries of one operation. After a failure: if `CanRetry`, await `WaitAsync` and try again.
class RetryHandler final {
public:
    RetryHandler(Scheduler& scheduler, RetryConfig config) : _scheduler(scheduler), _config(config) {}

    bool CanRetry() const { return _attemptCount < _config.maxAttempts; }
    int AttemptCount() const { return _attemptCount; }
    float ComputeDelay() const { return _config.baseDelaySeconds; }

    /// Counts an attempt and waits its pause, in game time.
    Future<> WaitAsync();
    void Reset() { _attemptCount = 0; }

private:
    Scheduler& _scheduler;
    RetryConfig _config;
    int _attemptCount = 0;
};

} // namespace vg
