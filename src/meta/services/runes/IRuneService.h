#pragma once

#include "data/loadout/RuneData.h"

#include <string_view>
#include <vector>

namespace vg {

/// Why a rune was or wasn't put in, and whether it took another's place.
enum class RuneEquipResult { Success, Swapped, RuneNotFound, AlreadyEquipped, ConfigNotFound, CategoryFull };
enum class RuneUnequipResult { Success, RuneNotFound, NotEquipped };

/// Where the screens put the player's runes in and take them out, and learn whether one in the bag beats the worn ones.
class IRuneService {
public:
    virtual ~IRuneService() = default;

    /// In the place of its twin if one is worn (`Swapped`), or else into the first free slot.
    virtual RuneEquipResult TryEquip(std::string_view runeGuid) = 0;
    virtual RuneUnequipResult TryUnequip(std::string_view runeGuid) = 0;
    /// Every worn rune, in a list that the service keeps and fills anew on each call: read it at once.
    virtual const std::vector<RuneItemData>& GetEquippedRunes() = 0;
    virtual bool HasBetterRune() const = 0;
};

} // namespace vg
