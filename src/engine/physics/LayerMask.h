#pragma once

#include <cstdint>

namespace vg {

/// A set of physics layers, one bit each. The game names them with Physics::DefineLayer.
using LayerMask = std::uint16_t;

inline constexpr LayerMask AllLayers = 0xffff;

} // namespace vg
