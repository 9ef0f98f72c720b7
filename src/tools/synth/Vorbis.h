#pragma once

#include "tools/synth/Samples.h"

#include <string>

namespace vg {

/// The bytes of an Ogg Vorbis file, which holds music in about a tenth of the room of a WAV file. `quality` runs from
/// -0.1, the smallest, to 1, the closest to the recording.
[[nodiscard]] std::string EncodeVorbis(const Recording& recording, float quality);

} // namespace vg
