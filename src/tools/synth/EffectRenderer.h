#pragma once

#include "tools/synth/SoundLayer.h"

namespace vg {

struct Recipe;

/// An effect's level is that of its loudest stretch of this many seconds.
constexpr float EffectLoudnessWindow = 0.1f;

/// Renders an `effect` recipe, in one channel.
[[nodiscard]] Recording RenderEffect(const Recipe& recipe, const Instruments& instruments);

} // namespace vg
