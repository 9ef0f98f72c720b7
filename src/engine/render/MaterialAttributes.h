#pragma once

#include "engine/render/Material.h"

namespace vg {

class PrefabElement;

/// Reads `effect` (flash, tint, gold, grey, shine, outline or arc-band), `effect-color`, `effect-amount`,
/// `inner-radius` and `additive`.
Material ReadMaterial(const PrefabElement& element);

} // namespace vg
