#pragma once

#include "engine/ecs/Entity.h"

#include <array>

namespace vg {

/// A buff of the hero that stacks, each stack running out by itself.
template <int Slots> struct StackingBuff {
    static constexpr int StackSlotLimit = Slots;

    int maxStacks = 0;
    float stackDuration = 0;
    int activeStacks = 0;
    std::array<float, Slots> expiries{}; ///< In game time; 0 for an empty slot.
};

struct RageComponent : StackingBuff<4> {};
struct FeralComponent : StackingBuff<30> {};
struct EnduranceComponent : StackingBuff<4> {};
struct RushComponent : StackingBuff<6> {};

struct RageStackRequest {
    Entity playerEntity;
};
struct FeralStackRequest {};

} // namespace vg
