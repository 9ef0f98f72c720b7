/*
 * Supplies the badges' default clock check and their cached countdown text.
 */
#include "ui/lobby/ILobbyBadge.h"

#include "core/text/TimeSpanExtensions.h"
#include "core/time/ITimestampProvider.h"

namespace vg {

bool ILobbyBadge::HasTrustedTime(ITimestampProvider& clock) const { return clock.TryGetUtcNow().has_value(); }

std::string_view BadgeCountdown::Show(TimeSpan left) {
    // The lowest value it starts from matches no real time left, so the first call formats.
    if (const std::int64_t seconds = left.WholeSeconds(); seconds != _shownSeconds) {
        _shownSeconds = seconds;
        _text = FormatCooldown(left);
    }
    return _text;
}

} // namespace vg
