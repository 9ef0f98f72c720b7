#pragma once

#include "engine/tween/Tween.h"

namespace vg {

class Image;

/// Sweeps a streak of light across a picture; `from` and `to` are shares of its width. The picture is left plain.
Tween SweepShine(Image& image, float from, float to, float seconds);

} // namespace vg
