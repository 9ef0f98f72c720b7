/*
 * Keeps one answer of the time source with the monotonic reading at which it was stored, and
 * serves the current time as that answer plus the seconds elapsed since. The constructor seeds the
 * pair from the held clock and spawns a delayed first read; later queries spawn another once
 * `_nextFetchAt` has passed, while `_isFetching` keeps reads from overlapping. A finished read
 * sets the next due time, replaces the pair if it succeeded, and publishes events if the game's
 * time moved.
 */
#include "core/time/TrustedTimestampProvider.h"

#include "base/Guard.h"
#include "base/log/GameLogger.h"
#include "base/signals/Router.h"
#include "base/tasks/Scheduler.h"
#include "base/tasks/TaskScope.h"
#include "base/time/IDeviceClock.h"
#include "core/messages/TimeMessages.h"
#include "core/time/HeldClock.h"
#include "core/time/TimeSources.h"

#include <cmath>
#include <utility>

namespace vg {
namespace {

constexpr std::string_view Tag = "TIMESTAMP";

} // namespace

TrustedTimestampProvider::TrustedTimestampProvider(Deps deps) : _deps(deps) {
    // An answer of an earlier run of this boot still holds, counted on; the source is asked again all the same.
    _cachedTrustedTime = _deps.held.TrustedNow();
    _cachedAt = _deps.clock.MonotonicSeconds();
    _deps.tasks.Spawn(FetchFirstAsync());
}

std::optional<DateTime> TrustedTimestampProvider::TryGetUtcNow() {
    RefreshIfDue();
    const double now = _deps.clock.MonotonicSeconds();
    // An answer of 12:00:00 stored at monotonic second 100 gives 12:00:30 at second 130, whatever
    // the device's wall clock is set to.
    if (_cachedTrustedTime) return _cachedTrustedTime->AddSeconds(now - _cachedAt);
    if (_isFetching && now - _fetchStartedAt >= MostSecondsToWait) TellUnavailable();
    return std::nullopt;
}

bool TrustedTimestampProvider::IsUnconfirmed() const { return !_cachedTrustedTime && _deps.source.WasAnswerRefused(); }

void TrustedTimestampProvider::TellUnavailable() {
    // A known time leaves the flag alone; otherwise the exchange lets the event out once in the
    // life of this object.
    if (_cachedTrustedTime || std::exchange(_toldUnavailable, true)) return;
    GameLogger::Log(Tag, "[TrustedTimestampProvider] No trusted time yet");
    _deps.router.Publish(TrustedTimeUnavailableEvent{});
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
    _fetchStartedAt = _deps.clock.MonotonicSeconds();
    const DateTime heldBefore = _deps.held.Now();
    std::optional<DateTime> time;
    try {
        time = co_await _deps.source.ReadAsync();
    } catch (const std::exception& error) {
        GameLogger::LogWarning(Tag, "[TrustedTimestampProvider] Unexpected error: {0}", error.what());
    }

    const double now = _deps.clock.MonotonicSeconds();
    // Set before the early return, so that a failed read also waits: 5 seconds, against 300 after
    // an answer.
    _nextFetchAt = now + (time ? CacheTtlSeconds : RetryCooldownSeconds);
    if (!time) {
        TellUnavailable();
        co_return;
    }
    _cachedTrustedTime = time;
    _cachedAt = now;
    GameLogger::Log(Tag, "[TrustedTimestampProvider] Trusted time: {0}", time->ToString());
    // The held clock's advance less the time that the read took: an advance of 5 seconds over a
    // read of 2 gives 3.
    const double moved = (_deps.held.Now() - heldBefore).TotalSeconds() - (now - _fetchStartedAt);
    // However little the time went back, what was stored ahead of it is pulled back: a claim made in the last seconds
    // of a game day must not stand in the next one.
    if (moved < -MostSecondsMovedQuietly)
        GameLogger::LogWarning(Tag, "[TrustedTimestampProvider] The game's time went back by {0}s", -moved);
    if (moved < 0) _deps.router.Publish(GameTimeWentBackEvent{});
    // A jump back of 90 seconds publishes both events, one of 10 only the first, and a jump ahead
    // of 90 only the second.
    if (std::abs(moved) > MostSecondsMovedQuietly) _deps.router.Publish(GameTimeMovedEvent{});
}

} // namespace vg
