#pragma once

#include "base/time/TimeSpan.h"

#include <string>
#include <string_view>

// Countdown texts. A `format` puts words around the time, which takes the place of its "{0}"; without that placeholder
// it is ignored. The times are short enough for a string's inline buffer, so these are fine to call every frame.

namespace vg {

/// The two largest units, localized: "2d 5h", "3h 20m", "4m 9s". Empty, format and all, once no whole second is left.
std::string FormatCooldown(TimeSpan duration, std::string_view format = {});

/// A digital clock: "0:59", "10:05", "27:46:40".
std::string FormatTimer(TimeSpan duration, std::string_view format = {});

} // namespace vg
