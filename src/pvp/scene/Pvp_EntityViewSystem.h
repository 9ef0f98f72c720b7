#pragma once

#include "combat/views/EntityViewSystem.h"

namespace vg {

/// Lets the match's views catch up with their entities once a frame, in the late pass after the steps: the battle's
/// own view system, on the match's world.
using Pvp_EntityViewSystem = EntityViewSystem;

} // namespace vg
