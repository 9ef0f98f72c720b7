#pragma once

#include "data/loadout/RuneData.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class PrimalSlotUnlockService;
class RuneAnalytics;
class RuneDataRepo;
class SheetDatabaseSo;
enum class RuneSortMode;

/// Why a rune was or wasn't put in, and whether it took another's place.
enum class RuneEquipResult { Success, Swapped, RuneNotFound, AlreadyEquipped, ConfigNotFound, CategoryFull };
enum class RuneUnequipResult { Success, RuneNotFound, NotEquipped };

/// Puts runes into their category's slots and takes them out. No two runes of one id are ever worn.
class RuneService final {
public:
    struct Deps {
        RuneDataRepo& runes;
        SheetDatabaseSo& tables;
        RuneAnalytics& analytics;
        PrimalSlotUnlockService& primalSlots;
    };
    explicit RuneService(Deps deps) : _deps(deps) {}

    /// In the place of its twin if one is worn (`Swapped`), or else into the first free slot.
    RuneEquipResult TryEquip(std::string_view runeGuid);
    RuneUnequipResult TryUnequip(std::string_view runeGuid);
    /// Reorders the save itself, and with it what merge-all eats first. Runes better than the worn ones lead.
    void SortRunes(RuneSortMode mode);

    std::vector<RuneItemData> GetEquippedRunes() const;
    bool IsBetterThanEquipped(const RuneItemData& rune) const;
    bool HasBetterRune() const;

private:
    std::optional<int> FindFreeSlot(RuneCategory category) const;
    void Equip(const RuneItemData& rune, int slotIndex);

    Deps _deps;
};

} // namespace vg
