#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

namespace vg {

class IDeviceClock;
class ITimeSource;
class TaskScope;

/// Reads the time source now and then, and counts on from there with the monotonic clock.
class TrustedTimestampProvider final {
public:
    static constexpr double CacheTtlSeconds = 300;
    static constexpr double RetryCooldownSeconds = 5;

    struct Deps {
        ITimeSource& source;
        IDeviceClock& clock;
        TaskScope& tasks;
    };
    explicit TrustedTimestampProvider(Deps deps);

    /// None until the first read succeeds. Starts a new read when the last is old, and answers meanwhile.
    std::optional<DateTime> TryGetUtcNow();

private:
    Task<> FetchFirstAsync();
    void RefreshIfDue();
    Task<> FetchTrustedTimeAsync();

    Deps _deps;
    std::optional<DateTime> _cachedTrustedTime;
    double _cachedAt = 0;
    double _nextFetchAt = 0;
    bool _isFetching = false;
};

} // namespace vg
