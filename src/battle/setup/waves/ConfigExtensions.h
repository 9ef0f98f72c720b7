#pragma once

#include "config/tables/EnemyRows.h"

namespace vg {

/// The row of an enemy split off another: `mult` times its parent, but just as fast.
Enemy GetChildConfig(const Enemy& parent, float mult);

} // namespace vg
