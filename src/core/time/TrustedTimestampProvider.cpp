#include "core/time/TrustedTimestampProvider.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "core/time/HeldClock.h"
#include "core/time/TimeSources.h"

#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";

} // namespace

TrustedTimestampProvider::TrustedTimestampProvider(Deps deps) : _deps(deps) { _deps.tasks.Spawn(FetchFirstAsync()); }

std::optional<DateTime> TrustedTimestampProvider::TryGetUtcNow() {
    RefreshIfDue();
    const double now = _deps.clock.MonotonicSeconds();
    if (_cachedTrustedTime) return _cachedTrustedTime->AddSeconds(now - _cachedAt);
    // Without a network the game goes on by its own clock, which the calendar doesn't move either.
    if (!_hasFailed && !(_firstReadAt && now - *_firstReadAt >= MostSecondsToWait)) return std::nullopt;
    if (!std::exchange(_isOnOwnClock, true)) {
        GameLogger::Log(Tag, "[TrustedTimestampProvider] No trusted time yet; going on by the game's own clock");
        _deps.held.GoOnWithoutTrustedSource();
    }
    return _deps.held.Now();
}

Task<> TrustedTimestampProvider::FetchFirstAsync() {
    co_await _deps.tasks.GetScheduler().DelayUnscaled(_deps.source.FirstReadDelay());
    RefreshIfDue();
}

void TrustedTimestampProvider::RefreshIfDue() {
    if (!_isFetching && _deps.clock.MonotonicSeconds() >= _nextFetchAt) _deps.tasks.Spawn(FetchTrustedTimeAsync());
}

Task<> TrustedTimestampProvider::FetchTrustedTimeAsync() {
    const Guard fetching = Guard::Raise(_isFetching);
    if (!_firstReadAt) _firstReadAt = _deps.clock.MonotonicSeconds();
    std::optional<DateTime> time;
    try {
        time = co_await _deps.source.ReadAsync();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[TrustedTimestampProvider] Unexpected error: {0}", error.what());
    }

    const double now = _deps.clock.MonotonicSeconds();
    _nextFetchAt = now + (time ? CacheTtlSeconds : RetryCooldownSeconds);
    if (!time) {
        _hasFailed = true;
        _deps.held.GoOnWithoutTrustedSource();
        co_return;
    }
    _cachedTrustedTime = time;
    _cachedAt = now;
    GameLogger::Log(Tag, "[TrustedTimestampProvider] Trusted time: {0}", time->ToString());
}

} // namespace vg
