#pragma once

#include "tools/synth/Samples.h"

namespace vg {

/// The sound that a room, in which a sound dies away over `seconds`, adds to a loop: left and right.
/// The tail of the loop's end rings on over its beginning. For a sound that ends, pad it with `seconds` of silence.
[[nodiscard]] Recording Reverberate(const Samples& loop, float seconds);

} // namespace vg
