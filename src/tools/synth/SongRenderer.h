#pragma once

#include "tools/synth/Samples.h"

namespace vg {

struct Song;

/// Every song is as loud as every other over its loudest stretch of this many seconds.
constexpr float SongLoudnessWindow = 8;

/// Plays and mixes a song as a stereo loop. Whatever rings past its end sounds over its beginning, so it has no seam.
[[nodiscard]] Recording RenderSong(const Song& song);

} // namespace vg
