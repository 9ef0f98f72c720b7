#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

namespace vg {

class HeldClock;
class IDeviceClock;
class ITimeSource;
class TaskScope;

/// Reads the time source now and then, and counts on from there with the monotonic clock. A source that can't be
/// reached doesn't hold the game up: once a read has failed, or the first has gone unanswered for a short while, the
/// game's own clock answers until the source does, and from then on the source's time stands again.
class TrustedTimestampProvider final {
public:
    static constexpr double CacheTtlSeconds = 300;
    static constexpr double RetryCooldownSeconds = 5;
    /// How long the first read may keep the game waiting for a time before its own clock answers.
    static constexpr double MostSecondsToWait = 1.5;

    struct Deps {
        ITimeSource& source;
        IDeviceClock& clock;
        HeldClock& held;
        TaskScope& tasks;
    };
    explicit TrustedTimestampProvider(Deps deps);

    /// None until the first read succeeds, fails or has waited too long; the game's own time when the source has not
    /// answered. Starts a new read when the last is old, and answers meanwhile.
    std::optional<DateTime> TryGetUtcNow();
    /// Whether the time now comes from the source.
    bool IsTrusted() const { return _cachedTrustedTime.has_value(); }

private:
    Task<> FetchFirstAsync();
    void RefreshIfDue();
    Task<> FetchTrustedTimeAsync();

    Deps _deps;
    std::optional<DateTime> _cachedTrustedTime;
    double _cachedAt = 0;
    double _nextFetchAt = 0;
    std::optional<double> _firstReadAt;
    bool _hasFailed = false;
    bool _isOnOwnClock = false;
    bool _isFetching = false;
};

} // namespace vg
