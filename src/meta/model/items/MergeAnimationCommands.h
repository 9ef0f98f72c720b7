#pragma once

#include "core/enums/EquipmentEnums.h"
#include "core/enums/RuneEnums.h"

#include <functional>
#include <string>
#include <vector>

// What a merge tells the merge machine to play. The merge side publishes these once the save has changed; the
// machine's listener opens the animation and plays it. Nothing in them changes data.

namespace vg {

/// A piece of gear that went into a merge or came out of it. An empty id stands for a unit of material of that slot
/// and rarity.
struct MergedItemInfo {
    std::string ItemId;
    EquipmentRarity Rarity = EquipmentRarity::None;
    EquipmentType Type = EquipmentType::Weapon;
    int Level = 1;
    bool ShouldAutoEquip = false;
};

/// Everything that merge-all made, in the order the merge returned it.
struct PlayMergeAllAnimationCommand {
    std::vector<MergedItemInfo> MergedItems;
    EquipmentRarity HighestRarity = EquipmentRarity::None;
};

/// A merge by hand that ate other than three entries; the base piece comes first.
struct PlaySingleMergeAnimationCommand {
    std::vector<MergedItemInfo> ConsumedItems;
    MergedItemInfo ResultItem;
};

/// A merge by hand that ate three entries; the base piece comes first.
struct PlayDoubleMergeAnimationCommand {
    std::vector<MergedItemInfo> ConsumedItems;
    MergedItemInfo ResultItem;
};

/// A rune that went into a merge or came out of it; the slot is -1 for a rune that is not to be worn.
struct MergedRuneInfo {
    std::string RuneId;
    RuneRarity Rarity = RuneRarity::None;
    bool ShouldAutoEquip = false;
    int EquippedSlotIndex = -1;
};

/// Runes' commands carry what to do once the player has closed the machine; it is dropped, not called, when another
/// merge is played before that.
struct PlayRuneMergeAllAnimationCommand {
    std::vector<MergedRuneInfo> MergedRunes;
    RuneRarity HighestRarity = RuneRarity::None;
    std::function<void()> OnComplete = {};
};

/// A rune merge by hand that ate other than three runes; the base rune comes first.
struct PlayDoubleRuneMergeAnimationCommand {
    std::vector<MergedRuneInfo> ConsumedRunes;
    MergedRuneInfo ResultRune;
    std::function<void()> OnComplete = {};
};

/// A rune merge by hand that ate three runes; the base rune comes first.
struct PlayTripleRuneMergeAnimationCommand {
    std::vector<MergedRuneInfo> ConsumedRunes;
    MergedRuneInfo ResultRune;
    std::function<void()> OnComplete = {};
};

} // namespace vg
