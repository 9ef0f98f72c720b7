#pragma once

#include "engine/text/TextStyle.h"

namespace vg {

class PrefabElement;

/// Reads `font-size`, `min-font-size`, `align` (left, center, right), `valign` (top, middle, bottom), `wrap`, `rich`,
/// `line-spacing`, `color`, `outline`, `outline-color` and `shadow`, over `style`.
TextStyle ReadTextStyle(const PrefabElement& element, TextStyle style = {});

} // namespace vg
