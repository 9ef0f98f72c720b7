#pragma once

#include "core/enums/RuneEnums.h"
#include "data/loadout/RuneData.h"

#include <string>

namespace vg {

/// A rune cell of the grid was tapped.
struct RuneItemClickedEvent {
    RuneItemData Data;
};

/// A rune went into a slot; the hero shows it off.
struct RuneEquippedEvent {
    std::string RuneGuid;
    RuneCategory Category = RuneCategory::None;
};

/// The rune that is to take a slot of a full category: the section goes into replace mode for it, or picks another.
struct RuneReplaceTargetRequestEvent {
    std::string PendingRuneGuid;
    RuneCategory Category = RuneCategory::None;
};

/// The player picked the slot to free, and the swap popup is about to ask.
struct RuneReplaceSlotPickedEvent {};

/// Replace mode is over, with a rune replaced or not.
struct RuneReplaceCompletedEvent {
    bool Cancelled = false;
};

/// A rune takes the slot of its twin of the same id, which leaves with an animation.
struct RuneAnimatedSwapRequestEvent {
    std::string PendingRuneGuid;
    RuneCategory Category = RuneCategory::None;
    int SlotIndex = 0;
};

} // namespace vg
