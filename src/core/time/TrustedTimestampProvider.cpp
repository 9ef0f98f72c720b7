#include "core/time/TrustedTimestampProvider.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "core/time/TimeSources.h"

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";

} // namespace

TrustedTimestampProvider::TrustedTimestampProvider(Deps deps) : _deps(deps) { _deps.tasks.Spawn(FetchFirstAsync()); }

std::optional<DateTime> TrustedTimestampProvider::TryGetUtcNow() {
    RefreshIfDue();
    if (!_cachedTrustedTime) return std::nullopt;
    return _cachedTrustedTime->AddSeconds(_deps.clock.MonotonicSeconds() - _cachedAt);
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
    std::optional<DateTime> time;
    try {
        time = co_await _deps.source.ReadAsync();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[TrustedTimestampProvider] Unexpected error: {0}", error.what());
    }

    const double now = _deps.clock.MonotonicSeconds();
    _nextFetchAt = now + (time ? CacheTtlSeconds : RetryCooldownSeconds);
    if (!time) co_return;
    _cachedTrustedTime = time;
    _cachedAt = now;
    GameLogger::Log(Tag, "[TrustedTimestampProvider] Trusted time: {0}", time->ToString());
}

} // namespace vg
