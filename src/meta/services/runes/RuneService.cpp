/*
 * Moves runes in and out of their category's slots, reports those moves to analytics, and tells
 * which spare runes beat the worn ones. Equipping goes from a guid to the saved rune, then to its
 * table row, then to a slot: that of a worn rune with the same id, or else the lowest free one.
 * The worn state lives in the repository, which each query reads afresh.
 */
#include "meta/services/runes/RuneService.h"

#include "base/log/GameLogger.h"
#include "base/records/EnumNames.h"
#include "config/tables/RuneRows.h"
#include "config/tables/SheetDatabaseSo.h"
#include "data/loadout/RuneDataRepo.h"
#include "meta/services/runes/PrimalSlotUnlockService.h"
#include "meta/services/runes/RuneAnalytics.h"
#include "meta/services/runes/RuneSorter.h"

#include <algorithm>

namespace vg {
namespace {
constexpr std::string_view Tag = "RUNE";
}

RuneEquipResult RuneService::TryEquip(std::string_view runeGuid) {
    const std::optional<RuneItemData> rune = _deps.runes.TryGetRuneByGuid(runeGuid);
    if (!rune) {
        GameLogger::LogWarning(Tag, "[Rune] Equip failed: rune {0} not found", runeGuid);
        return RuneEquipResult::RuneNotFound;
    }
    if (rune->IsEquipped) return RuneEquipResult::AlreadyEquipped;

    const RuneConfig* config = RuneUtil::FindRuneConfig(_deps.tables.database.runes, rune->RuneId);
    if (!config) {
        GameLogger::LogWarning(Tag, "[Rune] Equip failed: config not found for {0}", rune->RuneId);
        return RuneEquipResult::ConfigNotFound;
    }
    // A row of a family that has no slots is refused the same way, but it is no fault of the tables.
    const RuneCategory category = config->category;
    if (RuneUtil::GetSlotCount(category) == 0) return RuneEquipResult::ConfigNotFound;

    if (const RuneItemData* twin = RuneUtil::TryFindEquippedSameId(
            _deps.runes.GetData().items, _deps.tables.database.runes, rune->RuneId, category)) {
        // Read before the unequip, which changes the worn state of the rune that the pointer
        // refers to. Taking over this slot lets a swap succeed when the whole category is full.
        const int slot = twin->EquippedSlotIndex;
        TryUnequip(twin->RuneGuid);
        Equip(*rune, slot);
        return RuneEquipResult::Swapped;
    }

    // Locked Primal slots count as taken here, so CategoryFull can come back while fewer runes are
    // worn than the category has slots.
    const std::optional<int> slot = FindFreeSlot(category);
    if (!slot) {
        GameLogger::Log(Tag, "[Rune] Equip failed: all {0} slots full for {1}", RuneUtil::GetSlotCount(category),
                        EnumName(category));
        return RuneEquipResult::CategoryFull;
    }
    Equip(*rune, *slot);
    return RuneEquipResult::Success;
}

RuneUnequipResult RuneService::TryUnequip(std::string_view runeGuid) {
    // Held by value, so the id and rarity for analytics don't depend on what the unequip does to
    // the saved rune.
    const std::optional<RuneItemData> rune = _deps.runes.TryGetRuneByGuid(runeGuid);
    if (!rune) return RuneUnequipResult::RuneNotFound;
    if (!_deps.runes.UnequipRuneByGuid(runeGuid)) return RuneUnequipResult::NotEquipped;
    _deps.analytics.LogUnequip(rune->RuneId, EnumName(rune->Rarity));
    return RuneUnequipResult::Success;
}

void RuneService::SortRunes(RuneSortMode mode) {
    std::vector<RuneItemData>& items = _deps.runes.GetData().items;
    // Gathered before sorting, because the comparison with the worn runes reads the same vector
    // that the sort reorders.
    GuidSet better;
    for (const RuneItemData& rune : items)
        if (IsBetterThanEquipped(rune)) better.insert(rune.RuneGuid);
    RuneSorter::Sort(items, mode, _deps.tables.database.runes, better);
}

// The reference leads to a member that the next call clears and refills. A caller that needs the
// list for longer must copy it.
const std::vector<RuneItemData>& RuneService::GetEquippedRunes() {
    _equippedCache.clear();
    for (const RuneItemData& rune : _deps.runes.GetData().items)
        if (rune.IsEquipped) _equippedCache.push_back(rune);
    return _equippedCache;
}

bool RuneService::IsBetterThanEquipped(const RuneItemData& rune) const {
    return !rune.IsEquipped &&
           RuneUtil::IsRuneBetterThanEquipped(rune, _deps.runes.GetData().items, _deps.tables.database.runes,
                                              _deps.primalSlots.UnlockedSlotCount());
}

bool RuneService::HasBetterRune() const {
    return std::ranges::any_of(_deps.runes.GetData().items,
                               [this](const RuneItemData& rune) { return IsBetterThanEquipped(rune); });
}

// Tries the slots from 0 upwards. For Primal, with slot 0 worn, slot 1 locked and slot 2 open and
// empty, the result is 2.
std::optional<int> RuneService::FindFreeSlot(RuneCategory category) const {
    for (int slot = 0; slot < RuneUtil::GetSlotCount(category); ++slot) {
        const bool open = category != RuneCategory::Primal || _deps.primalSlots.IsSlotUnlocked(slot);
        if (open &&
            !RuneUtil::FindEquippedRune(_deps.runes.GetData().items, _deps.tables.database.runes, category, slot))
            return slot;
    }
    return std::nullopt;
}

void RuneService::Equip(const RuneItemData& rune, int slotIndex) {
    _deps.runes.SetRuneSlotIndex(rune.RuneGuid, slotIndex);
    _deps.analytics.LogEquip(rune.RuneId, EnumName(rune.Rarity));
}

} // namespace vg
