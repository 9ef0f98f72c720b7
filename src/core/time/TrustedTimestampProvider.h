#pragma once

#include "base/tasks/Task.h"
#include "base/time/DateTime.h"

namespace vg {

class HeldClock;
class IDeviceClock;
class ITimeSource;
class Router;
class TaskScope;

/// Reads the time source now and then, and counts on from there with the monotonic clock. There is a trusted time only
/// while an answer of the source is known: the last one of this run, or one of an earlier run of this boot of the
/// device, counted on by the boot clock. Until the source answers, nothing that pays for time gone by has a time.
class TrustedTimestampProvider final {
public:
    static constexpr double CacheTtlSeconds = 300;
    static constexpr double RetryCooldownSeconds = 5;
    /// How long a read may go unanswered before whatever waits for the time is told that there is none.
    static constexpr double MostSecondsToWait = 1.5;
    /// How far an answer may move the game's time before what keeps a server's day is told to read it again.
    static constexpr double MostSecondsMovedQuietly = 60;

    struct Deps {
        ITimeSource& source;
        IDeviceClock& clock;
        HeldClock& held;
        TaskScope& tasks;
        Router& router;
    };
    explicit TrustedTimestampProvider(Deps deps);

    /// None until the source has answered. Starts a new read when the last is old, and answers meanwhile.
    std::optional<DateTime> TryGetUtcNow();
    /// Whether the time now comes from the source.
    bool IsTrusted() const { return _cachedTrustedTime.has_value(); }
    /// Whether there is no trusted time because the source's last answer was refused.
    bool IsUnconfirmed() const;

private:
    Task<> FetchFirstAsync();
    void RefreshIfDue();
    Task<> FetchTrustedTimeAsync();
    void TellUnavailable();

    Deps _deps;
    std::optional<DateTime> _cachedTrustedTime;
    double _cachedAt = 0;
    double _nextFetchAt = 0;
    bool _isFetching = false;
    double _fetchStartedAt = 0;
    bool _toldUnavailable = false;
};

} // namespace vg
