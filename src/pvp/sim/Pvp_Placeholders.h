#pragma once

#include "pvp/components/Messages.h"
#include "pvp/sim/Pvp_Placeholder.h"

// The places of the table whose rules are still to come, one line each. Building one means deleting its line here and
// including its header in the table.

namespace vg {

using Pvp_LightningStrikeSystem = Pvp_Placeholder<>;

} // namespace vg
