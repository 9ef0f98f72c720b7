/*
 * Shifts both readings of an inner clock by one running offset, and passes on unchanged whether
 * the time is unconfirmed.
 */
#include "core/time/CheatableTimestampProvider.h"

#include "base/log/GameLogger.h"
#include "core/time/SystemTimestampProvider.h"

namespace vg {

DateTime CheatableTimestampProvider::GetUtcNow() { return _deps.inner.GetUtcNow() + _offset; }

std::optional<DateTime> CheatableTimestampProvider::TryGetUtcNow() {
    const auto trusted = _deps.inner.TryGetUtcNow();
    // Without a time from the inner clock there is nothing to shift, so the result stays empty.
    return trusted ? std::optional(*trusted + _offset) : std::nullopt;
}

bool CheatableTimestampProvider::IsTimeUnconfirmed() { return _deps.inner.IsTimeUnconfirmed(); }

void CheatableTimestampProvider::AddTimeOffset(std::int64_t seconds) {
    // Offsets add up over calls, and the log below already shows the shifted time.
    _offset += TimeSpan::FromSeconds(static_cast<double>(seconds));
    const std::int64_t total = GetTimeOffsetSeconds();
    GameLogger::Log("CHEAT",
                    "[CheatableTimestampProvider] Added {0}s offset. Total offset: {1}s ({2}h {3}m) | Current UTC: {4}",
                    seconds, total, total / 3600, total % 3600 / 60, GetUtcNow().ToString());
}

} // namespace vg
