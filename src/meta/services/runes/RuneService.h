#pragma once

#include "data/loadout/RuneData.h"
#include "meta/services/runes/IRuneService.h"

#include <optional>
#include <string_view>
#include <vector>

namespace vg {

class PrimalSlotUnlockService;
class RuneAnalytics;
class RuneDataRepo;
class SheetDatabaseSo;
enum class RuneSortMode;

/// Puts runes into their category's slots and takes them out. No two runes of one id are ever worn.
class RuneService final : public IRuneService {
public:
    struct Deps {
        RuneDataRepo& runes;
        SheetDatabaseSo& tables;
        RuneAnalytics& analytics;
        PrimalSlotUnlockService& primalSlots;
    };
    explicit RuneService(Deps deps) : _deps(deps) {}

    RuneEquipResult TryEquip(std::string_view runeGuid) override;
    RuneUnequipResult TryUnequip(std::string_view runeGuid) override;
    /// Reorders the save itself, and with it what merge-all eats first. Runes better than the worn ones lead.
    void SortRunes(RuneSortMode mode);

    const std::vector<RuneItemData>& GetEquippedRunes() override;
    bool IsBetterThanEquipped(const RuneItemData& rune) const;
    bool HasBetterRune() const override;

private:
    std::optional<int> FindFreeSlot(RuneCategory category) const;
    void Equip(const RuneItemData& rune, int slotIndex);

    Deps _deps;
    std::vector<RuneItemData> _equippedCache;
};

} // namespace vg
