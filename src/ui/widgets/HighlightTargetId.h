/*
 * Lists the tutorial's target ids and describes them to Boost.Describe, so that code can get at
 * their names.
 */
#pragma once

#include <boost/describe/enum.hpp>

namespace vg {

/// The places in the menu that the tutorial can point at.
enum class HighlightTargetId {
    // Stays first, as the value of a target that has no name yet.
    None,
    EvoButton,
    EvoFirstItem,
    EvoFirstItemBuyButton,
    ShopButton,
    ShopBasicKeyButton,
    EquipmentButton,
    EquipmentPistolItem,
    EquipmentEquipButton,
    PatrolButton,
    PatrolClaimButton,
    BattleButton,
    SevenDayChallengeBadge,
    MissionBadge,
    NewbiePackBadge,
    TrialButton,
    TreasureTowerCard,
    RuneCoreSlots,
    RunePhaseSlots,
    RuneIronSlots,
    RunePrimalSlots,
};
// The list is kept by hand: an id added above but not here compiles, yet is absent from the
// description.
BOOST_DESCRIBE_ENUM(HighlightTargetId, None, EvoButton, EvoFirstItem, EvoFirstItemBuyButton, ShopButton,
                    ShopBasicKeyButton, EquipmentButton, EquipmentPistolItem, EquipmentEquipButton, PatrolButton,
                    PatrolClaimButton, BattleButton, SevenDayChallengeBadge, MissionBadge, NewbiePackBadge, TrialButton,
                    TreasureTowerCard, RuneCoreSlots, RunePhaseSlots, RuneIronSlots, RunePrimalSlots)

} // namespace vg
