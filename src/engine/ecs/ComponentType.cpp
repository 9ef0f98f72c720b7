/*
 * Counts out ids from 0, separately for component types and channels.
 */
#include "engine/ecs/ComponentType.h"

#include <stdexcept>

namespace vg::detail {

int NextComponentId() {
    static int count = 0;
    // Id 511 is the last with a bit in ComponentBits.
    if (count == ComponentType::MaxCount) throw std::length_error("More component types than ComponentType::MaxCount");
    return count++;
}

int NextChannelId() {
    static int count = 0;
    return count++;
}

} // namespace vg::detail
