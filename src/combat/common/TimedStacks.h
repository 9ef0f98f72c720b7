#pragma once

#include "combat/components/Stacks.h"

#include <algorithm>
#include <span>

namespace vg {

/// The clock that the stacks of a simulation in fixed steps run out by: the steps so far times the step. It reads the
/// same however the steps fell into frames, where a sum of steps would drift with their number.
[[nodiscard]] inline float StackClock(int tick, float stepTime) { return static_cast<float>(tick) * stepTime; }

/// Adds a stack that runs out by itself. A buff that is full renews the stack that has least time left instead.
template <int Slots> void AddOrRefreshStack(StackingBuff<Slots>& buff, float now) {
    if (buff.maxStacks < 1 || buff.stackDuration <= 0) return;
    const auto usable = std::span(buff.expiries).first(static_cast<std::size_t>(std::min(buff.maxStacks, Slots)));
    float& slot = *std::ranges::min_element(usable); // An empty slot holds 0, so it comes before any stack.
    if (slot <= 0) ++buff.activeStacks;
    slot = now + buff.stackDuration;
}

template <int Slots> void ExpireStacks(StackingBuff<Slots>& buff, float now) {
    buff.activeStacks = 0;
    for (float& expiry : buff.expiries) {
        if (now >= expiry)
            expiry = 0;
        else
            ++buff.activeStacks;
    }
}

} // namespace vg
